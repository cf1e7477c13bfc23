#include "reader/reader_colours.h"

#include <QColorDialog>

#include "reader/settings_keeper.h"
#include "reader/text_view.h"
#include "ui/colour_value.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

constexpr double kReadable = 4.5;  // the contrast every theme keeps for its text (WCAG AA)

// The colour of a stored text colour value on a stored background. A system colour (one the reader
// never chose) follows the theme, and in a theme of its own it gives way to black or white where it
// would not read on a background the reader chose.
QColor textColourOn(std::uint32_t textValue, std::optional<std::uint32_t> backgroundValue) {
    const QPalette palette = ui::themePalette();
    const QColor text = ui::colourOf(textValue, palette);
    if (!ui::isSystemColour(textValue) || !ui::currentTheme().ownPalette || !backgroundValue) return text;
    const QColor background = ui::colourOf(*backgroundValue, palette);
    if (ui::contrastRatio(text, background) >= kReadable) return text;
    const QColor black(Qt::black), white(Qt::white);
    return ui::contrastRatio(black, background) >= ui::contrastRatio(white, background) ? black : white;
}

}  // namespace

ReaderColours::ReaderColours(SettingsKeeper& settings, TextView* view, QWidget* tree, QWidget* parallels,
                             QObject* parent)
    : QObject(parent), settings_(settings), view_(view), tree_(tree), parallels_(parallels) {
    setObjectName(QStringLiteral("ReaderColours"));
    pickColour = [this](const QColor& initial) -> std::optional<QColor> {
        // The dialog gives an invalid colour when it is cancelled, which becomes nullopt so that
        // the callers change nothing.
        const QColor chosen = QColorDialog::getColor(initial, view_->window());
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    ui::followTheme(this, [this] {
        // Each value is empty until a colour has been applied, and then the theme's own colour is
        // left alone.
        if (background_) applyBackground(*background_);
        if (listsText_) applyTextColourToLists(*listsText_);
        if (viewText_) applyTextColourToView(*viewText_);
    });
}

void ReaderColours::applyBackground(std::uint32_t value) {
    background_ = value;
    const QColor background = ui::colourOf(value, ui::themePalette());
    for (QWidget* control : {static_cast<QWidget*>(view_), tree_, parallels_})
        ui::setColour(control, QPalette::Base, background);
}

void ReaderColours::applyTextColourToLists(std::uint32_t value) {
    listsText_ = value;
    const QColor colour = textColourOn(value, background_);
    ui::setColour(parallels_, QPalette::Text, colour);
    ui::setColour(tree_, QPalette::Text, colour);
}

void ReaderColours::applyTextColourToView(std::uint32_t value) {
    viewText_ = value;
    ui::setColour(view_, QPalette::Text, textColourOn(value, background_));
}

void ReaderColours::N3Click() {
    const auto chosen = pickColour(lastColour_);
    if (!chosen) return;
    lastColour_ = *chosen;
    for (QWidget* control : {static_cast<QWidget*>(view_), parallels_, tree_})
        ui::setColour(control, QPalette::Base, *chosen);
    background_ = ui::valueOf(*chosen);
    settings_.setBackground(*background_);
    // A text colour that follows the theme is measured against the new paper.
    applyTextColourToLists(listsText_.value_or(settings_.textColourToShow()));
    applyTextColourToView(viewText_.value_or(settings_.textColourToShow()));
}

void ReaderColours::N10Click() {
    view_->setFocus();
    const auto chosen = pickColour(lastColour_);
    if (!chosen) return;
    lastColour_ = *chosen;
    // Reached only after a confirmed choice; a cancelled one leaves the focus request with the
    // view.
    tree_->setFocus();
    ui::setColour(view_, QPalette::Text, *chosen);  // the caret stays where the reader left it
    ui::setColour(tree_, QPalette::Text, *chosen);
    ui::setColour(parallels_, QPalette::Text, *chosen);
    // One choice covers the lists and the view, though stored values may set them apart.
    listsText_ = viewText_ = ui::valueOf(*chosen);
    settings_.setTextColour(*viewText_);
}

}  // namespace lexaro::reader

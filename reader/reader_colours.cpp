#include "reader/reader_colours.h"

#include <QColorDialog>

#include "reader/settings_keeper.h"
#include "reader/text_view.h"
#include "ui/colour_value.h"
#include "ui/theme.h"

namespace lexaro::reader {

ReaderColours::ReaderColours(SettingsKeeper& settings, TextView* view, QWidget* tree, QWidget* parallels,
                             QObject* parent)
    : QObject(parent), settings_(settings), view_(view), tree_(tree), parallels_(parallels) {
    setObjectName(QStringLiteral("ReaderColours"));
    pickColour = [this](const QColor& initial) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(initial, view_->window());
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    };
    ui::followTheme(this, [this] {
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
    const QColor colour = ui::colourOf(value, ui::themePalette());
    ui::setColour(parallels_, QPalette::Text, colour);
    ui::setColour(tree_, QPalette::Text, colour);
}

void ReaderColours::applyTextColourToView(std::uint32_t value) {
    viewText_ = value;
    ui::setColour(view_, QPalette::Text, ui::colourOf(value, ui::themePalette()));
}

void ReaderColours::N3Click() {
    const auto chosen = pickColour(lastColour_);
    if (!chosen) return;
    lastColour_ = *chosen;
    for (QWidget* control : {static_cast<QWidget*>(view_), parallels_, tree_})
        ui::setColour(control, QPalette::Base, *chosen);
    background_ = ui::valueOf(*chosen);
    settings_.setBackground(*background_);
}

void ReaderColours::N10Click() {
    view_->setFocus();
    const auto chosen = pickColour(lastColour_);
    if (!chosen) return;
    lastColour_ = *chosen;
    tree_->setFocus();
    ui::setColour(view_, QPalette::Text, *chosen);  // the caret stays where the reader left it
    ui::setColour(tree_, QPalette::Text, *chosen);
    ui::setColour(parallels_, QPalette::Text, *chosen);
    listsText_ = viewText_ = ui::valueOf(*chosen);
    settings_.setTextColour(*viewText_);
}

}  // namespace lexaro::reader

/*
 * Fills the controls from the stored font choice and reads them back into one. A change to the
 * family, weight or spacing goes through shownChoice() and out by fontShown, with nothing stored.
 * apply() makes the shown choice the new stored_ and writes it; cancel() sends stored_ out again.
 * So stored_ is what a cancel returns to, and it also decides how shownChoice() reads the family
 * back.
 */
#include "preferences/font_page.h"

#include <QApplication>
#include <QFontComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/accessibility.h"

namespace lexaro::preferences {
namespace {

constexpr int kSpacingStep = 10;

}  // namespace

FontPage::FontPage(QWidget* parent) : PreferencesPage(parent), stored_(ui::storedTextFont()) {
    setObjectName(QStringLiteral("FontPage"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);

    Family_ = named(new QFontComboBox(this), "Family");
    Family_->setFontFilters(QFontComboBox::ScalableFonts);
    Family_->setWritingSystem(QFontDatabase::Cyrillic);
    // An empty stored family means none was chosen, but the box has to show something, so it shows
    // the application's.
    Family_->setCurrentFont(QFont(stored_.family.isEmpty() ? QApplication::font().family() : stored_.family));
    form->addRow(QStringLiteral("Гарнитура:"), Family_);
    ui::nameForReaders(Family_, QStringLiteral("Гарнитура"));

    auto* weight = new QWidget(this);
    auto* weightLayout = new QHBoxLayout(weight);
    weightLayout->setContentsMargins(0, 0, 0, 0);
    Bold_ = named(new QRadioButton(QStringLiteral("Полужирный"), weight), "Bold");
    Regular_ = named(new QRadioButton(QStringLiteral("Обычный"), weight), "Regular");
    (stored_.bold ? Bold_ : Regular_)->setChecked(true);
    weightLayout->addWidget(Bold_);
    weightLayout->addWidget(Regular_);
    weightLayout->addStretch();
    form->addRow(QStringLiteral("Начертание:"), weight);

    Spacing_ = named(new QSpinBox(this), "Spacing");
    Spacing_->setRange(ui::kSingleSpacing, ui::kLargestSpacing);
    Spacing_->setSingleStep(kSpacingStep);
    Spacing_->setSuffix(QStringLiteral(" %"));
    Spacing_->setValue(stored_.spacing);
    form->addRow(QStringLiteral("Междустрочный интервал:"), Spacing_);
    ui::nameForReaders(Spacing_, QStringLiteral("Междустрочный интервал"));

    auto* note = new QLabel(QStringLiteral("Размер шрифта выбирается на панели инструментов. Оглавление и списки "
                                           "следуют гарнитуре текста."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();

    // Connected only after the controls have their stored values, so building the page announces
    // nothing.
    const auto showChoice = [this] { emit fontShown(shownChoice()); };
    connect(Family_, &QFontComboBox::currentFontChanged, this, showChoice);
    // The two radio buttons share a parent and exclude each other, so each switch toggles Bold_
    // and this one connection covers both.
    connect(Bold_, &QRadioButton::toggled, this, showChoice);
    connect(Spacing_, &QSpinBox::valueChanged, this, showChoice);
}

QString FontPage::title() const { return QStringLiteral("Шрифт"); }

ui::TextFontChoice FontPage::shownChoice() const {
    ui::TextFontChoice choice;
    // A family that was stored by name stays named, even when it equals the application's.
    const QString family = Family_->currentFont().family();
    // The program's own face stays "none chosen", so a changed system font still reaches it.
    choice.family = stored_.family.isEmpty() && family == QApplication::font().family() ? QString() : family;
    choice.bold = Bold_->isChecked();
    choice.spacing = Spacing_->value();
    return choice;
}

void FontPage::apply() {
    // Updated before the signal, so a later cancel() would send this choice and not the earlier
    // one.
    stored_ = shownChoice();
    ui::storeTextFont(stored_);
    emit fontShown(stored_);
}

void FontPage::cancel() { emit fontShown(stored_); }

}  // namespace lexaro::preferences

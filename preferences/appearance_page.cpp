/*
 * Lists the themes and applies one as soon as its row becomes current, before anything is stored.
 * apply() writes the current row's key to the preferences, while cancel() goes back to the key
 * remembered in openedWith_ when the page was built.
 */
#include "preferences/appearance_page.h"

#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/preferences.h"
#include "ui/theme.h"

namespace lexaro::preferences {
namespace {

constexpr int kKeyRole = Qt::UserRole;

}  // namespace

AppearancePage::AppearancePage(QWidget* parent) : PreferencesPage(parent), openedWith_(ui::chosenThemeKey()) {
    setObjectName(QStringLiteral("AppearancePage"));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Тема"), this);
    layout->addWidget(heading);
    Themes_ = new QListWidget(this);
    Themes_->setObjectName(QStringLiteral("Themes"));
    Themes_->setSelectionMode(QAbstractItemView::SingleSelection);
    heading->setBuddy(Themes_);
    ui::nameForReaders(Themes_, QStringLiteral("Тема"));
    for (const ui::Theme& theme : ui::themes()) {
        auto* item = new QListWidgetItem(theme.title, Themes_);
        // The key travels with the row, so applying and storing do not depend on the visible
        // title.
        item->setData(kKeyRole, theme.key);
        if (theme.key == openedWith_) Themes_->setCurrentItem(item);
    }
    // Every theme on a line of its own, without a scroll bar.
    Themes_->setFixedHeight(Themes_->sizeHintForRow(0) * Themes_->count() + 2 * Themes_->frameWidth() + 4);
    layout->addWidget(Themes_);
    auto* note = new QLabel(QStringLiteral("Цвет фона и цвет шрифта, выбранные в меню «Настройки», "
                                           "остаются поверх темы."),
                            this);
    note->setWordWrap(true);
    layout->addWidget(note);
    layout->addStretch();
    // Connected after the list is filled and the opening theme selected, so building the page
    // applies no theme. The current item can be null, for instance when the list is cleared.
    connect(Themes_, &QListWidget::currentItemChanged, this, [](QListWidgetItem* current) {
        if (current) ui::applyTheme(current->data(kKeyRole).toString());
    });
}

QString AppearancePage::title() const { return QStringLiteral("Оформление"); }

void AppearancePage::apply() {
    // With no current row the stored theme is left alone.
    if (const QListWidgetItem* current = Themes_->currentItem())
        ui::preferences().setValue(ui::kThemeKey, current->data(kKeyRole).toString());
}

void AppearancePage::cancel() {
    // Skips applying a theme again when the key has not changed.
    if (ui::chosenThemeKey() != openedWith_) ui::applyTheme(openedWith_);
}

}  // namespace lexaro::preferences

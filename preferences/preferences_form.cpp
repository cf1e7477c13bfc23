/*
 * Gathers the pages into tabs and confirms or cancels them together. addPage() enters a page both
 * in the tab widget and in pages_; the OK and Cancel buttons walk pages_, calling apply() or
 * cancel() on each page before the dialog closes. The font page's live choice is passed on as
 * textFontShown.
 */
#include "preferences/preferences_form.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "preferences/appearance_page.h"
#include "preferences/citation_page.h"
#include "preferences/font_page.h"
#include "preferences/keys_page.h"

namespace lexaro::preferences {

PreferencesForm::PreferencesForm(const text::Scripture& scripture, const text::BibleText& text, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PreferencesForm"));
    setWindowTitle(QStringLiteral("Параметры"));
    auto* layout = new QVBoxLayout(this);
    Pages_ = new QTabWidget(this);
    Pages_->setObjectName(QStringLiteral("Pages"));
    Pages_->setAccessibleName(QStringLiteral("Страницы параметров"));
    Pages_->tabBar()->setUsesScrollButtons(false);  // every page's title whole: the window widens instead
    layout->addWidget(Pages_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("ОК"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &PreferencesForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PreferencesForm::reject);
    layout->addWidget(buttons);

    addPage(new CitationPage(scripture, text, this));
    addPage(new KeysPage(this));
    addPage(new AppearancePage(this));
    auto* font = new FontPage(this);
    connect(font, &FontPage::fontShown, this, &PreferencesForm::textFontShown);
    addPage(font);
}

void PreferencesForm::addPage(PreferencesPage* page) {
    pages_.push_back(page);
    // The title is read once, here; a page that changed it later would keep the old tab text.
    Pages_->addTab(page, page->title());
}

void PreferencesForm::accept() {
    for (PreferencesPage* page : pages_) page->apply();
    QDialog::accept();
    // Sent last, when all pages have stored their choices, so a listener never reads a half-stored
    // set.
    emit applied();
}

// Escape and the window's close button also end here through QDialog, so they restore live choices
// just as the Cancel button does.
void PreferencesForm::reject() {
    for (PreferencesPage* page : pages_) page->cancel();
    QDialog::reject();
}

}  // namespace lexaro::preferences

// The text view's context menu and the two clipboard commands.

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

#include "forms/icons.h"
#include "reader/bookmark_strip.h"
#include "reader/main_form.h"
#include "navigation/menu_preparation.h"
#include "ui/qt_text.h"
#include "reader/text_view.h"

namespace lexaro::reader {

// Creates the popup menu once and hangs it on the text view, while the captions and the enabled
// states are worked out anew before the menu is shown. That preparation reads the text at the
// selection start and leaves a word, a verse body and a verse reference in fields. The click
// handlers run later and use those fields, not the caret, so a preparation must come before them.
// Items are found again by object name, which ties the names given here to the lookups made during
// preparation.
void MainForm::buildContextMenu() {
    PopupMenu1_ = new QMenu(r_);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // The handler is a generic parameter so that member function pointers can be passed straight
    // to addAction. An item without an image or with an empty key sequence simply lacks that part.
    auto item = [this](const char* name, const QString& caption, auto handler, std::optional<forms::Icon> image = {},
                       const QKeySequence& shortcut = {}) {
        QAction* action = PopupMenu1_->addAction(caption, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        if (image) action->setIcon(forms::icon(*image));
        if (!shortcut.isEmpty()) {
            // Shown in the menu; the keys themselves are the hot keys' and the view's own.
            action->setShortcut(shortcut);
            // Limits the key to the menu itself. With the default window-wide context the action
            // would compete for Ctrl+C and the others with whatever already handles them.
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
        }
        return action;
    };
    auto separator = [this](const char* name) { PopupMenu1_->addSeparator()->setObjectName(QString::fromLatin1(name)); };

    item("FindWord", QStringLiteral("Найти слово..."), &MainForm::FindWordClick);
    item("Find", QStringLiteral("Найти текст"), &MainForm::FindClick, forms::Icon::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    separator("N6");
    item("Goto_", QStringLiteral("Перейти к ..."), &MainForm::ToolButton11Click, forms::Icon::GoTo,
         QKeySequence(Qt::CTRL | Qt::Key_G));
    separator("N7");
    item("Zakladka", QStringLiteral("Установить закладку"), &MainForm::ZakladkaClick, forms::Icon::SetBookmark);
    item("HideZakl", QStringLiteral("Скрыть закладки"), &MainForm::HideZaklClick, forms::Icon::Bookmarks);
    separator("N8");
    item("Copy_", QStringLiteral("Копировать выделенный фрагмент в буфер"), &MainForm::Copy_Click, forms::Icon::Copy,
         QKeySequence(Qt::CTRL | Qt::Key_C));
    item("N11", QStringLiteral("Копировать стих"), &MainForm::N11Click, std::nullopt,
         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    separator("N9");
    item("About", QStringLiteral("О программе"), &MainForm::AboutClick, forms::Icon::Help);

    r_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The preparation has to run before popup, or the menu would open with the word and verse of
    // an earlier place. Qt gives the position of a scroll area's request in viewport coordinates,
    // hence the mapping through the viewport.
    connect(r_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1Popup();
        PopupMenu1_->popup(r_->viewport()->mapToGlobal(at));
    });
}

// Linear search by object name, null when no action has it. The callers use the result without a
// test, so renaming an item means renaming it in them too.
QAction* MainForm::menuItem(const char* name) const {
    for (QAction* action : PopupMenu1_->actions())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

// Also run by the copy-verse hot key without showing the menu, so it must not depend on the menu
// being open.
void MainForm::PopupMenu1Popup() {
    menuItem("HideZakl")->setText(Zakl_->isVisible() ? QStringLiteral("Скрыть закладки") : QStringLiteral("Показать закладки"));

    const navigation::MenuPreparation prepared = navigation::prepareMenu(scripture_, r_->selectionStartOffset(), reference_);
    QAction* findWord = menuItem("FindWord");
    if (prepared.word) {
        wordToFind_ = *prepared.word;
        findWord->setEnabled(true);
        findWord->setText(QStringLiteral("Найти слово: \"") + ui::toQString(wordToFind_) + QStringLiteral("\""));
    } else {
        findWord->setEnabled(false);  // the word to find keeps its value
        findWord->setText(QStringLiteral("Найти слово:"));
    }

    // An empty reference means there is no verse to copy here, and it is what disables the item
    // below.
    verseBody_ = prepared.verseBody;
    verseReference_ = prepared.verseReference;
    QAction* copyVerse = menuItem("N11");
    copyVerse->setEnabled(!verseReference_.empty());
    copyVerse->setText(QStringLiteral("Копировать стих: ") + ui::toQString(verseReference_));
}

void MainForm::FindWordClick() { emit findWordRequested(ui::toQString(wordToFind_)); }

void MainForm::Copy_Click() { r_->copy(); }

// Copies the verse found by the last preparation. Clearing the reference afterwards uses that
// result up, so a further copy needs a new preparation.
void MainForm::N11Click() {
    QGuiApplication::clipboard()->setText(ui::toQString(navigation::verseCopyText({std::nullopt, verseBody_, verseReference_})));
    verseReference_.clear();
}

}  // namespace lexaro::reader

/*
 * Builds the text view's pop-up menu and fits its items to the reader's place just before it
 * opens. A context-menu request runs the preparation, which stores the word, the verse body and
 * the verse reference; the click handlers later read those stored values, so the preparation has
 * to come first. Copying is done here, while searching for a word leaves as signals and the
 * remaining commands are callbacks handed in at construction.
 */
#include "reader/text_menu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <optional>

#include "forms/icons.h"
#include "navigation/citation.h"
#include "navigation/menu_preparation.h"
#include "preferences/citation_choice.h"
#include "reader/citation_clipboard.h"
#include "reader/reader_place.h"
#include "reader/text_view.h"
#include "ui/qt_text.h"

namespace lexaro::reader {

// The view is the parent and so deletes this object. The scripture, the text and the place are
// kept as references and must outlive it.
TextMenu::TextMenu(const text::Scripture& scripture, const text::BibleText& text, TextView* view,
                   const ReaderPlace& place, QWidget* bookmarkStrip, Commands commands)
    : QObject(view), scripture_(scripture), text_(text), view_(view), place_(place), bookmarkStrip_(bookmarkStrip) {
    setObjectName(QStringLiteral("TextMenu"));
    PopupMenu1_ = new QMenu(view_);
    PopupMenu1_->setObjectName(QStringLiteral("PopupMenu1"));
    // The name given here is the key by which menuItem finds the action later, so renaming an item
    // means changing its lookups too.
    auto item = [this](const char* name, const QString& caption, std::function<void()> handler,
                       std::optional<forms::Icon> image = {}, const QKeySequence& shortcut = {}) {
        QAction* action = PopupMenu1_->addAction(caption, this, std::move(handler));
        action->setObjectName(QString::fromLatin1(name));
        if (image) action->setIcon(forms::icon(*image));
        if (!shortcut.isEmpty()) {
            // Shown in the menu; the keys themselves are the hot keys' and the view's own.
            action->setShortcut(shortcut);
            // With the widget context the keys work only while a widget holding the action has the
            // focus. A wider context would make Ctrl+C or Ctrl+F compete with the same keys
            // handled elsewhere in the window.
            action->setShortcutContext(Qt::WidgetShortcut);
            action->setShortcutVisibleInContextMenu(true);
        }
        return action;
    };
    auto separator = [this](const char* name) {
        PopupMenu1_->addSeparator()->setObjectName(QString::fromLatin1(name));
    };

    item("FindWord", QStringLiteral("Найти слово..."), [this] { FindWordClick(); });
    item("Find", QStringLiteral("Найти текст"), commands.find, forms::Icon::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    separator("N6");
    item("Goto_", QStringLiteral("Перейти к ..."), commands.goTo, forms::Icon::GoTo,
         QKeySequence(Qt::CTRL | Qt::Key_G));
    separator("N7");
    item("Zakladka", QStringLiteral("Установить закладку"), commands.setBookmark, forms::Icon::SetBookmark);
    item("HideZakl", QStringLiteral("Скрыть закладки"), commands.toggleBookmarks, forms::Icon::Bookmarks);
    separator("N8");
    item(
        "Copy_", QStringLiteral("Копировать выделенный фрагмент в буфер"), [this] { Copy_Click(); }, forms::Icon::Copy,
        QKeySequence(Qt::CTRL | Qt::Key_C));
    item(
        "N11", QStringLiteral("Копировать стих"), [this] { N11Click(); }, std::nullopt,
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    QAction* copyPassage = item(
        "CopyPassage", QStringLiteral("Копировать отрывок"), [this] { CopyPassageClick(); }, std::nullopt,
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    view_->addAction(copyPassage);  // its keys are the text view's through this action
    // Disabled only while the menu shows that the caret has no verse; the keys must still work after.
    connect(PopupMenu1_, &QMenu::aboutToHide, copyPassage, [copyPassage] { copyPassage->setEnabled(true); });
    separator("N9");
    item("About", QStringLiteral("О программе"), commands.about, forms::Icon::Help);

    // With this policy Qt emits the signal below instead of opening the text edit's standard menu.
    view_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1Popup();
        PopupMenu1_->popup(view_->viewport()->mapToGlobal(at));
    });
}

// Returns null for an unknown name. FindAllForms is looked up with a null check because it exists
// only after offerWordSearch; the other names are set in the constructor.
QAction* TextMenu::menuItem(const char* name) const {
    for (QAction* action : PopupMenu1_->actions())
        if (action->objectName() == QLatin1String(name)) return action;
    return nullptr;
}

void TextMenu::PopupMenu1Popup() {
    menuItem("HideZakl")
        ->setText(bookmarkStrip_->isVisible() ? QStringLiteral("Скрыть закладки")
                                              : QStringLiteral("Показать закладки"));

    // The selection's start decides the word and the verse, so with several verses selected the
    // first one is offered, wherever the caret stands.
    const navigation::MenuPreparation prepared =
        navigation::prepareMenu(scripture_, text_, view_->selectionStartOffset(), place_.reference());
    QAction* findWord = menuItem("FindWord");
    if (prepared.word) {
        wordToFind_ = *prepared.word;
        findWord->setEnabled(true);
        findWord->setText(QStringLiteral("Найти слово: \"") + ui::toQString(wordToFind_) + QStringLiteral("\""));
    } else {
        findWord->setEnabled(false);  // the word to find keeps its value
        findWord->setText(QStringLiteral("Найти слово:"));
    }
    if (QAction* findAllForms = menuItem("FindAllForms")) findAllForms->setEnabled(prepared.word.has_value());

    verseBody_ = prepared.verseBody;
    verseReference_ = prepared.verseReference;
    QAction* copyVerse = menuItem("N11");
    copyVerse->setEnabled(!verseReference_.empty());
    copyVerse->setText(QStringLiteral("Копировать стих: ") + ui::toQString(verseReference_));
    menuItem("CopyPassage")
        ->setEnabled(navigation::selectedVerses(scripture_, view_->selectionStartOffset(), view_->selectionEndOffset())
                         .has_value());
}

void TextMenu::offerWordSearch() {
    // A second call changes nothing, so the item cannot appear twice.
    if (menuItem("FindAllForms")) return;
    auto* findAllForms = new QAction(QStringLiteral("Найти все формы слова"), PopupMenu1_);
    findAllForms->setObjectName(QStringLiteral("FindAllForms"));
    // The word is read when the item is triggered, not when it is made, so the signal carries the
    // one from the latest preparation.
    connect(findAllForms, &QAction::triggered, this,
            [this] { emit findAllFormsRequested(ui::toQString(wordToFind_)); });
    // Inserting before "Find" puts the item directly after "FindWord".
    PopupMenu1_->insertAction(menuItem("Find"), findAllForms);
}

void TextMenu::FindWordClick() { emit findWordRequested(ui::toQString(wordToFind_)); }

void TextMenu::Copy_Click() { view_->copy(); }

void TextMenu::N11Click() {
    QGuiApplication::clipboard()->setText(
        ui::toQString(navigation::verseCopyText({std::nullopt, verseBody_, verseReference_})));
    // The reference serves one copy; the next preparation fills it again.
    verseReference_.clear();
}

// The selection and the citation form are read at the moment of the call, so the keys need no
// preparation beforehand.
void TextMenu::CopyPassageClick() {
    copyCitation(scripture_, text_, view_->selectionStartOffset(), view_->selectionEndOffset(),
                 preferences::chosenCitationFormat());
}

void TextMenu::copyCaretVerse() {
    // The menu is prepared but not shown, which brings the stored verse up to date. Without a
    // verse the reference is empty, N11 is disabled and the clipboard keeps its content.
    PopupMenu1Popup();
    if (menuItem("N11")->isEnabled()) N11Click();
}

}  // namespace lexaro::reader

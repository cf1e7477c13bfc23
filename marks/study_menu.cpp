/*
 * Turns menu picks and window keys into highlights, cleared highlights and notes on the verses the
 * reader has chosen. Whatever starts an action, the verses_ callback is asked at that moment, and
 * with no verse nothing happens. Highlighting and clearing go to the desk, notes to the note
 * keeper; the state kept here is the colour last applied. prepare() greys the items out before a
 * menu shows, and the handler set up by addTo() enables them again when that menu hides.
 */
#include "marks/study_menu.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "marks/highlight_colours.h"
#include "marks/note_keeper.h"
#include "marks/study_desk.h"
#include "ui/theme.h"

namespace lexaro::marks {

StudyMenu::StudyMenu(StudyDesk& desk, NoteKeeper& notes, Verses verses, QWidget* window)
    : QObject(window), desk_(desk), notes_(notes), verses_(std::move(verses)) {
    setObjectName(QStringLiteral("StudyMenu"));
    colours_ = new QMenu(QStringLiteral("Выделить цветом"), window);
    colours_->setObjectName(QStringLiteral("HighlightMenu"));
    colours_->menuAction()->setObjectName(QStringLiteral("HighlightColours"));
    auto windowKey = [window](QAction* action, const char* name, const QKeySequence& keys) {
        action->setObjectName(QString::fromLatin1(name));
        if (!keys.isEmpty()) {
            action->setShortcut(keys);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        window->addAction(action);  // the key works wherever the focus is in the window
    };
    // The handler reads last_ when it runs, so the item repeats whatever colour was chosen since;
    // before the first choice that is Yellow.
    again_ = colours_->addAction(highlightName(last_), this, [this] { highlightWith(last_); });
    again_->setIcon(highlightIcon(last_));
    windowKey(again_, "HighlightAgain", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    colours_->addSeparator();
    for (const study::Colour colour : study::kColours) {
        QAction* item = colours_->addAction(highlightIcon(colour), highlightName(colour), this,
                                            [this, colour] { highlightWith(colour); });
        const std::string_view key = study::colourKey(colour);
        // The theme handler below finds the items by this same name, so both places must build it
        // alike. Data and size are passed because a string_view need not end in a zero.
        item->setObjectName(QStringLiteral("Highlight_") + QString::fromLatin1(key.data(), qsizetype(key.size())));
    }
    // The squares show the theme's shades, in the theme shown now.
    ui::followTheme(this, [this] {
        again_->setIcon(highlightIcon(last_));
        for (const study::Colour colour : study::kColours) {
            const std::string_view key = study::colourKey(colour);
            const QString name = QStringLiteral("Highlight_") + QString::fromLatin1(key.data(), qsizetype(key.size()));
            for (QAction* item : colours_->actions())
                if (item->objectName() == name) item->setIcon(highlightIcon(colour));
        }
    });
    remove_ = new QAction(QStringLiteral("Снять выделение"), this);
    windowKey(remove_, "RemoveHighlight", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U));
    connect(remove_, &QAction::triggered, this, [this] {
        if (const auto verses = verses_()) desk_.removeHighlight(*verses);
    });
    note_ = new QAction(QStringLiteral("Заметка к стиху…"), this);
    windowKey(note_, "NoteToVerse", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N));
    connect(note_, &QAction::triggered, this, [this] {
        if (const auto verses = verses_()) notes_.openFor(*verses);
    });
}

void StudyMenu::addTo(QMenu* menu, QAction* before) {
    menu->insertMenu(before, colours_);
    // Both inserts go before the same action, so the order comes out as colours, removal, note.
    menu->insertActions(before, {remove_, note_});
    for (QAction* item : {remove_, note_}) item->setShortcutVisibleInContextMenu(true);
    again_->setShortcutVisibleInContextMenu(true);
    // Disabled only while the menu shows the caret has no verse: the keys must still work after.
    connect(menu, &QMenu::aboutToHide, this, [this] {
        for (QAction* item : {remove_, note_}) item->setEnabled(true);
        colours_->setEnabled(true);
    });
}

void StudyMenu::prepare() {
    const bool verses = verses_().has_value();
    const bool writable = desk_.writable();
    // A missing verse or a database that takes no changes is enough to grey out all three.
    colours_->setEnabled(verses && writable);
    remove_->setEnabled(verses && writable);
    note_->setEnabled(verses && writable);
}

void StudyMenu::highlightWith(study::Colour colour) {
    const auto verses = verses_();
    if (!verses) return;
    // Set after the verse check, so a pick with no verse leaves the repeat item's colour, text and
    // icon as they were.
    last_ = colour;
    again_->setText(highlightName(colour));
    again_->setIcon(highlightIcon(colour));
    desk_.highlight(*verses, colour);
}

}  // namespace lexaro::marks

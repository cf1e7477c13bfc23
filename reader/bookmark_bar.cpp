/*
 * Keeps a list of bookmarks and a strip of tabs in step, and turns clicks on the tabs into goTo
 * signals. Loading fills the list from the bookmarks file and then the strip; adding, importing,
 * deleting, undoing and renaming change the list first and the strip after it. Tabs count from 0
 * and slots from 1, so tab 2 shows slot 3, and this holds only while both change together. What
 * loading finds wrong with the file decides later whether saving may write it. Deleted bookmarks
 * wait on a stack that undo empties from the newest.
 */
#include "reader/bookmark_bar.h"

#include <QMenu>
#include <algorithm>
#include <ctime>

#include "reader/bookmark_exchange.h"
#include "reader/bookmark_strip.h"
#include "reader/reader_place.h"
#include "reader/undo_notice.h"
#include "storage/file_io.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"

namespace lexaro::reader {

BookmarkBar::BookmarkBar(const text::Scripture& scripture, QWidget* stripParent)
    : QObject(stripParent), scripture_(scripture) {
    setObjectName(QStringLiteral("BookmarkBar"));
    Zakl_ = new BookmarkStrip(stripParent);
    PopupMenu2_ = new QMenu(Zakl_);
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    DelZakl_ = PopupMenu2_->addAction(QStringLiteral("Удалить закладку"), this, &BookmarkBar::DelZaklClick);
    DelZakl_->setObjectName(QStringLiteral("DelZakl"));
    QWidget* window = stripParent->window();
    // Window-wide keys, so that they work wherever the focus is in the reading window.
    auto windowKey = [window](QAction* action, const char* name, const QKeySequence& keys) {
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // The window itself must hold the action: the shortcut follows the widgets an action is
        // added to, and a popup menu alone would not tie it to the reading window.
        window->addAction(action);
    };
    RenZakl_ = PopupMenu2_->addAction(QStringLiteral("Переименовать закладку"), this, &BookmarkBar::RenZaklClick);
    windowKey(RenZakl_, "RenZakl", QKeySequence(Qt::Key_F2));
    UndoDelZakl_ =
        PopupMenu2_->addAction(QStringLiteral("Отменить удаление закладки"), this, &BookmarkBar::UndoDelZaklClick);
    windowKey(UndoDelZakl_, "UndoDelZakl", QKeySequence(Qt::CTRL | Qt::Key_Z));
    UndoDelZakl_->setEnabled(false);  // and so leaves Ctrl+Z to the fields until a bookmark is deleted
    undoNotice_ = new UndoNotice(stripParent);
    connect(undoNotice_, &UndoNotice::undoClicked, this, &BookmarkBar::UndoDelZaklClick);
    connect(Zakl_, &QTabBar::tabBarDoubleClicked, this, [this](int tab) {
        // Qt reports a double click beside the tabs as -1.
        if (tab < 0) return;
        Zakl_->selectTab(tab);
        Zakl_->editTab(tab);
    });
    connect(Zakl_, &BookmarkStrip::tabRenamed, this, &BookmarkBar::rename);
    exchange_ = new BookmarkExchange(scripture_, *this, stripParent->window());
    PopupMenu2_->addSeparator();
    PopupMenu2_->addAction(exchange_->exportAction());
    PopupMenu2_->addAction(exchange_->importAction());
    connect(Zakl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2_->popup(Zakl_->mapToGlobal(at)); });
    // Two or more tabs navigate when the selection changes; a lone tab has no other to change
    // from, so a press on it navigates instead. The two count checks exclude each other. The right
    // button is left out there, so that asking for the menu does not move the reader.
    connect(Zakl_, &BookmarkStrip::ZaklChange, this, [this] {
        if (Zakl_->count() >= 2) goToBookmark();
    });
    connect(Zakl_, &BookmarkStrip::ZaklMouseDown, this, [this](Qt::MouseButton button) {
        if (button != Qt::RightButton && Zakl_->count() == 1) goToBookmark();
    });
}

void BookmarkBar::loadBookmarks(bool writable) {
    readOnly_ = !writable;
    const auto read = storage::readWholeFile(storage::kBookmarksFileName, storage::kLargestBookmarksFile);
    // Only an unreadable file blocks later saves. Any other status without bytes leaves the list
    // empty and saving allowed.
    if (read.status == storage::ReadStatus::Unreadable) bookmarksUnreadable_ = true;
    if (read.status != storage::ReadStatus::Read) return;
    if (read.bytes.size() % storage::kBookmarkRecordSize != 0 && writable) {
        // The save writes whole records only: the partial one's bytes are kept first.
        damaged_ = true;
        const auto copy = storage::keepDamagedCopy(storage::kBookmarksFileName, read.bytes, std::time(nullptr));
        if (copy) keptAside_ = *copy;
        // Without a copy, saving is blocked so that the partial record stays in the file; the
        // whole records are still loaded below.
        bookmarksUnreadable_ = !copy;
    }
    auto records = storage::parseBookmarks(read.bytes);
    // Has to be worked out before load, which takes the records by move.
    overfull_ = records.size() > static_cast<std::size_t>(storage::kBookmarkSlots);
    for (auto& record : records)
        if (record.label.empty()) record.label = storage::labelForOffset(scripture_, record.offset);
    bookmarks_.load(std::move(records));
    for (int slot = 1; slot <= bookmarks_.count(); ++slot) Zakl_->appendTab(ui::toQString(bookmarks_.slot(slot).label));
}

std::u16string BookmarkBar::startNotice() const {
    if (readOnly_) return {};  // the reader is told once for both files
    // Both cases block saving; damaged_ tells a file that could not be read from one whose damaged
    // bytes could not be copied.
    if (bookmarksUnreadable_) return std::u16string(!damaged_ ? kUnreadableNotice : kNotKeptNotice);
    std::u16string notice;
    if (!keptAside_.empty()) notice = kDamagedNotice + QString::fromStdString(keptAside_).toStdU16String() + u".";
    if (overfull_) {
        if (!notice.empty()) notice += u'\n';
        notice += kOverfullNotice;
    }
    return notice;
}

bool BookmarkBar::saveBookmarks() {
    // True here means that nothing failed, not that anything was written.
    if (bookmarksUnreadable_ || readOnly_) return true;  // the reader was told at start; the file stays as it is
    return storage::replaceFile(storage::kBookmarksFileName, storage::serializeBookmarks(bookmarks_.records()));
}

void BookmarkBar::ZakladkaClick(text::Offset offset, ReaderPlace& place) {
    Zakl_->show();
    // Must come before the label is made, since the label is built from the same reference. The
    // caller's place is changed too.
    if (place.reference().panel(text::ReferenceState::ChapterPanel).empty()) place.clearVerse();
    const std::string label = storage::bookmarkLabel(place.reference());
    if (!bookmarks_.add({offset, label})) {
        ui::showMessage(Zakl_->window(), QString::fromUtf16(kFullNotice));
        return;
    }
    Zakl_->appendTab(ui::toQString(bookmarks_.slot(bookmarks_.count()).label));
    Zakl_->selectTab(Zakl_->count() - 1);
}

storage::ImportCount BookmarkBar::addBookmarks(const std::vector<storage::BookmarkRecord>& bookmarks) {
    // Imported bookmarks are taken to land after the present ones: with 3 before and 5 after,
    // slots 4 and 5 get new tabs.
    const int before = bookmarks_.count();
    const storage::ImportCount count = storage::importBookmarks(scripture_, bookmarks_, bookmarks);
    for (int slot = before + 1; slot <= bookmarks_.count(); ++slot)
        Zakl_->appendTab(ui::toQString(bookmarks_.slot(slot).label));
    if (count.added > 0) Zakl_->show();
    return count;
}

void BookmarkBar::goToBookmark() {
    const int tab = Zakl_->selectedTab();
    if (tab < 0 || tab >= bookmarks_.count()) return;
    // A stored offset may lie outside this text. In a text of 1000 characters, 5000 becomes 999
    // and the signal carries 999 and 1000, a range of one character.
    const text::Offset offset = std::clamp<text::Offset>(bookmarks_.slot(tab + 1).offset, 0, scripture_.size() - 1);
    emit goTo(offset, offset + 1);
}

void BookmarkBar::HideZaklClick() { Zakl_->setVisible(!Zakl_->isVisible()); }

void BookmarkBar::DelZaklClick() {
    const int tab = Zakl_->selectedTab();
    if (tab < 0) {
        ui::showMessage(Zakl_->window(), QStringLiteral("Необходимо прежде выбрать закладку"));
        return;
    }
    auto removed = bookmarks_.remove(tab);
    if (!removed) return;
    // The label is read before the record is moved onto the undo stack. The tab number goes there
    // too, so that undo can put the bookmark back in its old position.
    const QString label = ui::toQString(removed->label);
    deleted_.push_back({tab, std::move(*removed)});
    Zakl_->removeBookmarkTab(tab);
    UndoDelZakl_->setEnabled(true);
    undoNotice_->tell(QStringLiteral("Закладка «%1» удалена.").arg(label));
}

void BookmarkBar::UndoDelZaklClick() {
    if (deleted_.empty()) return;
    // Works on a copy and pops the stack only after restore succeeds, so a bookmark refused by a
    // full list stays there for another try.
    Deleted last = deleted_.back();
    // Keeps the position within the list: tab 5 with only 3 bookmarks would become 3, the end.
    const int tab = std::min(last.tab, bookmarks_.count());
    if (!bookmarks_.restore(tab, last.bookmark)) {
        ui::showMessage(Zakl_->window(), QString::fromUtf16(kFullNotice));
        return;
    }
    deleted_.pop_back();
    UndoDelZakl_->setEnabled(!deleted_.empty());
    undoNotice_->hide();
    Zakl_->show();
    Zakl_->insertBookmarkTab(tab, ui::toQString(bookmarks_.slot(tab + 1).label));
    Zakl_->selectTab(tab);
}

void BookmarkBar::RenZaklClick() {
    const int tab = Zakl_->selectedTab();
    if (tab < 0) {
        ui::showMessage(Zakl_->window(), QStringLiteral("Необходимо прежде выбрать закладку"));
        return;
    }
    // F2 works with the strip hidden too, and the name is edited on the tab, so the strip is shown
    // first.
    Zakl_->show();
    Zakl_->editTab(tab);
}

// Receives the text once a tab's edit is finished. Runs of spaces shrink and the ends are trimmed,
// so "  a   b " is stored as "a b" and a name of spaces alone counts as emptied.
void BookmarkBar::rename(int tab, const QString& label) {
    if (tab < 0 || tab >= bookmarks_.count()) return;
    // An emptied name gives the bookmark back the caption of its place.
    const QString trimmed = label.simplified();
    bookmarks_.rename(tab, trimmed.isEmpty() ? storage::labelForOffset(scripture_, bookmarks_.slot(tab + 1).offset)
                                             : ui::toCp1251(trimmed));
    // The caption is read back from the list, so the tab shows what was stored and not what was
    // typed.
    Zakl_->setBookmarkLabel(tab, ui::toQString(bookmarks_.slot(tab + 1).label));
}

}  // namespace lexaro::reader

#include "reader/bookmark_bar.h"

#include <QMenu>
#include <algorithm>
#include <ctime>

#include "reader/bookmark_exchange.h"
#include "reader/bookmark_strip.h"
#include "reader/reader_place.h"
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
    exchange_ = new BookmarkExchange(scripture_, *this, stripParent->window());
    PopupMenu2_->addSeparator();
    PopupMenu2_->addAction(exchange_->exportAction());
    PopupMenu2_->addAction(exchange_->importAction());
    connect(Zakl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2_->popup(Zakl_->mapToGlobal(at)); });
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
    if (read.status == storage::ReadStatus::Unreadable) bookmarksUnreadable_ = true;
    if (read.status != storage::ReadStatus::Read) return;
    if (read.bytes.size() % storage::kBookmarkRecordSize != 0 && writable) {
        // The save writes whole records only: the partial one's bytes are kept first.
        damaged_ = true;
        const auto copy = storage::keepDamagedCopy(storage::kBookmarksFileName, read.bytes, std::time(nullptr));
        if (copy) keptAside_ = *copy;
        bookmarksUnreadable_ = !copy;
    }
    auto records = storage::parseBookmarks(read.bytes);
    overfull_ = records.size() > static_cast<std::size_t>(storage::kBookmarkSlots);
    for (auto& record : records)
        if (record.label.empty()) record.label = storage::labelForOffset(scripture_, record.offset);
    bookmarks_.load(std::move(records));
    for (int slot = 1; slot <= bookmarks_.count(); ++slot) Zakl_->appendTab(ui::toQString(bookmarks_.slot(slot).label));
}

std::u16string BookmarkBar::startNotice() const {
    if (readOnly_) return {};  // the reader is told once for both files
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
    if (bookmarksUnreadable_ || readOnly_) return true;  // the reader was told at start; the file stays as it is
    return storage::replaceFile(storage::kBookmarksFileName, storage::serializeBookmarks(bookmarks_.records()));
}

void BookmarkBar::ZakladkaClick(text::Offset offset, ReaderPlace& place) {
    Zakl_->show();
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
    bookmarks_.remove(tab);
    Zakl_->removeBookmarkTab(tab);
}

}  // namespace lexaro::reader

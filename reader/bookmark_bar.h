#pragma once
// The bookmarks along the bottom of the text: the strip "Zakl" with its menu, the 150 slots
// behind it, and BibleBookmarks.dat read at start and written at close.

#include <QObject>
#include <string>
#include <string_view>
#include <vector>

#include "storage/bookmark_store.h"
#include "storage/xbel.h"
#include "text/scripture.h"

class QAction;
class QMenu;
class QWidget;

namespace lexaro::reader {

class BookmarkExchange;
class BookmarkStrip;
class ReaderPlace;
class UndoNotice;

class BookmarkBar : public QObject {
    Q_OBJECT
public:
    static constexpr char16_t kUnreadableNotice[] =
        u"Не удается прочитать файл закладок BibleBookmarks.dat: он останется как есть, и закладки этого сеанса "
        u"не будут в него записаны.";
    static constexpr char16_t kOverfullNotice[] =
        u"В файле закладок BibleBookmarks.dat больше 150 закладок: показаны первые 150, остальные остаются в файле.";
    static constexpr char16_t kDamagedNotice[] =
        u"Файл закладок BibleBookmarks.dat поврежден (его длина не кратна 260 байтам): при закрытии программы он "
        u"будет записан заново из целых записей. Прежний файл сохранен как ";
    static constexpr char16_t kNotKeptNotice[] =
        u"Файл закладок BibleBookmarks.dat поврежден, а его копию сохранить не удается: он останется как есть, и "
        u"закладки этого сеанса не будут в него записаны.";
    static constexpr char16_t kFullNotice[] = u"Все 150 закладок заняты: новая закладка не добавлена.";

    BookmarkBar(const text::Scripture& scripture, QWidget* stripParent);

    BookmarkStrip* Zakl() const { return Zakl_; }
    // The line under the strip that offers to bring a deleted bookmark back.
    UndoNotice* undoNotice() const { return undoNotice_; }
    // Export and import, also offered in the strip's menu.
    BookmarkExchange* exchange() const { return exchange_; }
    const storage::BookmarkStore& bookmarks() const { return bookmarks_; }

    // Reads the file; the strip shows one tab per slot and none selected. Unless writable (another
    // reader keeps the folder's files), the file is left as it is.
    void loadBookmarks(bool writable = true);
    // Writes the file, unless it exists but could not be read: that one is never written over.
    // False when writing failed.
    bool saveBookmarks();
    bool unreadable() const { return bookmarksUnreadable_; }
    // What the reader is told once the window is up about the file read at start: empty when it
    // was missing or held no more than the slots.
    std::u16string startNotice() const;

    // A bookmark at offset, captioned by the place the reader last saw; refused, with a word,
    // when every slot is taken.
    void ZakladkaClick(text::Offset offset, ReaderPlace& place);
    // Bookmarks from elsewhere: those whose place none has yet, while slots remain, each a new
    // tab; the strip shows when any was added.
    storage::ImportCount addBookmarks(const std::vector<storage::BookmarkRecord>& bookmarks);
    void HideZaklClick();
    void DelZaklClick();
    // Opens the selected bookmark's name for editing.
    void RenZaklClick();
    // Brings back the bookmark deleted last, where it was.
    void UndoDelZaklClick();

signals:
    // The reader picked a bookmark: select start..end.
    void goTo(text::Offset start, text::Offset end);

private:
    struct Deleted {
        int tab;
        storage::BookmarkRecord bookmark;
    };
    void goToBookmark();
    void rename(int tab, const QString& label);

    const text::Scripture& scripture_;
    storage::BookmarkStore bookmarks_;
    bool bookmarksUnreadable_ = false;
    bool readOnly_ = false;
    bool damaged_ = false;   // a partial last record
    std::string keptAside_;  // where a file of partial records was kept before the close repairs it
    bool overfull_ = false;  // the file held more records than slots: the rest are kept unseen
    BookmarkStrip* Zakl_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
    QAction* DelZakl_ = nullptr;
    QAction* RenZakl_ = nullptr;
    QAction* UndoDelZakl_ = nullptr;
    UndoNotice* undoNotice_ = nullptr;
    std::vector<Deleted> deleted_;  // the latest last
    BookmarkExchange* exchange_ = nullptr;
};

}  // namespace lexaro::reader

#pragma once
// The 150 bookmark slots behind the tabs of the strip: tab i is slot i + 1, and the next slot
// is always the number of tabs plus 1.

#include <optional>
#include <string>
#include <vector>

#include "storage/bookmark_file.h"
#include "text/reference.h"
#include "text/scripture.h"

namespace lexaro::storage {

class BookmarkStore {
public:
    // The first 150 records fill the slots; any beyond are kept aside, unseen, and written
    // back after the slots, so a file from elsewhere loses nothing.
    void load(std::vector<BookmarkRecord> records);

    int count() const { return static_cast<int>(slots_.size()); }
    int nextSlot() const { return count() + 1; }
    const BookmarkRecord& slot(int number) const { return slots_[number - 1]; }

    // False, changing nothing, when all 150 slots are taken.
    bool add(BookmarkRecord bookmark);
    // Removes tab index (0-based); the slots after it move down one. The bookmark removed, so
    // that it can be brought back; nothing for an index past the tabs.
    std::optional<BookmarkRecord> remove(int index);
    // Puts a removed bookmark back at tab index, or last when fewer tabs remain. False, changing
    // nothing, when all 150 slots are taken.
    bool restore(int index, BookmarkRecord bookmark);
    // A new caption for tab index, cut to what a record holds. False for an index past the tabs.
    bool rename(int index, std::string label);

    // What the file gets: the slots in tab order, then the records kept aside.
    std::vector<BookmarkRecord> records() const;

private:
    std::vector<BookmarkRecord> slots_;
    std::vector<BookmarkRecord> keptAside_;
};

// The caption of a new bookmark: book, blank, chapter, colon, verse, each as the reader's
// place last showed them, untrimmed; on a heading the verse part is empty.
std::string bookmarkLabel(const text::ReferenceState& place);

// A label for a bookmark whose file record has none: the caption a bookmark set at its
// offset would get (the offset clamped into the text).
std::string labelForOffset(const text::Scripture& scripture, text::Offset offset);

}  // namespace lexaro::storage

/*
 * Splits loaded records into at most kBookmarkSlots editable slots and a remainder that the
 * editing methods never touch, and makes the captions for bookmarks. A freed slot is not refilled
 * from the remainder until the next load(): 152 records with one removed are saved as 149 + 2, and
 * loading those 151 puts the first kept one into the last slot.
 */
#include "storage/bookmark_store.h"

#include <algorithm>

namespace lexaro::storage {

void BookmarkStore::load(std::vector<BookmarkRecord> records) {
    slots_.clear();
    keptAside_.clear();
    for (auto& record : records) (count() < kBookmarkSlots ? slots_ : keptAside_).push_back(std::move(record));
}

bool BookmarkStore::add(BookmarkRecord bookmark) {
    if (count() >= kBookmarkSlots) return false;
    // In cp1251 a letter is one byte, so the cut cannot split one.
    if (bookmark.label.size() > kMaxLabelLength) bookmark.label.resize(kMaxLabelLength);
    slots_.push_back(std::move(bookmark));
    return true;
}

std::optional<BookmarkRecord> BookmarkStore::remove(int index) {
    if (index < 0 || index >= count()) return std::nullopt;
    BookmarkRecord removed = std::move(slots_[static_cast<std::size_t>(index)]);
    slots_.erase(slots_.begin() + index);
    return removed;
}

bool BookmarkStore::restore(int index, BookmarkRecord bookmark) {
    if (count() >= kBookmarkSlots) return false;
    if (bookmark.label.size() > kMaxLabelLength) bookmark.label.resize(kMaxLabelLength);
    // With 3 tabs left, index 7 becomes 3, the end.
    slots_.insert(slots_.begin() + std::clamp(index, 0, count()), std::move(bookmark));
    return true;
}

bool BookmarkStore::rename(int index, std::string label) {
    if (index < 0 || index >= count()) return false;
    if (label.size() > kMaxLabelLength) label.resize(kMaxLabelLength);
    slots_[static_cast<std::size_t>(index)].label = std::move(label);
    return true;
}

std::vector<BookmarkRecord> BookmarkStore::records() const {
    std::vector<BookmarkRecord> all = slots_;
    all.insert(all.end(), keptAside_.begin(), keptAside_.end());
    return all;
}

std::string bookmarkLabel(const text::ReferenceState& place) {
    const bool onHeading = place.panel(text::ReferenceState::ChapterPanel).empty();
    const auto& current = place.current();
    return current.book + " " + current.chapter + ":" + (onHeading ? std::string() : current.verse);
}

std::string labelForOffset(const text::Scripture& scripture, text::Offset offset) {
    text::ReferenceState place;
    // In a text of size 1000, offset 5000 becomes 999. For an empty text the upper bound is held
    // at 0, since std::clamp needs its bounds in order.
    const text::Offset inside = std::clamp<text::Offset>(offset, 0, std::max<text::Offset>(scripture.size() - 1, 0));
    place.show(text::referenceAt(scripture, inside), scripture.books());
    return bookmarkLabel(place);
}

}  // namespace lexaro::storage

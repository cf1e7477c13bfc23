/*
 * Keeps bookmarks in two lists, the visible slots and the surplus of a long file, and builds
 * captions from places in the text. Removing a slot doesn't pull a surplus record up; that happens
 * only when the joined records are loaded again.
 */
#include "storage/bookmark_store.h"

#include <algorithm>

namespace lexaro::storage {

void BookmarkStore::load(std::vector<BookmarkRecord> records) {
    slots_.clear();
    keptAside_.clear();
    // The count is taken anew for each record, so the 151st is the first put aside.
    for (auto& record : records) (count() < kBookmarkSlots ? slots_ : keptAside_).push_back(std::move(record));
}

bool BookmarkStore::add(BookmarkRecord bookmark) {
    if (count() >= kBookmarkSlots) return false;
    if (bookmark.label.size() > kMaxLabelLength) bookmark.label.resize(kMaxLabelLength);
    slots_.push_back(std::move(bookmark));
    return true;
}

void BookmarkStore::remove(int index) {
    if (index < 0 || index >= count()) return;
    slots_.erase(slots_.begin() + index);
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
    // The inner max keeps the upper bound at 0 for an empty text, since clamp needs its bounds in
    // order.
    const text::Offset inside = std::clamp<text::Offset>(offset, 0, std::max<text::Offset>(scripture.size() - 1, 0));
    place.show(text::referenceAt(scripture, inside), scripture.books());
    return bookmarkLabel(place);
}

}  // namespace lexaro::storage

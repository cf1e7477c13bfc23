// BibleBookmarks.dat as the program loads it: any bytes, no crash, slots and tabs paired.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/bookmark_file.h"
#include "storage/bookmark_store.h"
#include "text/scripture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto records = storage::parseBookmarks(bytes);
    for (auto& record : records) {
        if (record.label.size() > storage::kMaxLabelLength) std::abort();
        if (record.label.empty()) record.label = storage::labelForOffset(text::Scripture::bible(), record.offset);
    }
    // Taken before the records are moved into the store; afterwards the vector can no longer be
    // relied on for its size.
    const std::size_t loaded = records.size();
    storage::BookmarkStore store;
    store.load(std::move(records));
    // The next slot is one past the count, even when the store is full.
    if (store.count() > storage::kBookmarkSlots || store.nextSlot() != store.count() + 1) std::abort();
    if (store.records().size() != loaded) std::abort();  // nothing is dropped on the way back
    // Removing one first makes room, so the add below is also tried after a file that filled the
    // store.
    if (store.count() > 0) store.remove(0);
    store.add({0, "x"});
    const std::string written = storage::serializeBookmarks(store.records());
    // Records have a fixed size, so the length must divide evenly.
    if (written.size() % storage::kBookmarkRecordSize != 0) std::abort();
    return 0;
}

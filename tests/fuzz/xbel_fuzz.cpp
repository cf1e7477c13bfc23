// An XBEL file to import: any bytes. What is taken lies in the text, with labels a record holds,
// and exporting it and importing that again gives the same bookmarks; what is refused gives none.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/bookmark_file.h"
#include "storage/xbel.h"
#include "text/scripture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    const text::Scripture& bible = text::Scripture::bible();
    const auto first = storage::readXbel(bible, std::string_view(reinterpret_cast<const char*>(data), size));
    if (!first.ok()) {
        if (!first.bookmarks.empty()) std::abort();
        return 0;
    }
    if (first.bookmarks.size() > storage::kMaxXbelBookmarks) std::abort();
    for (const auto& bookmark : first.bookmarks) {
        if (bookmark.offset < 0 || bookmark.offset >= bible.size()) std::abort();
        if (bookmark.label.empty() || bookmark.label.size() > storage::kMaxLabelLength) std::abort();
    }
    const auto second = storage::readXbel(bible, storage::writeXbel(bible, first.bookmarks));
    if (!second.ok() || second.bookmarks != first.bookmarks) std::abort();
    return 0;
}

// The liturgical notation of a reading, as the reading table and the supplement write it: any
// cp1251 bytes. A notation read as sound names books of the table and chapters and verses from 1,
// each range is written back, and a run that ends before it starts is named as missing.
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "lectionary/notation.h"
#include "text/scripture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    const text::Scripture& bible = text::Scripture::bible();
    const auto parsed =
        lectionary::parseNotation(std::string_view(reinterpret_cast<const char*>(data), size), bible.books());
    if (!parsed.ok()) {
        if (parsed.error.empty()) std::abort();
        return 0;
    }
    bool reversed = false;
    for (const auto& pericope : parsed.pericopes) {
        if (pericope.book < 1 || pericope.book > bible.books().count() || pericope.notation.empty()) std::abort();
        for (const auto& range : pericope.ranges) {
            if (range.book != pericope.book || range.firstChapter < 1 || range.firstVerse < 1) std::abort();
            if (lectionary::rangeReference(range, bible.books()).empty()) std::abort();
            reversed |= std::pair{range.lastChapter, range.lastVerse} < std::pair{range.firstChapter, range.firstVerse};
        }
    }
    if (reversed && lectionary::missingVerses(parsed.pericopes, bible.layout().verseCounts).empty()) std::abort();
    return 0;
}

// A word-search query as typed: any cp1251 bytes up to the longest query searched. Written back
// in the query language it reads back as itself; prepared and searched in the Bible, it finds
// verses in order, counted per book, and marks words inside their verses.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <string>

#include "search/search_scope.h"
#include "search/word_index.h"
#include "search/word_query.h"
#include "search/word_search.h"
#include "text/scripture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    if (size < 1) return 0;
    const auto matching = data[0] & 1 ? search::FormMatching::ExactForm : search::FormMatching::AllForms;
    // Longer queries are refused before they are read.
    const std::string typed(reinterpret_cast<const char*>(data) + 1, std::min(size - 1, search::kLongestWordQuery));
    const search::WordQuery query = search::parseWordQuery(typed);
    const std::string written = search::queryText(query);
    if (search::parseWordQuery(written) != query) std::abort();
    if (query.findsNothing()) return 0;

    static const search::WordSearch engine(text::Scripture::bible(), search::WordIndex::bible());
    const search::PreparedQuery prepared = engine.prepare(query, matching);
    const search::WordSearchResult found = engine.find(prepared, search::SearchScope());
    if (std::adjacent_find(found.verses.begin(), found.verses.end(), std::greater_equal<>()) != found.verses.end())
        std::abort();
    if (std::accumulate(found.versesPerBook.begin(), found.versesPerBook.end(), std::size_t{0}) != found.verses.size())
        std::abort();
    for (std::size_t k = 0; k < std::min<std::size_t>(found.verses.size(), 20); ++k) {
        const auto length = engine.verses().text(found.verses[k]).size();
        int end = 0;
        for (const auto& mark : engine.marks(prepared, found.verses[k])) {
            if (mark.offset < end || mark.length <= 0 || static_cast<std::size_t>(mark.offset + mark.length) > length)
                std::abort();
            end = mark.offset + mark.length;
        }
    }
    return 0;
}

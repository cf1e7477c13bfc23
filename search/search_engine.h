#pragma once
// The Bible-text search: every occurrence of a text within a range of books, each with the
// reference line the found-word list shows.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "search/search_index.h"
#include "text/scripture.h"

namespace lexaro::search {

inline constexpr int kHitStoreSize = 32737;

struct SearchRequest {
    std::string text;  // cp1251, searched as it is: not trimmed
    bool matchCase = false;
    int fromBook = 0;  // first book of the range; 0: none chosen, from the start of the text
    int toBook = 0;    // last book of the range; 0: none chosen, to the end of the text
};

struct SearchResult {
    std::vector<text::Offset> hits;         // FoundPos: where each occurrence begins, in text order
    std::vector<std::string_view> lines;    // the reference line of each hit (cp1251)
    std::shared_ptr<const void> lineTexts;  // what the lines view, kept alive with them; none for a given index
    bool storeFull = false;                 // more occurrences than the hit store holds: the search stopped
    std::string caption() const;            // "N совпадений" (cp1251)
};

// Why a search text is refused before any search; refusals are silent in the dialog.
enum class Refusal { None, TooShort, MarkerPrefix, LeadingDigit };
Refusal refusalOf(std::string_view text);

class SearchEngine {
public:
    // Over a text, with an index built for it when first needed.
    explicit SearchEngine(const text::Scripture& scripture);
    // Over a text with the index already built for it (the Bible's, embedded with the program).
    SearchEngine(const text::Scripture& scripture, SearchIndexView index);

    SearchResult find(const SearchRequest& request) const;

    // Builds the text's index unless it is built already or was given (the Bible's was built with
    // the program, so there is nothing to do). Safe to call from another
    // thread, so that the program can build it while the window starts; a search waits for a
    // build in progress.
    void prepare() const;

    // "Быт. 1   :1": abbreviation, blank, chapter padded to four, colon, verse; "Исх. :" in a heading.
    std::string referenceLine(text::Offset hit) const;

private:
    const SearchIndexView& index() const;

    const text::Scripture& scripture_;
    mutable std::once_flag prepared_;
    mutable std::shared_ptr<const SearchIndexTables> built_;  // a text's own, kept alive with results
    mutable SearchIndexView index_;
};

}  // namespace lexaro::search

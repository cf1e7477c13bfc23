#pragma once
// The Bible-text search done the straightforward way: copy (and upper-case) the whole text,
// then visit every offset of the range, tracking the last marker and the verse digits before
// it and comparing the search text there. The benchmarks measure the engine against it.

#include <string>
#include <string_view>
#include <vector>

#include "search/search_engine.h"
#include "search/upper_case.h"
#include "text/book_table.h"

namespace lexaro::testing {

struct ScannedHit {
    text::Offset offset;
    std::string line;
};

inline std::vector<ScannedHit> scanSearch(std::string_view textCopy, const text::BookTable& books,
                                          const search::SearchRequest& request) {
    std::vector<ScannedHit> hits;
    std::string work(textCopy);  // the working copy, made afresh for every search
    std::string needle = request.text;
    std::string chapterPrefix = "\xC3\xEB.";  // "Гл."
    std::string psalmPrefix = "\xCF\xF1.";    // "Пс."
    if (!request.matchCase) {
        work = search::upperCased(work);
        needle = search::upperCased(needle);
        chapterPrefix = search::upperCased(chapterPrefix);
        psalmPrefix = search::upperCased(psalmPrefix);
    }
    const long long n = static_cast<long long>(needle.size());
    const long long start = request.fromBook > 0 ? books.start(request.fromBook) : 0;
    const long long end = request.toBook == 0 || request.toBook >= books.count() ? static_cast<long long>(work.size())
                                                                                 : books.start(request.toBook + 1);
    auto digit = [&](long long i) { return i >= 0 && work[i] >= '0' && work[i] <= '9'; };
    long long marker = 0;
    std::string verse;
    for (long long p = start; p <= end - n; ++p) {
        bool isMarker = p + 2 < static_cast<long long>(work.size());
        for (int k = 0; k < 3 && isMarker; ++k)
            isMarker = work[p + k] == chapterPrefix[k] || work[p + k] == psalmPrefix[k];
        if (isMarker) marker = p;
        if (digit(p - 1)) {
            if (!digit(p - 2))
                verse = work.substr(p - 1, 1);
            else if (!digit(p - 3))
                verse = work.substr(p - 2, 2);
            else if (!digit(p - 4))
                verse = work.substr(p - 3, 3);
        }
        if (work.compare(p, n, needle) != 0) continue;
        std::string chapter = work.substr(marker + 3, 4);
        for (std::size_t k = 1; k < chapter.size(); ++k)
            if (!(chapter[k] >= '0' && chapter[k] <= '9')) chapter[k] = ' ';
        const int book = books.bookOfOffset(static_cast<text::Offset>(p));
        std::string verseLabel = verse;
        if (p < books.start(book) + static_cast<long long>(books.book(book).title.size())) {
            chapter.clear();
            verseLabel.clear();
        }
        if (hits.size() == static_cast<std::size_t>(search::kHitStoreSize)) break;
        hits.push_back(
            {static_cast<text::Offset>(p), books.book(book).abbreviation + " " + chapter + ":" + verseLabel});
    }
    return hits;
}

}  // namespace lexaro::testing

/*
 * Finds the occurrences of a byte string in a range of books and pairs each with its reference
 * line. Instead of scanning the text, find takes the needle's rarest pair of adjacent bytes from
 * the index and compares the whole needle at that pair's places; only a one-byte needle is looked
 * for position by position. The index is either given at construction or built once, on first
 * need, and then shared by all searches of the engine. find does not consult refusalOf, so a
 * caller that wants those refusals asks for them first.
 */
#include "search/search_engine.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "search/upper_case.h"
#include "text/cp1251.h"

namespace lexaro::search {
namespace {

constexpr auto kHitsSuffix = cp1251::literal(" совпадений");
constexpr auto kChapterPrefix = cp1251::literal("ГЛ");
constexpr auto kChapterPrefixDot = cp1251::literal("ГЛ.");
constexpr auto kPsalmPrefix = cp1251::literal("ПС");
constexpr auto kPsalmPrefixDot = cp1251::literal("ПС.");

// Compared as unsigned: where char is signed, the Cyrillic letters of cp1251 would be negative and
// would be trimmed as blanks.
std::string_view trimmed(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

// Counts the stored hits, so it stops at kHitStoreSize when storeFull is set.
std::string SearchResult::caption() const { return std::to_string(lines.size()) + std::string(kHitsSuffix.view()); }

// Length and leading digit are judged on the text as given, the marker on its trimmed upper-case
// form: " гл. " is refused, "гл 3" is not.
Refusal refusalOf(std::string_view text) {
    if (text.size() < 2) return Refusal::TooShort;
    const std::string bare = upperCased(trimmed(text));
    for (auto prefix : {kChapterPrefix.view(), kChapterPrefixDot.view(), kPsalmPrefix.view(), kPsalmPrefixDot.view()})
        if (bare == prefix) return Refusal::MarkerPrefix;
    if (text.front() >= '0' && text.front() <= '9') return Refusal::LeadingDigit;
    return Refusal::None;
}

SearchEngine::SearchEngine(const text::Scripture& scripture) : scripture_(scripture) {}

SearchEngine::SearchEngine(const text::Scripture& scripture, SearchIndexView index) : scripture_(scripture) {
    // Spending the flag here turns each later prepare() into a no-op. built_ stays null, so the
    // owner of the given arrays must keep them alive for the engine and its results.
    std::call_once(prepared_, [this, index] { index_ = index; });
}

void SearchEngine::prepare() const {
    // Callers that arrive during a build wait for it; if the build throws, the flag stays unspent
    // and the next call tries again.
    std::call_once(prepared_, [this] {
        built_ = std::make_shared<const SearchIndexTables>(buildSearchIndex(scripture_));
        index_ = viewOf(*built_);
    });
}

const SearchIndexView& SearchEngine::index() const {
    prepare();
    return index_;
}

SearchResult SearchEngine::find(const SearchRequest& request) const {
    SearchResult result;
    const auto& books = scripture_.books();
    const std::size_t n = request.text.size();
    const text::Offset start = request.fromBook > 0 ? books.start(request.fromBook) : 0;
    const text::Offset end =
        request.toBook == 0 || request.toBook >= books.count() ? scripture_.size() : books.start(request.toBook + 1);
    // Leaves before any index is built, and keeps the subtraction in lastStart from wrapping below
    // zero.
    if (n == 0 || static_cast<std::size_t>(end) < static_cast<std::size_t>(start) + n) return result;

    const SearchIndexView& index = this->index();
    const std::string_view hay = scripture_.text();
    const std::string upperNeedle = upperCased(request.text);
    // Must follow the index() call, which is what fills built_.
    result.lineTexts = built_;

    // Upper-casing byte by byte while comparing spares an upper-cased copy of the whole text.
    auto matchesAt = [&](std::size_t offset) {
        if (request.matchCase) return std::memcmp(hay.data() + offset, request.text.data(), n) == 0;
        for (std::size_t k = 0; k < n; ++k)
            if (upperCase(hay[offset + k]) != upperNeedle[k]) return false;
        return true;
    };
    // Records a hit; false once the store is full.
    auto accept = [&](std::size_t offset, int& line) {
        // Tested before storing, so storeFull means at least one more occurrence was met; exactly
        // kHitStoreSize hits leave it false.
        if (result.hits.size() == static_cast<std::size_t>(kHitStoreSize)) {
            result.storeFull = true;
            return false;
        }
        // Hits come in text order, so the line of each is found by walking on from the last.
        while (line + 1 < scripture_.lineCount() &&
               scripture_.line(line + 1).start <= static_cast<text::Offset>(offset))
            ++line;
        result.hits.push_back(static_cast<text::Offset>(offset));
        // A line's reference ends where the next one begins; the extra last start closes the final
        // line.
        const std::uint32_t from = index.lineReferenceStarts[static_cast<std::size_t>(line)];
        result.lines.emplace_back(index.lineReferenceChars.data() + from,
                                  index.lineReferenceStarts[static_cast<std::size_t>(line) + 1] - from);
        return true;
    };

    int line = scripture_.lineOf(start);
    const std::size_t first = static_cast<std::size_t>(start);
    const std::size_t lastStart = static_cast<std::size_t>(end) - n;  // the last occurrence wholly in range
    if (n == 1) {
        for (std::size_t p = first; p <= lastStart; ++p)
            if (matchesAt(p) && !accept(p, line)) break;
        return result;
    }
    // Visit the places of the needle's rarest pair of bytes and check the whole needle there.
    std::size_t rare = 0;
    // cost() is known without decoding, so choosing is cheap. rare is the chosen pair's offset in
    // the needle: if it is 2, a place of 500 means a match could begin at 498.
    PairPlaces candidates = pairPlaces(index, upperNeedle[0], upperNeedle[1]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        const PairPlaces other = pairPlaces(index, upperNeedle[i], upperNeedle[i + 1]);
        if (other.cost() < candidates.cost()) {
            candidates = other;
            rare = i;
        }
    }
    // A place takes a byte or more, so the list's bytes bound its places.
    const std::size_t expected = std::min<std::size_t>(candidates.cost(), kHitStoreSize);
    result.hits.reserve(expected);
    result.lines.reserve(expected);
    for (auto it = candidates.begin(); !it.atEnd(); ++it) {
        // Places count from the start of the text, not of the range. With first 1000 and rare 2,
        // place 1001 is skipped, since its match would begin at 999; this also keeps the
        // subtractions below from wrapping. Places ascend, so the first one past lastStart ends
        // the search.
        if (*it < first + rare) continue;
        if (*it - rare > lastStart) break;
        // Moving on by places, not by needle lengths, keeps overlapping occurrences: "аа" is found
        // twice in "ааа".
        if (matchesAt(*it - rare) && !accept(*it - rare, line)) break;
    }
    return result;
}

// The qualifier reaches the free function; the bare name would find this method.
std::string SearchEngine::referenceLine(text::Offset hit) const { return search::referenceLine(scripture_, hit); }

}  // namespace lexaro::search

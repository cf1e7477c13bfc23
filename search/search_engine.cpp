#include "search/search_engine.h"

#include <algorithm>
#include <cstring>

#include "search/upper_case.h"
#include "text/cp1251.h"
#include "text/reference.h"

namespace lexaro::search {
namespace {

constexpr auto kHitsSuffix = cp1251::literal(" совпадений");
constexpr auto kChapterPrefix = cp1251::literal("ГЛ");
constexpr auto kChapterPrefixDot = cp1251::literal("ГЛ.");
constexpr auto kPsalmPrefix = cp1251::literal("ПС");
constexpr auto kPsalmPrefixDot = cp1251::literal("ПС.");

std::string_view trimmed(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string SearchResult::caption() const { return std::to_string(lines.size()) + std::string(kHitsSuffix.view()); }

Refusal refusalOf(std::string_view text) {
    if (text.size() < 2) return Refusal::TooShort;
    const std::string bare = upperCased(trimmed(text));
    for (auto prefix : {kChapterPrefix.view(), kChapterPrefixDot.view(), kPsalmPrefix.view(), kPsalmPrefixDot.view()})
        if (bare == prefix) return Refusal::MarkerPrefix;
    if (text.front() >= '0' && text.front() <= '9') return Refusal::LeadingDigit;
    return Refusal::None;
}

SearchEngine::SearchEngine(const text::Scripture& scripture) : scripture_(scripture) {}

void SearchEngine::prepare() const {
    std::call_once(prepared_, [this] {
        upperText_ = upperCased(scripture_.text());
        index_ = std::make_unique<BigramIndex>(upperText_);
        auto references = std::make_shared<std::vector<std::string>>();
        references->reserve(scripture_.lineCount());
        for (int line = 0; line < scripture_.lineCount(); ++line)
            references->push_back(referenceLine(scripture_.line(line).start));
        lineReferences_ = std::move(references);
    });
}

const BigramIndex& SearchEngine::index() const {
    prepare();
    return *index_;
}

const std::vector<std::string>& SearchEngine::lineReferences() const {
    prepare();
    return *lineReferences_;
}

SearchResult SearchEngine::find(const SearchRequest& request) const {
    SearchResult result;
    const auto& books = scripture_.books();
    const std::size_t n = request.text.size();
    const text::Offset start = request.fromBook > 0 ? books.start(request.fromBook) : 0;
    const text::Offset end =
        request.toBook == 0 || request.toBook >= books.count() ? scripture_.size() : books.start(request.toBook + 1);
    if (n == 0 || static_cast<std::size_t>(end) < static_cast<std::size_t>(start) + n) return result;

    const BigramIndex& pairs = index();
    const std::string_view hay = request.matchCase ? scripture_.text() : std::string_view(upperText_);
    const std::string needle = request.matchCase ? request.text : upperCased(request.text);
    const std::string upperNeedle = upperCased(request.text);
    const auto& references = lineReferences();
    result.lineTexts = lineReferences_;

    // Visit the places of the needle's rarest pair of bytes and check the whole needle there.
    std::size_t rare = 0;
    std::span<const std::uint32_t> candidates;
    if (n == 1) {
        rare = 0;
    } else {
        candidates = pairs.positions(upperNeedle[0], upperNeedle[1]);
        for (std::size_t i = 1; i + 1 < n; ++i) {
            const auto other = pairs.positions(upperNeedle[i], upperNeedle[i + 1]);
            if (other.size() < candidates.size()) {
                candidates = other;
                rare = i;
            }
        }
    }
    auto accept = [&](std::size_t offset, int& line) {
        if (std::memcmp(hay.data() + offset, needle.data(), n) != 0) return true;
        if (result.hits.size() == static_cast<std::size_t>(kHitStoreSize)) {
            result.storeFull = true;
            return false;
        }
        // Hits come in text order, so the line of each is found by walking on from the last.
        while (line + 1 < scripture_.lineCount() &&
               scripture_.line(line + 1).start <= static_cast<text::Offset>(offset))
            ++line;
        result.hits.push_back(static_cast<text::Offset>(offset));
        result.lines.push_back(references[line]);
        return true;
    };

    int line = scripture_.lineOf(start);
    const std::size_t first = static_cast<std::size_t>(start);
    const std::size_t lastStart = static_cast<std::size_t>(end) - n;  // the last occurrence wholly in range
    if (n == 1) {
        for (std::size_t p = first; p <= lastStart; ++p)
            if (hay[p] == needle[0] && !accept(p, line)) break;
        return result;
    }
    const std::size_t expected = std::min<std::size_t>(candidates.size(), kHitStoreSize);
    result.hits.reserve(expected);
    result.lines.reserve(expected);
    auto from = std::lower_bound(candidates.begin(), candidates.end(), static_cast<std::uint32_t>(first + rare));
    for (auto it = from; it != candidates.end() && *it - rare <= lastStart; ++it)
        if (!accept(*it - rare, line)) break;
    return result;
}

std::string SearchEngine::referenceLine(text::Offset hit) const {
    // From the line index, never from digits in the text: verses may hold numbers of their own.
    const text::CaretReference reference = text::referenceAt(scripture_, hit);
    std::string line = reference.book > 0 ? scripture_.books().book(reference.book).abbreviation : std::string();
    line += ' ';
    if (!reference.onHeading) {
        std::string chapter(reference.chapter.substr(0, reference.chapter.find(' ')));
        if (!chapter.empty()) chapter.resize(4, ' ');
        line += chapter + ':' + reference.verse;
    } else {
        line += ':';
    }
    return line;
}

}  // namespace lexaro::search

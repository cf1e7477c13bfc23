/*
 * Cuts a commentary's HTML into sections at its <h3> headings and finds the section for a verse.
 * sectionsOf collects the headings, reads each as a typed reference and then works out where each
 * section ends; sectionAt searches the result. A heading that does not read as one range keeps its
 * place in the list with an empty range, because CommentaryPage counts headings by that index.
 */
#include "commentary/commentary_sections.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "text/typed_reference.h"

namespace lexaro::commentary {
namespace {

constexpr std::string_view kHeadingOpen = "<h3>";
constexpr std::string_view kHeadingClose = "</h3>";

int numberOf(const std::string& digits) {
    int value = 0;
    // Capped at each digit, so the product never exceeds 10,000,009 and a long run of digits
    // cannot overflow int. An empty string gives 0.
    for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), 1'000'000);
    return value;
}

std::string withoutTags(std::string_view html) {
    std::string plain;
    bool inTag = false;
    for (const char c : html) {
        if (c == '<') inTag = true;
        // The test stands between the two switches so that both brackets are dropped: "<b>Ин.</b>
        // 1:1" becomes "Ин. 1:1".
        if (!inTag) plain += c;
        if (c == '>') inTag = false;
    }
    return plain;
}

// "Ин. 1:19–12:50" gives chapters 1 and 12 with verses 19 and 50; "Ин. 1:1" gives verse 1 as both
// ends. An unreadable heading or a list of ranges gives the default range, which sectionAt never
// matches.
text::VerseRange rangeOf(const text::BookTable& books, const std::string& heading) {
    const text::TypedReference read = text::readTypedReference(books, heading);
    if (!read.ok() || read.ranges.size() != 1) return {};
    const text::TypedRange& range = read.ranges.front();
    const int chapter = numberOf(range.chapter);
    const int lastChapter = range.lastChapter.empty() ? chapter : numberOf(range.lastChapter);
    // INT_MAX as the last verse holds any verse of the chapter without needing its verse count.
    if (range.firstVerse.empty()) return {read.book, chapter, 1, lastChapter, INT_MAX};  // a whole chapter
    const int first = numberOf(range.firstVerse);
    return {read.book, chapter, first, lastChapter, range.lastVerse.empty() ? first : numberOf(range.lastVerse)};
}

using Place = std::pair<int, int>;  // chapter, verse

}  // namespace

std::vector<Section> sectionsOf(const text::BookTable& books, std::string_view html) {
    std::vector<Section> sections;
    for (std::size_t at = html.find(kHeadingOpen); at != std::string_view::npos; at = html.find(kHeadingOpen, at + 1)) {
        const std::size_t close = html.find(kHeadingClose, at);
        if (close == std::string_view::npos) break;
        Section section;
        section.begin = at;
        section.heading = withoutTags(html.substr(at + kHeadingOpen.size(), close - at - kHeadingOpen.size()));
        section.range = rangeOf(books, section.heading);
        sections.push_back(std::move(section));
    }
    for (std::size_t each = 0; each < sections.size(); ++each) {
        const std::size_t from = sections[each].begin + kHeadingOpen.size();
        const std::size_t nextHeading = html.find("<h3>", from);
        const std::size_t nextPart = html.find("<h2>", from);
        // npos is the largest size_t, so a heading that is not found drops out of the minimum and
        // the last section ends with the text.
        sections[each].end = std::min({nextHeading, nextPart, html.size()});
    }
    return sections;
}

int sectionAt(std::span<const Section> sections, int book, int chapter, int verse) {
    const Place place{chapter, verse};
    int holding = -1;
    int before = -1;
    for (std::size_t each = 0; each < sections.size(); ++each) {
        const text::VerseRange& range = sections[each].range;
        if (range.book != book || book == 0) continue;
        // Pairs compare by chapter first and verse second, so 2:3 lies between 1:19 and 12:50
        // although 3 is less than 19.
        const Place first{range.firstChapter, range.firstVerse};
        const Place last{range.lastChapter, range.lastVerse};
        // No early exit, so the last match wins. With sections 1:1–18 and 1:14, verse 14 gets the
        // second; verse 16 gets the first, because a range that holds the verse goes before one
        // that merely starts earlier.
        if (first <= place && place <= last) holding = static_cast<int>(each);
        if (first <= place) before = static_cast<int>(each);
    }
    return holding >= 0 ? holding : before;
}

}  // namespace lexaro::commentary

#include "search/search_index.h"

#include "search/upper_case.h"
#include "text/reference.h"

namespace lexaro::search {
namespace {

constexpr std::size_t kPairs = 65536;

std::size_t pairAt(std::string_view text, std::size_t at) {
    return static_cast<std::size_t>(static_cast<unsigned char>(text[at])) << 8 |
           static_cast<unsigned char>(text[at + 1]);
}

void appendGap(std::vector<std::uint8_t>& bytes, std::uint32_t gap) {
    while (gap >= 0x80) {
        bytes.push_back(static_cast<std::uint8_t>((gap & 0x7F) | 0x80));
        gap >>= 7;
    }
    bytes.push_back(static_cast<std::uint8_t>(gap));
}

}  // namespace

std::string referenceLine(const text::Scripture& scripture, text::Offset hit) {
    // From the line index, never from digits in the text: verses may hold numbers of their own.
    const text::CaretReference reference = text::referenceAt(scripture, hit);
    std::string line = reference.book > 0 ? scripture.books().book(reference.book).abbreviation : std::string();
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

SearchIndexTables buildSearchIndex(const text::Scripture& scripture) {
    SearchIndexTables index;
    // The pairs of the upper-cased text serve both case modes: an exact match is also a match of
    // the upper-cased texts. Each pair's places are gathered in text order, so ascending.
    const std::string upper = upperCased(scripture.text());
    std::vector<std::uint32_t> lastPlace(kPairs, 0);
    std::vector<std::vector<std::uint8_t>> groups(kPairs);
    for (std::size_t at = 0; at + 1 < upper.size(); ++at) {
        const std::size_t pair = pairAt(upper, at);
        appendGap(groups[pair], static_cast<std::uint32_t>(at) - lastPlace[pair]);
        lastPlace[pair] = static_cast<std::uint32_t>(at);
    }
    index.pairStarts.reserve(kPairs + 1);
    for (const auto& group : groups) {
        index.pairStarts.push_back(static_cast<std::uint32_t>(index.pairPlaces.size()));
        index.pairPlaces.insert(index.pairPlaces.end(), group.begin(), group.end());
    }
    index.pairStarts.push_back(static_cast<std::uint32_t>(index.pairPlaces.size()));

    for (int line = 0; line < scripture.lineCount(); ++line) {
        index.lineReferenceStarts.push_back(static_cast<std::uint32_t>(index.lineReferenceChars.size()));
        const std::string reference = referenceLine(scripture, scripture.line(line).start);
        index.lineReferenceChars.insert(index.lineReferenceChars.end(), reference.begin(), reference.end());
    }
    index.lineReferenceStarts.push_back(static_cast<std::uint32_t>(index.lineReferenceChars.size()));
    return index;
}

}  // namespace lexaro::search

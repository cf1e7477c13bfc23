/*
 * Turns the table text into a hash map once and answers each lookup from it. The constructor cuts
 * the text into lines, packs the verse before the quote into one integer and stores a view of the
 * references after it. lookup packs the asked verse the same way and only then splits that
 * record's references. Malformed lines and references are skipped on both paths, not reported.
 */
#include "parallel/parallel_lookup.h"

#include <charconv>
#include <optional>

#include "text/cp1251.h"

namespace lexaro::parallel {
namespace {

constexpr auto kReturnPrefix = cp1251::literal("вернуться к ");

// A number as the table writes it: digits, no sign, no leading zero, at most 255.
std::optional<int> number(std::string_view text) {
    // Refusing a leading zero gives each number one spelling and keeps book 0 from reaching the
    // book table.
    if (text.empty() || text.front() == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters, as in "12a". The limit of 255 lets the value fit
    // its 8 bits in the key and in VerseEntry.
    if (error != std::errc() || end != text.data() + text.size() || value > 255) return std::nullopt;
    return value;
}

// Each part must fit 8 bits, or it would run into its neighbour: 19-88:12 gives 0x13580C, from
// 0x13, 0x58 and 0x0C.
std::uint32_t keyOf(int book, int chapter, int verse) {
    return static_cast<std::uint32_t>(book) << 16 | static_cast<std::uint32_t>(chapter) << 8 |
           static_cast<std::uint32_t>(verse);
}

// Splits "B-C:V" at its dash and colon.
bool splitVerse(std::string_view text, std::string_view& book, std::string_view& chapter, std::string_view& verse) {
    const auto dash = text.find('-');
    // Searching from the dash onwards keeps the colon behind it, so the chapter's length below
    // cannot wrap round.
    const auto colon = text.find(':', dash == std::string_view::npos ? 0 : dash);
    if (dash == std::string_view::npos || colon == std::string_view::npos) return false;
    book = text.substr(0, dash);
    chapter = text.substr(dash + 1, colon - dash - 1);
    verse = text.substr(colon + 1);
    return true;
}

}  // namespace

ParallelIndex::ParallelIndex(std::string_view table) : table_(table) {
    std::size_t pos = table.find("\r\n");  // line 1 is the title
    // Each pass starts at the CR LF before a line; the one that ends the table has nothing after
    // it and stops the loop.
    while (pos != std::string_view::npos && pos + 2 < table.size()) {
        const std::size_t start = pos + 2;
        pos = table.find("\r\n", start);
        const std::string_view line = table.substr(start, (pos == std::string_view::npos ? table.size() : pos) - start);
        const auto quote = line.find('"');
        if (line.empty() || line.front() != '!' || quote == std::string_view::npos || line.back() != '"') continue;
        std::string_view book, chapter, verse;
        if (!splitVerse(line.substr(1, quote - 1), book, chapter, verse)) continue;
        const auto b = number(book), c = number(chapter), v = number(verse);
        if (!b || !c || !v) continue;
        // For !1-1:1"19-88:12;" the quote is at 6 and the size 17, so 9 characters from position 7
        // are kept: the references without their quotes.
        records_[keyOf(*b, *c, *v)] = line.substr(quote + 1, line.size() - quote - 2);  // later records win
    }
}

ParallelList ParallelIndex::lookup(const text::BookTable& books, std::string_view bookText,
                                   std::string_view chapterText, std::string_view verseText) const {
    ParallelList list;
    const auto b = number(bookText), c = number(chapterText), v = number(verseText);
    if (!b || !c || !v) return list;
    const auto record = records_.find(keyOf(*b, *c, *v));
    if (record == records_.end()) return list;

    list.found = true;
    std::string_view references = record->second;
    // One place is held back for the return entry. Only accepted references count, so at most 223
    // of them precede it.
    while (!references.empty() && static_cast<int>(list.entries.size()) < kMaxEntries - 1) {
        const auto semicolon = references.find(';');
        const std::string_view reference = references.substr(0, semicolon);
        // A closing semicolon leaves an empty rest, which ends the loop.
        references = semicolon == std::string_view::npos ? std::string_view() : references.substr(semicolon + 1);
        std::string_view book, chapter, verse;
        if (!splitVerse(reference, book, chapter, verse)) continue;
        const auto rb = number(book), rc = number(chapter), rv = number(verse);
        // The abbreviation is fetched by book number below, so a book past the end of the table is
        // dropped here.
        if (!rb || !rc || !rv || *rb > books.count()) continue;
        list.entries.push_back(
            {static_cast<std::uint8_t>(*rb), static_cast<std::uint8_t>(*rc), static_cast<std::uint8_t>(*rv)});
        list.items.push_back(books.book(*rb).abbreviation + std::string(chapter) + ':' + std::string(verse));
    }
    list.entries.push_back(
        {static_cast<std::uint8_t>(*b), static_cast<std::uint8_t>(*c), static_cast<std::uint8_t>(*v)});
    // Unlike a reference, the return entry is kept when its book is unknown, only without an
    // abbreviation, so a found list always ends with it.
    const std::string abbreviation = *b <= books.count() ? books.book(*b).abbreviation : std::string();
    list.items.push_back(std::string(kReturnPrefix.view()) + abbreviation + std::string(chapterText) + ':' +
                         std::string(verseText));
    return list;
}

}  // namespace lexaro::parallel

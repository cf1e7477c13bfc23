/*
 * Splits a written passage by reading backwards from its end, since a book's name may itself hold
 * digits and blanks. Runs of digits are taken off one by one, and the sign in front of a run
 * decides what it is. A longer form counts when all its parts are there; otherwise the shorter one
 * stands and the rest falls to the book.
 */
#include "text/passage.h"

namespace lexaro::text {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";  // those of the C locale

bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Half-open, from begin up to end; a default Run is empty and yields an empty string.
struct Run {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool empty() const { return begin == end; }
};

// The longest run of characters of a kind that ends at end and starts no earlier than floor.
template <typename Kind>
Run runBefore(std::string_view text, std::size_t floor, std::size_t end, Kind kind) {
    std::size_t begin = end;
    while (begin > floor && kind(text[begin - 1])) --begin;
    return {begin, end};
}

}  // namespace

// Read once, from the right: the longest chapter[:verse[-verse]] ending that fits leaves the
// shortest book before it (less the blanks between).
std::optional<WrittenPassage> splitPassage(std::string_view written) {
    const std::size_t begin = written.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) return std::nullopt;
    const std::size_t end = runBefore(written, begin, written.size(), isBlank).begin;
    auto digitsBefore = [&](std::size_t at) { return runBefore(written, begin, at, isDigit); };
    auto charBefore = [&](const Run& run) { return run.begin > begin ? written[run.begin - 1] : '\0'; };

    const Run last = digitsBefore(end);
    if (last.empty()) return std::nullopt;
    Run chapter = last;
    Run firstVerse;
    Run lastVerse;
    Run lastChapter;
    if (charBefore(last) == '-') {
        const Run verse = digitsBefore(last.begin - 1);
        // For "Ин.3:16-18" the runs found are 18, 16 and 3. In "Ин.3-4" no ':' precedes the 3, so
        // the chapter stays 4 and the book becomes "Ин.3-".
        const Run before = verse.empty() || charBefore(verse) != ':' ? Run{} : digitsBefore(verse.begin - 1);
        if (!before.empty()) {
            chapter = before;
            firstVerse = verse;
            lastVerse = last;
        }
    } else if (charBefore(last) == ':') {
        const Run before = digitsBefore(last.begin - 1);
        if (!before.empty()) {
            chapter = before;
            firstVerse = last;
            // Across chapters: chapter:verse-chapter:verse.
            const Run verse = charBefore(before) == '-' ? digitsBefore(before.begin - 1) : Run{};
            const Run first = verse.empty() || charBefore(verse) != ':' ? Run{} : digitsBefore(verse.begin - 1);
            // "Ин.3:36-4:2" gives chapter 3, firstVerse 36, lastChapter 4 and lastVerse 2. Without
            // the leading chapter, 4:2 stays a plain chapter and verse.
            if (!first.empty()) {
                chapter = first;
                firstVerse = verse;
                lastChapter = before;
                lastVerse = last;
            }
        }
    }

    const std::size_t bookEnd = runBefore(written, begin, chapter.begin, isBlank).begin;
    const std::string_view book = written.substr(begin, bookEnd - begin);
    // A bare "3:16" leaves no book and is refused. Line breaks at either end of the passage were
    // trimmed as blanks above; one inside the book refuses it.
    if (book.empty() || book.find_first_of("\n\r") != std::string_view::npos) return std::nullopt;
    auto text = [&](const Run& run) { return std::string(written.substr(run.begin, run.end - run.begin)); };
    return WrittenPassage{std::string(book), text(chapter), text(firstVerse), text(lastVerse), text(lastChapter)};
}

}  // namespace lexaro::text

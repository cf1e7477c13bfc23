/*
 * Turns a selection into a range of verses, and a range into a citation in cp1251. selectedVerses
 * works on the scripture's line index and yields numbers only; citationPieces then reads those
 * verses afresh through versesOf, writes the reference with bookPart and verseSpan, and strings
 * the bodies together. citation is the same result joined into one string. A single verse that
 * verseLine cannot give leaves the whole citation out rather than shortening it.
 */
#include "navigation/citation.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "navigation/verse_line.h"
#include "text/book_table.h"
#include "text/reference.h"

namespace lexaro::navigation {
namespace {

// cp1251 has the en dash the printed form of a range takes; literal() knows Russian letters only.
constexpr std::string_view kEnDash = "\x96";

// The book as the verse lookup names it: "Ин." of "Ин.3:16", "Иов" of "Иов 1:1".
std::string bookPart(const VerseLine& line) {
    const std::string chapterAndVerse = std::to_string(line.chapter) + ":" + std::to_string(line.verse);
    std::string book = line.reference;
    // A reference that does not end in these numbers, or consists of nothing else, is kept whole.
    if (book.size() > chapterAndVerse.size() && book.ends_with(chapterAndVerse))
        book.resize(book.size() - chapterAndVerse.size());
    while (!book.empty() && book.back() == ' ') book.pop_back();
    return book;
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of + with short literals.
std::string chapterAndVerse(const text::VerseAddress& address) {
    std::string written = std::to_string(address.chapter);
    if (address.verse != 0) written.append(":").append(std::to_string(address.verse));
    return written;
}

// Equal ends pass too, since a single verse is a range. Verses are compared only within one
// chapter: 3:36 to 4:2 is in order although 36 is greater than 2.
bool before(const VerseRange& range) {
    return range.firstChapter < range.lastChapter ||
           (range.firstChapter == range.lastChapter && range.firstVerse <= range.lastVerse);
}

// Every verse of the range in order, or nothing when one is missing.
std::optional<std::vector<VerseLine>> versesOf(const text::Scripture& scripture, const text::BibleText& text,
                                               const VerseRange& range) {
    if (!before(range)) return std::nullopt;
    std::vector<VerseLine> lines;
    for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
        const int count = scripture.verseCount(range.book, chapter);
        // Only the first and last chapters are cut; those between are taken whole. For 3:36 to
        // 4:2, with 36 verses in chapter 3, this gives 36 to 36 and then 1 to 2.
        const int first = chapter == range.firstChapter ? range.firstVerse : 1;
        const int last = chapter == range.lastChapter ? range.lastVerse : count;
        // A chapter without verses, a start below 1 or an end past the chapter's last verse gives
        // up the whole range.
        if (count == 0 || first < 1 || last > count) return std::nullopt;
        for (int verse = first; verse <= last; ++verse) {
            auto line = verseLine(scripture, text, range.book, chapter, verse);
            if (!line) return std::nullopt;
            lines.push_back(std::move(*line));
        }
    }
    return lines;
}

// A chapter or verse number as the reference gives it ("3  ", "151"); 0 when there is none.
int numberIn(std::string_view written) {
    while (!written.empty() && written.back() == ' ') written.remove_suffix(1);
    int value = 0;
    // The digits must fill the whole field: "3a", a leading blank or a number too large for int
    // all give 0, which callers take as no number.
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    return error == std::errc() && end == written.data() + written.size() ? value : 0;
}

}  // namespace

// The chapter is repeated after the dash only when it changes, and equal ends get no dash. The
// books are not compared, so both addresses must lie in the same one.
std::string verseSpan(const text::VerseAddress& first, const text::VerseAddress& last, std::string_view dash) {
    std::string written = chapterAndVerse(first);
    if (first.chapter != last.chapter)
        written.append(dash).append(chapterAndVerse(last));
    else if (first.verse != last.verse)
        written.append(dash).append(std::to_string(last.verse));
    return written;
}

// Each control character becomes one blank, so blanks inside may double; only those at the end are
// dropped. The cast matters: where char is signed, Russian letters in cp1251 are negative and
// would be blanked too.
std::string flattened(std::string body) {
    for (char& c : body)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    while (!body.empty() && body.back() == ' ') body.pop_back();
    return body;
}

std::optional<VerseRange> selectedVerses(const text::Scripture& scripture, text::Offset start, text::Offset end) {
    // With no text the upper bound of the clamps below would be -1, under their lower bound of 0.
    if (scripture.size() == 0) return std::nullopt;
    // The end is excluded, so the last character selected is end - 1: from 100 to 120 it is 119,
    // and a selection stopping right at the start of a line leaves that line out. An empty
    // selection at 100 would give 99, and max brings it back to 100.
    const text::Offset last = std::clamp<text::Offset>(std::max(end - 1, start), 0, scripture.size() - 1);
    const int firstLine = scripture.lineOf(std::clamp<text::Offset>(start, 0, scripture.size() - 1));
    const int lastLine = scripture.lineOf(last);
    std::optional<VerseRange> range;
    for (int line = firstLine; line <= lastLine; ++line) {
        if (!text::isVerse(scripture.line(line).kind)) continue;
        const text::CaretReference place = text::referenceAt(scripture, scripture.line(line).start);
        const int chapter = numberIn(place.chapter);
        const int verse = numberIn(place.verse);
        if (place.book == 0 || chapter == 0 || verse == 0) continue;  // the preface verses have no chapter
        // The first numbered verse fixes the book and both ends; each later one moves only the
        // last end, until another book begins. Headings and unnumbered verses in between are
        // passed over without ending the range.
        if (!range) range = VerseRange{place.book, chapter, verse, chapter, verse};
        if (place.book != range->book) break;
        range->lastChapter = chapter;
        range->lastVerse = verse;
    }
    return range;
}

std::string CitationPieces::joined() const {
    std::string cited = referenceFirst ? reference : verses;
    cited += joint;
    cited += referenceFirst ? verses : reference;
    return cited;
}

std::optional<std::string> citation(const text::Scripture& scripture, const text::BibleText& text,
                                    const VerseRange& range, const CitationFormat& format) {
    const auto pieces = citationPieces(scripture, text, range, format);
    if (!pieces) return std::nullopt;
    return pieces->joined();
}

std::optional<CitationPieces> citationPieces(const text::Scripture& scripture, const text::BibleText& text,
                                             const VerseRange& range, const CitationFormat& format) {
    const auto lines = versesOf(scripture, text, range);
    // front() and back() below need at least one verse.
    if (!lines || lines->empty()) return std::nullopt;
    const VerseLine& first = lines->front();
    const VerseLine& last = lines->back();
    CitationPieces pieces;
    pieces.referenceFirst = format.reference == CitationFormat::Reference::Before;
    const bool referenceBefore = pieces.referenceFirst;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of + with short literals.
    // Before the verses the reference is written as copying writes it, after them with a blank.
    const std::string book = bookPart(first);
    // The numbers come from the verses actually read.
    const std::string numbers = verseSpan({range.book, first.chapter, first.verse},
                                          {range.book, last.chapter, last.verse}, referenceBefore ? "-" : kEnDash);
    pieces.reference.assign(1, referenceBefore ? '[' : '(');
    pieces.reference.append(referenceBefore ? text::bookReference(book, numbers) : book + ' ' + numbers)
        .append(referenceBefore ? "]" : ")");

    const char between = format.paragraph ? ' ' : '\n';
    for (const VerseLine& line : *lines) {
        // Testing what is already written puts the separator between verses and never in front of
        // the first.
        if (!pieces.verses.empty()) pieces.verses += between;
        if (format.verseNumbers) {
            // The opening chapter is already in the reference, so only later ones are marked, at
            // their verse 1: 3:36 to 4:2 is numbered 36, 4:1, 2.
            const bool chapterStarts = line.chapter != first.chapter && line.verse == 1;
            if (chapterStarts) pieces.verses.append(std::to_string(line.chapter)).append(":");
            pieces.verses.append(std::to_string(line.verse)).append(" ");
        }
        pieces.verses += flattened(line.body);
    }
    pieces.joint = lines->size() > 1 && !format.paragraph ? '\n' : ' ';
    return pieces;
}

// Expects blanks as the only separators. Leading blanks are dropped, those between words stay as
// they are, and a text of blanks alone gives an empty string.
std::string firstWords(std::string_view text, int words) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::size_t cut = first;
    // Each turn moves cut to the blank after one more word, or to npos when the text ends. For "
    // Ибо так возлюбил" and two words, first is 1 and cut goes to 4 and then 8, so seven
    // characters from 1 are shown: "Ибо так".
    for (int taken = 0; taken < words && cut != std::string_view::npos; ++taken) {
        const std::size_t start = text.find_first_not_of(' ', cut);
        cut = start == std::string_view::npos ? start : text.find(' ', start);
    }
    std::string_view shown = text.substr(first, cut == std::string_view::npos ? cut : cut - first);
    while (shown.ends_with(' ')) shown.remove_suffix(1);
    // Blanks alone after the cut do not count as more text, so they bring no ellipsis.
    const bool runsOn = cut != std::string_view::npos && text.find_first_not_of(' ', cut) != std::string_view::npos;
    std::string result;
    result.reserve(shown.size() + 1);
    result.append(shown.data(), shown.size());
    if (runsOn) result.push_back('\x85');  // the cp1251 ellipsis
    return result;
}

}  // namespace lexaro::navigation

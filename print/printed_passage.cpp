/*
 * Turns verse ranges into the headed chapters a page shows. chapterAround and versesOfHits each
 * build ranges, from a caret or from search hits, and printedChapters walks such ranges verse by
 * verse to collect the bodies. Places that match no verse are skipped, so an empty result means
 * there is nothing to print.
 */
#include "print/printed_passage.h"

#include <algorithm>
#include <charconv>

#include "navigation/verse_line.h"
#include "text/cp1251.h"
#include "text/reference.h"

namespace lexaro::print {
namespace {

constexpr auto kChapterWord = cp1251::literal(", глава ");
constexpr auto kPsalmWord = cp1251::literal(", псалом ");

// A chapter number as the reference gives it, padded ("3  "); 0 when there is none.
int chapterNumber(std::string_view written) {
    while (!written.empty() && written.back() == ' ') written.remove_suffix(1);
    int value = 0;
    // The whole trimmed text must be digits: "3  " gives 3, while "3a", an empty text or a number
    // too large for int gives 0.
    const auto [end, error] = std::from_chars(written.data(), written.data() + written.size(), value);
    return error == std::errc() && end == written.data() + written.size() ? value : 0;
}

// A body is set as one paragraph on the page; the text keeps no control character in one, but a
// stray one would break the line layout.
std::string oneLine(std::string body) {
    // Blanking comes before trimming, so a line break at the end goes too. Without the unsigned
    // cast, Cyrillic cp1251 bytes could count as negative and be blanked as well.
    for (char& c : body)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    while (!body.empty() && body.back() == ' ') body.pop_back();
    return body;
}

bool sameVerses(const navigation::VerseRange& a, const navigation::VerseRange& b) {
    return a.book == b.book && a.firstChapter == b.firstChapter && a.firstVerse == b.firstVerse &&
           a.lastChapter == b.lastChapter && a.lastVerse == b.lastVerse;
}

}  // namespace

std::string chapterHeading(const text::BookTable& books, int book, int chapter) {
    std::string heading = books.book(book).title;
    heading += book == text::kPsalmsBook ? kPsalmWord.view() : kChapterWord.view();
    heading += std::to_string(chapter);
    return heading;
}

std::vector<PrintedChapter> printedChapters(const text::Scripture& scripture,
                                            const std::vector<navigation::VerseRange>& ranges) {
    std::vector<PrintedChapter> chapters;
    for (const auto& range : ranges) {
        // Checked first, because the verse count and the heading below are looked up by this book
        // number.
        if (range.book < 1 || range.book > scripture.books().count()) continue;
        for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
            // Only the outer chapters are cut: 3:16 to 4:2 takes chapter 3 from verse 16 to its
            // end, then verses 1 and 2 of chapter 4.
            const int first = chapter == range.firstChapter ? range.firstVerse : 1;
            const int last = chapter == range.lastChapter ? range.lastVerse : scripture.verseCount(range.book, chapter);
            for (int verse = first; verse <= last; ++verse) {
                const auto line = navigation::verseLine(scripture, range.book, chapter, verse);
                if (!line) continue;
                // A section opens only when a verse is found, so a chapter without any gets no
                // heading. Only the last section is compared: ranges in chapters 3, 3 and 4 of a
                // book give two sections, but 3, 4 and 3 give three.
                if (chapters.empty() || chapters.back().book != range.book || chapters.back().chapter != chapter)
                    chapters.push_back(
                        {range.book, chapter, chapterHeading(scripture.books(), range.book, chapter), {}});
                chapters.back().verses.push_back({verse, oneLine(line->body)});
            }
        }
    }
    return chapters;
}

std::vector<navigation::VerseRange> chapterAround(const text::Scripture& scripture, text::Offset offset) {
    if (scripture.size() == 0) return {};
    const text::CaretReference place = text::referenceAt(scripture, offset);
    if (place.book == 0) return {};
    // On the book's heading or its preface the book's first chapter is what lies ahead.
    const int chapter = place.onHeading || place.inPreface ? 1 : chapterNumber(place.chapter);
    // An unreadable chapter number arrives here as 0 and ends as no range, like a chapter without
    // verses.
    const int verses = chapter > 0 ? scripture.verseCount(place.book, chapter) : 0;
    if (verses == 0) return {};
    return {{place.book, chapter, 1, chapter, verses}};
}

std::vector<navigation::VerseRange> versesOfHits(const text::Scripture& scripture,
                                                 const std::vector<text::Offset>& hits, int length) {
    std::vector<navigation::VerseRange> verses;
    for (const text::Offset hit : hits) {
        // At least one character is covered: a hit at 500 with length 0 looks up 500 to 501.
        const auto range = navigation::selectedVerses(scripture, hit, hit + std::max(length, 1));
        if (!range) continue;
        // Hits come in text order: a verse already listed is the last one listed.
        if (!verses.empty() && sameVerses(verses.back(), *range)) continue;
        verses.push_back(*range);
    }
    return verses;
}

}  // namespace lexaro::print

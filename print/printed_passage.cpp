#include "print/printed_passage.h"

#include <algorithm>
#include <charconv>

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

std::vector<PrintedChapter> printedChapters(const text::BibleText& text, const text::BookTable& books,
                                            const std::vector<navigation::VerseRange>& ranges) {
    std::vector<PrintedChapter> chapters;
    for (const auto& range : ranges) {
        if (range.book < 1 || range.book > books.count()) continue;
        for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
            for (const text::TextVerse& verse : text.chapter(range.book, chapter)) {
                const int number = verse.address.verse;
                if (chapter == range.firstChapter && number < range.firstVerse) continue;
                if (chapter == range.lastChapter && number > range.lastVerse) break;
                if (!verse.own) continue;
                if (chapters.empty() || chapters.back().book != range.book || chapters.back().chapter != chapter)
                    chapters.push_back({range.book, chapter, chapterHeading(books, range.book, chapter), {}});
                chapters.back().verses.push_back({number, oneLine(cp1251::fromUtf8(verse.text))});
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

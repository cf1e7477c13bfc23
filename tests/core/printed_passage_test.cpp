// What a printed page holds of a passage: chapters under their headings, the verses with numbers.
#include "print/printed_passage.h"

#include <gtest/gtest.h>

#include "tests/support/program_data.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace {

namespace cp1251 = lexaro::cp1251;
using lexaro::navigation::VerseRange;
using lexaro::print::PrintedChapter;

const lexaro::text::Scripture& bible() { return lexaro::text::Scripture::bible(); }

// The book table is searched in CP1251, so the UTF-8 literal is converted first. The result is the
// book's number.
int bookOf(const char* abbreviation) { return bible().books().bookOfAbbreviation(cp1251::fromUtf8(abbreviation)); }

// Each chapter as "heading: first verse number..last verse number (count)".
std::vector<std::string> outline(const std::vector<PrintedChapter>& chapters) {
    std::vector<std::string> lines;
    for (const auto& chapter : chapters) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on + with short literals.
        std::string line = cp1251::toUtf8(chapter.heading);
        // The numbers follow the colon one by one, as in "глава 3: 16 17 18", so a missing,
        // doubled or misplaced verse shows in the comparison. A chapter without verses would end
        // at the colon.
        line.append(":");
        for (const auto& verse : chapter.verses) line.append(" ").append(std::to_string(verse.number));
        lines.push_back(line);
    }
    return lines;
}

TEST(PrintedPassage, HeadingsNameTheBookAndTheChapterOrPsalm) {
    struct Case {
        const char* book;
        int chapter;
        const char* heading;
    };
    // The heading takes the book's full title, not the abbreviation it was found by, and says
    // "псалом" for the Psalms where other books have "глава".
    for (const auto& [book, chapter, heading] :
         {Case{"Ин.", 3, "Евангелие от Иоанна, глава 3"}, Case{"Пс.", 151, "Псалтырь, псалом 151"},
          Case{"Быт.", 1, "Бытие, глава 1"}})
        EXPECT_EQ(cp1251::toUtf8(lexaro::print::chapterHeading(bible().books(), bookOf(book), chapter)), heading);
}

TEST(PrintedPassage, RangesAreCutIntoChaptersInTheirOrder) {
    const int john = bookOf("Ин.");
    struct Case {
        std::vector<VerseRange> ranges;
        std::vector<std::string> outline;
    };
    // A range is the book, then first chapter and verse, then last chapter and verse. John 3 has
    // 36 verses, so 3:35-4:2 gives 35 and 36 under one heading, 1 and 2 under the next.
    const std::vector<Case> cases = {
        {{{john, 3, 16, 3, 18}}, {"Евангелие от Иоанна, глава 3: 16 17 18"}},
        {{{john, 3, 35, 4, 2}}, {"Евангелие от Иоанна, глава 3: 35 36", "Евангелие от Иоанна, глава 4: 1 2"}},
        // Search results: verses apart in one chapter share its section.
        {{{john, 3, 3, 3, 3}, {john, 3, 16, 3, 16}, {john, 4, 24, 4, 24}},
         {"Евангелие от Иоанна, глава 3: 3 16", "Евангелие от Иоанна, глава 4: 24"}},
        // Verses the text lacks are left out, a book that is not there too.
        {{{john, 3, 35, 3, 40}, {0, 1, 1, 1, 1}}, {"Евангелие от Иоанна, глава 3: 35 36"}},
        {{}, {}},
    };
    for (const auto& [ranges, expected] : cases)
        EXPECT_EQ(outline(lexaro::print::printedChapters(lexaro::testing::bibleData().synodalText(), bible().books(),
                                                         ranges)),
                  expected);
}

TEST(PrintedPassage, VersesCarryTheirBodiesOnly) {
    const int genesis = bookOf("Быт.");
    const auto chapters = lexaro::print::printedChapters(lexaro::testing::bibleData().synodalText(), bible().books(),
                                                         {{genesis, 5, 3, 5, 3}});
    // The sizes are asserted, not just expected, because the lines below index the first chapter
    // and its first verse.
    ASSERT_EQ(chapters.size(), 1U);
    ASSERT_EQ(chapters[0].verses.size(), 1U);
    // The verse number 3 is not part of the body; the bracketed 230 is, since it belongs to the
    // text of the verse, like the other words in brackets.
    EXPECT_EQ(cp1251::toUtf8(chapters[0].verses[0].body),
              "Адам жил сто тридцать [230] лет и родил [сына] по подобию своему [и] по образу своему, и нарек ему имя: "
              "Сиф.");
}

TEST(PrintedPassage, TheChapterAroundACaretIsTheWholeChapter) {
    const int john = bookOf("Ин.");
    const auto verse16 = bible().offsetsOf({john, 3, 16});
    // The offsets come back empty for a verse that is not there, so this must hold before the
    // caret is read.
    ASSERT_TRUE(verse16);
    // The caret stands in the middle of the chapter, at verse 16, yet the range must run from
    // verse 1 to 36: the caret only picks the chapter and does not mark where printing starts.
    const auto chapter = lexaro::print::chapterAround(bible(), verse16->caret);
    ASSERT_EQ(chapter.size(), 1U);
    EXPECT_EQ(chapter[0].book, john);
    EXPECT_EQ(chapter[0].firstChapter, 3);
    EXPECT_EQ(chapter[0].lastChapter, 3);
    EXPECT_EQ(chapter[0].firstVerse, 1);
    EXPECT_EQ(chapter[0].lastVerse, 36);
    // On a book's heading the chapter ahead is its first.
    const auto opening = lexaro::print::chapterAround(bible(), bible().books().start(john));
    ASSERT_EQ(opening.size(), 1U);
    EXPECT_EQ(opening[0].firstChapter, 1);
    EXPECT_EQ(opening[0].lastVerse, 51);
}

TEST(PrintedPassage, HitsInOneVerseNameItOnce) {
    const int john = bookOf("Ин.");
    // Reads the caret without a check, so it may only be called with verses that John has.
    const auto at = [&](int chapter, int verse) { return bible().offsetsOf({john, chapter, verse})->caret; };
    // Four hits give three verses: the second lies 20 bytes into 3:16 and falls together with the
    // first. The verses keep the order of the hits, and each becomes a range of its own, even the
    // neighbours 3:16 and 3:17.
    const auto verses = lexaro::print::versesOfHits(bible(), {at(3, 16), at(3, 16) + 20, at(3, 17), at(4, 2)}, 3);
    ASSERT_EQ(verses.size(), 3U);
    EXPECT_EQ(verses[0].firstVerse, 16);
    EXPECT_EQ(verses[1].firstVerse, 17);
    EXPECT_EQ(verses[2].firstChapter, 4);
    EXPECT_EQ(verses[2].lastVerse, 2);
}

}  // namespace

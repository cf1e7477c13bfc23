// Verse addresses and text offsets, both ways: every verse line of the text has an address that
// leads back to it, every address the verse counts name leads to its line, and the irregular places
// (Sirach's preface, the last psalm under its inner heading, headings and markers) keep their rules.

#include <string>

#include <gtest/gtest.h>

#include "tests/support/fixture_text.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace {

using lexaro::text::isVerse;
using lexaro::text::Scripture;
using lexaro::text::VerseAddress;

// The number and text of a verse line as written: "TAB 16 TAB Ибо так…".
int writtenNumber(const Scripture& scripture, int line) {
    return std::stoi(std::string(scripture.lineText(line).substr(1)));
}

TEST(VerseAddresses, EveryVerseLineAndItsAddressLeadToEachOther) {
    const Scripture& bible = Scripture::bible();
    int verses = 0;
    for (int line = 0; line < bible.lineCount(); ++line) {
        const auto address = bible.addressOfLine(line);
        ASSERT_EQ(address.has_value(), isVerse(bible.line(line).kind)) << line;
        if (!address) continue;
        ++verses;
        ASSERT_EQ(address->book, bible.books().bookOfOffset(bible.line(line).start)) << line;
        ASSERT_EQ(address->verse, writtenNumber(bible, line)) << line;
        const auto offsets = bible.offsetsOf(*address);
        ASSERT_TRUE(offsets) << line;
        ASSERT_EQ(offsets->line, line);
        ASSERT_EQ(offsets->verse, bible.line(line).start);
        ASSERT_EQ(bible.text()[offsets->verse], '\t');
        ASSERT_EQ(bible.text()[offsets->caret - 1], '\t');
        ASSERT_EQ(bible.addressAt(offsets->caret), address);
        ASSERT_EQ(bible.addressAt(bible.lineEnd(line) - 1), address);
    }
    EXPECT_GT(verses, 37000);
}

TEST(VerseAddresses, EveryCountedVerseHasItsLineAndNoneBeyond) {
    const Scripture& bible = Scripture::bible();
    for (int book = 1; book <= bible.books().count(); ++book)
        for (int chapter = 1; chapter <= bible.books().book(book).chapters; ++chapter) {
            const int count = bible.verseCount(book, chapter);
            ASSERT_GT(count, 0) << book << ' ' << chapter;
            for (int verse = 1; verse <= count; ++verse) {
                const auto offsets = bible.offsetsOf({book, chapter, verse});
                ASSERT_TRUE(offsets) << book << ' ' << chapter << ':' << verse;
                EXPECT_EQ(bible.addressOfLine(offsets->line), (VerseAddress{book, chapter, verse}));
            }
            // Bounded by its chapter: one past the last verse is no verse of the next chapter.
            EXPECT_FALSE(bible.offsetsOf({book, chapter, count + 1})) << book << ' ' << chapter;
        }
}

TEST(VerseAddresses, TheIrregularPlacesOfTheText) {
    const Scripture& bible = Scripture::bible();
    const int sirach = lexaro::text::kSirachBook;
    const int psalms = lexaro::text::kPsalmsBook;
    // Sirach's preface: chapter 0, its line the "Предисловие:" one, before chapter 1.
    const auto preface = bible.offsetsOf({sirach, 0, 1});
    ASSERT_TRUE(preface);
    EXPECT_EQ(lexaro::cp1251::toUtf8(bible.lineText(bible.lineOf(preface->chapter))), "Предисловие:");
    EXPECT_LT(preface->line, bible.chapterLine(sirach, 1));
    EXPECT_EQ(bible.addressAt(preface->caret), (VerseAddress{sirach, 0, 1}));
    // No other book has a preface.
    EXPECT_EQ(bible.chapterLine(1, 0), -1);
    EXPECT_FALSE(bible.offsetsOf({1, 0, 1}));
    // Psalm 151 opens with the inner heading, which is its chapter line, not a verse.
    const int inner = bible.chapterLine(psalms, 151);
    ASSERT_GE(inner, 0);
    EXPECT_EQ(bible.line(inner).kind, lexaro::text::LineKind::Heading);
    EXPECT_EQ(bible.offsetsOf({psalms, 151, 1})->chapter, bible.line(inner).start);
    EXPECT_EQ(bible.offsetsOf({psalms, 151, 7})->line, inner + 7);
    EXPECT_FALSE(bible.offsetsOf({psalms, 151, 8}));
    EXPECT_FALSE(bible.offsetsOf({psalms, 152, 1}));
    EXPECT_FALSE(bible.addressOfLine(inner));
    // The chapter's offset is the "." of its marker ("Гл.3", "Пс.50").
    const int johnsGospel = bible.books().bookOfAbbreviation(lexaro::cp1251::fromUtf8("Ин."));
    const auto john = bible.offsetsOf({johnsGospel, 3, 16});
    ASSERT_TRUE(john);
    EXPECT_EQ(bible.text().substr(john->chapter, 2), ".3");
    EXPECT_EQ(lexaro::cp1251::toUtf8(bible.text().substr(john->caret, 16)), "Ибо так возлюбил");
    // Headings, markers and the empty lines have no address; nonsense addresses no offsets.
    EXPECT_FALSE(bible.addressAt(0));
    EXPECT_FALSE(bible.addressOfLine(1));  // "Гл.1"
    EXPECT_FALSE(bible.addressOfLine(-1));
    EXPECT_FALSE(bible.addressOfLine(bible.lineCount()));
    for (const VerseAddress& nowhere : {VerseAddress{0, 1, 1}, VerseAddress{78, 1, 1}, VerseAddress{1, 51, 1},
                                        VerseAddress{1, 1, 0}, VerseAddress{1, -1, 1}, VerseAddress{1, 1, -3}})
        EXPECT_FALSE(bible.offsetsOf(nowhere)) << nowhere.book << ' ' << nowhere.chapter << ':' << nowhere.verse;
}

// The small fixture: both verse forms, the psalm under an inner heading, a preface.
TEST(VerseAddresses, TheFixturesLinesAndTheirAddresses) {
    const lexaro::testing::FixtureScripture fixture(lexaro::testing::joinLines(lexaro::testing::fixtureLines()));
    const Scripture& text = fixture.scripture;
    struct Case {
        int line;  // 0-based
        VerseAddress address;
    };
    for (const Case& each : {Case{2, {1, 1, 1}}, Case{3, {1, 1, 2}}, Case{5, {1, 2, 1}}, Case{6, {1, 2, 2}},
                             Case{10, {2, 1, 1}}, Case{13, {2, 2, 2}}, Case{15, {2, 3, 1}}, Case{16, {2, 3, 2}},
                             Case{20, {3, 0, 1}}, Case{21, {3, 0, 2}}, Case{23, {3, 1, 1}}, Case{24, {3, 1, 2}}}) {
        EXPECT_EQ(text.addressOfLine(each.line), each.address) << each.line;
        const auto offsets = text.offsetsOf(each.address);
        ASSERT_TRUE(offsets) << each.line;
        EXPECT_EQ(offsets->line, each.line);
    }
    for (const int notAVerse : {0, 1, 4, 7, 8, 9, 14, 17, 18, 19, 22})
        EXPECT_FALSE(text.addressOfLine(notAVerse)) << notAVerse;
    EXPECT_EQ(text.chapterLine(2, 3), 14);
    EXPECT_EQ(text.chapterLine(3, 0), 19);
    EXPECT_FALSE(text.offsetsOf({1, 1, 3}));
}

}  // namespace

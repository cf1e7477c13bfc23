#include <gtest/gtest.h>

#include "goto/chapter_step.h"
#include "goto/goto_tables.h"
#include "text/cp1251.h"
#include "text/reference.h"
#include "text/scripture.h"

namespace lexaro::go {
namespace {

using text::Scripture;

TEST(GotoTables, OfferTheBooksByTheirOwnNamesWithTheirChapters) {
    const GotoTables tables(Scripture::bible());
    ASSERT_EQ(tables.bookCount(), 77);
    EXPECT_EQ(cp1251::toUtf8(tables.names()[0]), "Бытие");
    EXPECT_EQ(cp1251::toUtf8(tables.names()[5]), "Иисус Навин");
    EXPECT_EQ(cp1251::toUtf8(tables.names()[16]), "2-я Ездры*");
    EXPECT_EQ(cp1251::toUtf8(tables.names()[76]), "Откровение");
    int chapters = 0;
    for (int book = 1; book <= 77; ++book) chapters += tables.chapters(book);
    EXPECT_EQ(chapters, 1361);
    EXPECT_EQ(tables.chapters(22), 151);  // the last psalm stands under the inner heading
    EXPECT_EQ(tables.verses(22, 151), 7);
    EXPECT_EQ(tables.verses(22, 118), 176);
    EXPECT_EQ(tables.verses(1, 1), 31);
    // Counted in the text: Jonah 1 has 16 verses here, so 1:17 is not offered.
    EXPECT_EQ(tables.verses(39, 1), 16);
    EXPECT_EQ(tables.verses(0, 1), 0);
    EXPECT_EQ(tables.verses(1, 51), 0);
}

// Every verse the dialog offers is found at exactly its own line, under its own chapter's opening.
TEST(VerseAddress, EveryOfferedVerseLandsOnItsOwnLine) {
    const Scripture& bible = Scripture::bible();
    const GotoTables tables(bible);
    int checked = 0;
    for (int book = 1; book <= tables.bookCount(); ++book) {
        for (int chapter = 1; chapter <= tables.chapters(book); ++chapter) {
            const auto hitsOfVerse1 = bible.offsetsOf({book, chapter, 1});
            ASSERT_TRUE(hitsOfVerse1);
            const int markerLine = bible.lineOf(hitsOfVerse1->chapter);
            ASSERT_TRUE(text::opensChapter(bible.line(markerLine))) << book << ' ' << chapter;
            ASSERT_EQ(bible.line(markerLine).number, chapter) << book << ' ' << chapter;
            ASSERT_EQ(bible.books().bookOfOffset(hitsOfVerse1->chapter), book);
            for (int verse = 1; verse <= tables.verses(book, chapter); ++verse) {
                const auto hits = bible.offsetsOf({book, chapter, verse});
                ASSERT_TRUE(hits);
                const int line = bible.lineOf(hits->verse);
                ASSERT_EQ(bible.line(line).start, hits->verse) << book << ' ' << chapter << ':' << verse;
                ASSERT_TRUE(text::isVerse(bible.line(line).kind));
                ASSERT_EQ(bible.line(line).number, verse);
                ASSERT_EQ(bible.chapterLineAtOrAbove(line), markerLine) << book << ' ' << chapter << ':' << verse;
                ++checked;
            }
        }
    }
    EXPECT_GT(checked, 37000);
}

TEST(VerseAddress, ChapterOneIsItsOwnHeadingNotTenOrEleven) {
    const Scripture& bible = Scripture::bible();
    const auto hits = bible.offsetsOf({1, 1, 1});
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->chapter, bible.line(1).start + 2);  // "Гл.1": the "." after two letters
    EXPECT_EQ(hits->verse, bible.line(2).start);
}

TEST(VerseAddress, AnAddressThatLeadsNowhereGivesNothing) {
    const auto& bible = Scripture::bible();
    EXPECT_FALSE(bible.offsetsOf({30, 51, 1}));  // no chapter 51 in the book
    EXPECT_FALSE(bible.offsetsOf({1, 1, 999}));
    EXPECT_FALSE(bible.offsetsOf({0, 1, 1}));
    EXPECT_FALSE(bible.offsetsOf({bible.books().count() + 1, 1, 1}));
    for (const int notAChapter : {-1, 0, 51, 1000}) EXPECT_FALSE(bible.offsetsOf({1, notAChapter, 1})) << notAChapter;
    EXPECT_TRUE(bible.offsetsOf({1, 1, 1}));
}

// No "Пс.151" stands in the text: the psalm is found at the inner heading that opens it.
TEST(VerseAddress, Psalm151IsFoundUnderTheInnerHeading) {
    const auto& bible = Scripture::bible();
    const auto hits = bible.offsetsOf({text::kPsalmsBook, 151, 1});
    ASSERT_TRUE(hits);
    const int heading = bible.lineOf(hits->chapter);
    EXPECT_EQ(bible.line(heading).kind, text::LineKind::Heading);
    EXPECT_EQ(hits->chapter, bible.line(heading).start);
    EXPECT_EQ(hits->verse, bible.line(heading + 1).start);
    EXPECT_TRUE(bible.text().substr(hits->verse).starts_with(cp1251::fromUtf8("\t1\tЯ был меньший")));
}

text::Reference at(const char* book, const char* chapter) {
    return {cp1251::fromUtf8(book), cp1251::fromUtf8(chapter), "5"};
}

struct StepCase {
    const char* book;
    const char* chapter;
    int nextBook, nextChapter;  // 0: nothing
    int prevBook, prevChapter;
};

TEST(ChapterStep, CrossesBookEndsAndStopsAtTheEndsOfTheBible) {
    const auto& books = Scripture::bible().books();
    const StepCase cases[] = {
        {"Быт.", "1  ", 1, 2, 0, 0},       // Genesis 1: previous does nothing
        {"Быт.", "1", 1, 2, 0, 0},         // "1" as set on a heading
        {"Исх.", "1  ", 2, 2, 1, 50},      // Exodus 1: previous is Genesis 50
        {"Мф.", "1  ", 51, 2, 50, 16},     // Matthew 1: previous is the last chapter of book 50
        {"Мал.", "4  ", 47, 1, 46, 3},     // Malachi 4: next is book 47
        {"Авд.", "1  ", 39, 1, 37, 9},     // one chapter: both cross
        {"Пс.", "150", 22, 151, 22, 149},  // the psalm under the inner heading comes next
        {"Пс.", "151", 23, 1, 22, 150},
        {"Притч.", "1  ", 23, 2, 22, 151},
        {"Откр.", "22 ", 0, 0, 77, 21},  // Revelation 22: next does nothing
        {"Сир.", "", 27, 2, 26, 19},     // an empty chapter counts as 1
        {"Нет.", "5  ", 0, 0, 0, 0},     // no such abbreviation
        {"", "", 0, 0, 0, 0},            // before anything was shown
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.book) + " " + c.chapter);
        const auto next = nextChapter(at(c.book, c.chapter), books);
        const auto previous = previousChapter(at(c.book, c.chapter), books);
        EXPECT_EQ(next.has_value(), c.nextBook != 0);
        if (next) {
            EXPECT_EQ((std::pair{next->book, next->chapter}), (std::pair{c.nextBook, c.nextChapter}));
        }
        EXPECT_EQ(previous.has_value(), c.prevBook != 0);
        if (previous) {
            EXPECT_EQ((std::pair{previous->book, previous->chapter}), (std::pair{c.prevBook, c.prevChapter}));
        }
    }
}

// Sirach's heading, its preface line and its preface verses stand before its chapter 1: the next
// chapter from there is chapter 1, the previous one the last chapter of the book before.
TEST(ChapterStep, FromThePrefaceOfSirachNextIsItsFirstChapter) {
    const Scripture& bible = Scripture::bible();
    const int heading = bible.lineOf(bible.books().start(text::kSirachBook));
    int places = 0;
    for (int line = heading; !text::opensChapter(bible.line(line)); ++line, ++places) {
        SCOPED_TRACE(line - heading);
        text::ReferenceState place;
        place.show(text::referenceAt(bible, bible.line(line).start + 4), bible.books());
        const auto next = nextChapter(place.current(), bible.books());
        ASSERT_TRUE(next);
        EXPECT_EQ((std::pair{next->book, next->chapter}), (std::pair{text::kSirachBook, 1}));
        const auto previous = previousChapter(place.current(), bible.books());
        ASSERT_TRUE(previous);
        EXPECT_EQ((std::pair{previous->book, previous->chapter}), (std::pair{text::kSirachBook - 1, 19}));
    }
    EXPECT_EQ(places, 7);  // the heading, "Предисловие:" and five verses

    // A book without a preface keeps counting its heading as chapter 1.
    text::ReferenceState genesis;
    genesis.show(text::referenceAt(bible, 0), bible.books());
    const auto next = nextChapter(genesis.current(), bible.books());
    ASSERT_TRUE(next);
    EXPECT_EQ((std::pair{next->book, next->chapter}), (std::pair{1, 2}));
}

}  // namespace
}  // namespace lexaro::go

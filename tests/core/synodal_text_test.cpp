// The reader's own text read through the text interface: every verse of the Bible in order, its
// text the verse line's own, converted once from cp1251 and back without loss, and the irregular
// places (Sirach's preface, the last psalm under its inner heading) without their headings.

#include "text/synodal_text.h"

#include <string>

#include <gtest/gtest.h>

#include "navigation/verse_line.h"
#include "tests/support/fixture_text.h"
#include "text/cp1251.h"

namespace {

using lexaro::text::Scripture;
using lexaro::text::SynodalText;
using lexaro::text::TextVerse;
using lexaro::text::VerseAddress;

const Scripture& bible() { return Scripture::bible(); }

TEST(SynodalText, NamesItself) {
    const SynodalText text(bible());
    EXPECT_EQ(text.info().name, "Синодальный");
    EXPECT_EQ(text.info().language, "ru");
    EXPECT_EQ(text.info().versification, "Synodal");
    EXPECT_FALSE(text.info().description.empty());
    EXPECT_FALSE(text.info().licence.empty());
    EXPECT_FALSE(text.info().rightToLeft);
}

// Every verse line of the text, once each, in text order, through the chapters of every book.
TEST(SynodalText, EveryVerseOfTheTextRoundTrips) {
    const SynodalText text(bible());
    const auto books = text.books();
    ASSERT_EQ(books.size(), static_cast<std::size_t>(bible().books().count()));
    int line = 0;
    int verses = 0;
    auto nextVerseLine = [&] {
        while (line < bible().lineCount() && !bible().addressOfLine(line)) ++line;
        return line++;
    };
    for (const int book : books)
        for (int chapter = 0; chapter <= bible().books().book(book).chapters; ++chapter) {
            const std::vector<TextVerse> shown = text.chapter(book, chapter);
            if (chapter > 0) {
                ASSERT_EQ(shown.size(), static_cast<std::size_t>(bible().verseCount(book, chapter)));
            }
            for (std::size_t each = 0; each < shown.size(); ++each) {
                const TextVerse& verse = shown[each];
                const VerseAddress address{book, chapter, static_cast<int>(each) + 1};
                ASSERT_EQ(verse.address, address);
                ASSERT_TRUE(verse.own);
                ASSERT_EQ(verse.own->first, address);
                ASSERT_EQ(verse.own->last, address);
                const int at = nextVerseLine();
                ASSERT_EQ(bible().addressOfLine(at), address) << at;
                // The line after its number and tab, in UTF-8, and back to the very bytes.
                const std::string_view written = bible().lineText(at);
                const std::string_view body = written.substr(written.find('\t', 1) + 1);
                ASSERT_EQ(verse.text, lexaro::cp1251::toUtf8(body)) << at;
                ASSERT_EQ(lexaro::cp1251::fromUtf8(verse.text), body) << at;
                ASSERT_EQ(text.verse(address).text, verse.text);
                // What citations, printing and the readings copy is that same text.
                const auto copied = lexaro::navigation::verseLine(bible(), text, book, chapter, address.verse);
                ASSERT_TRUE(copied) << at;
                ASSERT_EQ(copied->body, body) << at;
                ++verses;
            }
        }
    EXPECT_EQ(nextVerseLine(), bible().lineCount());  // no verse line left over
    EXPECT_GT(verses, 37000);
}

TEST(SynodalText, TheIrregularPlaces) {
    const SynodalText text(bible());
    const int sirach = lexaro::text::kSirachBook;
    const int psalms = lexaro::text::kPsalmsBook;
    // Sirach's preface is chapter 0, before chapter 1; no other book has one.
    const auto preface = text.chapter(sirach, 0);
    ASSERT_FALSE(preface.empty());
    EXPECT_TRUE(preface.front().text.starts_with("Многое и великое дано нам через закон")) << preface.front().text;
    EXPECT_FALSE(text.verse({sirach, 0, static_cast<int>(preface.size()) + 1}).own);
    EXPECT_TRUE(text.chapter(1, 0).empty());
    // Psalm 151 under its inner heading: seven verses, the heading in none of them.
    const auto last = text.chapter(psalms, 151);
    ASSERT_EQ(last.size(), 7u);
    EXPECT_TRUE(last.front().text.starts_with("Я был меньший между братьями моими")) << last.front().text;
    for (const TextVerse& verse : last) EXPECT_EQ(verse.text.find("Псалом Давида"), std::string::npos);
    EXPECT_TRUE(text.chapter(psalms, 152).empty());
    // The first verse of a chapter carries neither its marker nor the book's heading.
    EXPECT_EQ(text.verse({1, 1, 1}).text, "В начале сотворил Бог небо и землю.");
    const int proverbs = bible().books().bookOfAbbreviation(lexaro::cp1251::fromUtf8("Притч."));
    EXPECT_EQ(text.verse({proverbs, 1, 1}).text, "Притчи Соломона, сына Давидова, царя Израильского,");
    // A verse the text lacks is said to be lacking, never another chapter's.
    for (const VerseAddress& nowhere :
         {VerseAddress{1, 1, 32}, VerseAddress{1, 51, 1}, VerseAddress{0, 1, 1}, VerseAddress{78, 1, 1}}) {
        const TextVerse verse = text.verse(nowhere);
        EXPECT_EQ(verse.address, nowhere);
        EXPECT_FALSE(verse.own);
        EXPECT_TRUE(verse.text.empty());
    }
    EXPECT_TRUE(text.chapter(1, 51).empty());
}

// A fixture's text is read the same way: its books, its preface, its verses.
TEST(SynodalText, OverAFixture) {
    const lexaro::testing::FixtureScripture fixture(lexaro::testing::joinLines(lexaro::testing::fixtureLines()));
    const SynodalText text(fixture.scripture);
    EXPECT_EQ(text.books(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(text.chapter(3, 0).size(), 2u);
    EXPECT_EQ(text.chapter(1, 1).size(), 2u);
    EXPECT_FALSE(text.verse({1, 1, 3}).own);
}

}  // namespace

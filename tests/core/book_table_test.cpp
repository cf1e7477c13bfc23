/*
 * Checks the table of books against the real text: where each book starts, which book an offset
 * falls in, and how titles and abbreviations are looked up. The expectations come from the loaded
 * text and from fixed samples in it. Throughout, 0 is the answer for no book, and books are
 * numbered from 1 to 77.
 */
#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro {
namespace {

using text::Scripture;

TEST(BookTable, StartsAreTheHeadingLinesInBookOrder) {
    const auto& bible = Scripture::bible();
    const auto& books = bible.books();
    // Fatal, because the loop below relies on 77 books.
    ASSERT_EQ(books.count(), 77);
    EXPECT_EQ(books.start(1), 0);
    EXPECT_EQ(books.endEntry(), bible.size());
    // One past the last book gives the end of the text, so a book's extent can be taken as
    // start(n) to start(n + 1).
    EXPECT_EQ(books.start(78), books.endEntry());
    for (int n = 1; n <= 77; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(bible.text().substr(books.start(n)).starts_with("\t\t"));
        if (n > 1) {
            EXPECT_LT(books.start(n - 1), books.start(n));
            EXPECT_EQ(bible.text().substr(books.start(n) - 2, 2), "\r\n");
            EXPECT_EQ(bible.text().substr(books.start(n) - 4, 2), "\r\n");  // one empty line in front
        }
        // Books count from 1 and verseCounts from 0, hence n - 1.
        EXPECT_EQ(static_cast<int>(bible.layout().verseCounts[n - 1].size()), books.book(n).chapters);
    }
}

TEST(BookTable, BookOfAnOffset) {
    const auto& bible = Scripture::bible();
    const auto& books = bible.books();
    EXPECT_EQ(books.bookOfOffset(0), 1);
    EXPECT_EQ(books.bookOfOffset(books.start(2) - 2), 1);  // the empty line in front of Exodus
    EXPECT_EQ(books.bookOfOffset(books.start(2) - 1), 1);
    EXPECT_EQ(books.bookOfOffset(books.start(2)), 2);
    EXPECT_EQ(books.bookOfOffset(books.start(77)), 77);
    EXPECT_EQ(books.bookOfOffset(bible.size() - 1), 77);  // the final LF
    // The end offset lies outside the text, as -1 does.
    EXPECT_EQ(books.bookOfOffset(bible.size()), 0);
    EXPECT_EQ(books.bookOfOffset(-1), 0);
}

TEST(BookTable, TitlesAndAbbreviationsMatchWholeAndExactly) {
    const auto& books = Scripture::bible().books();
    // The table compares cp1251 bytes, so the UTF-8 literals are converted first.
    auto title = [&](const char* utf8) { return books.bookOfTitle(cp1251::fromUtf8(utf8)); };
    auto abbreviation = [&](const char* utf8) { return books.bookOfAbbreviation(cp1251::fromUtf8(utf8)); };

    EXPECT_EQ(title("Бытие"), 1);
    EXPECT_EQ(title("Книга Екклезиаста,или Проповедника"), 24);
    // Differs from the title above by one blank after the comma, which is enough to miss.
    EXPECT_EQ(title("Книга Екклезиаста, или Проповедника"), 0);
    EXPECT_EQ(title("Четвёртая книга Царств"), 12);
    EXPECT_EQ(title("Четвертая книга Царств"), 0);
    EXPECT_EQ(title("бытие"), 0);
    EXPECT_EQ(title("Бытие "), 0);
    EXPECT_EQ(title("Откровение Иоанна Богослова (Апокалипсис)"), 77);

    EXPECT_EQ(abbreviation("Пс."), 22);
    EXPECT_EQ(abbreviation("Посл. Иер."), 31);
    EXPECT_EQ(abbreviation("Иудифь"), 19);
    EXPECT_EQ(abbreviation("Пс"), 0);
    EXPECT_EQ(abbreviation(""), 0);
}

}  // namespace
}  // namespace lexaro

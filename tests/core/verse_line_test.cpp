// A verse found by its address, as the reader shows and copies it.
#include "navigation/verse_line.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/synodal_text.h"

namespace {

namespace cp1251 = lexaro::cp1251;
using lexaro::navigation::verseLine;

TEST(VerseLine, FindsAVerseAsCopyingItNamesIt) {
    const auto& bible = lexaro::text::Scripture::bible();
    const lexaro::text::SynodalText text(bible);
    const int john = bible.books().bookOfAbbreviation(cp1251::fromUtf8("Ин."));
    const auto line = verseLine(bible, text, john, 3, 16);
    ASSERT_TRUE(line);
    EXPECT_EQ(cp1251::toUtf8(line->reference), "Ин.3:16");
    EXPECT_EQ(cp1251::toUtf8(line->body).rfind("Ибо так возлюбил Бог мир", 0), 0u);
    EXPECT_EQ(bible.text().substr(line->caret, line->body.size()), line->body);
    EXPECT_EQ(cp1251::toUtf8(lexaro::navigation::verseLineCopy(*line)).rfind("[Ин.3:16] Ибо так", 0), 0u);
    // A verse past the chapter's last is not taken from the next chapter.
    for (const auto& [chapter, verse] : {std::pair{3, 37}, std::pair{3, 0}, std::pair{22, 1}, std::pair{0, 1}})
        EXPECT_FALSE(verseLine(bible, text, john, chapter, verse)) << chapter << ":" << verse;
    EXPECT_FALSE(verseLine(bible, text, 0, 1, 1));
    EXPECT_FALSE(verseLine(bible, text, 78, 1, 1));
}

}  // namespace

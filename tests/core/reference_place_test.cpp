// Where a typed reference leads: the verses' offsets, or the chapter or verse that is missing.
#include "navigation/reference_place.h"

#include <gtest/gtest.h>

#include "text/scripture.h"

namespace lexaro::navigation {
namespace {

const text::Scripture& bible() { return text::Scripture::bible(); }

// Parsing comes before locating, and only parsing must succeed here: a chapter or verse that does
// not exist still reads as a sound reference, and locateReference reports it. A failed parse is
// recorded, but the test goes on.
ReferencePlace placeOf(const char* typed) {
    const auto reference = text::readTypedReference(bible().books(), typed);
    EXPECT_TRUE(reference.ok()) << typed;
    return locateReference(bible(), reference);
}

text::Offset caretOf(int book, int chapter, int verse) { return bible().offsetsOf({book, chapter, verse})->caret; }
// The end of the line on which the verse begins, that is the offset of its CR, so a selection up
// to here leaves out the line break.
text::Offset endOfVerse(int book, int chapter, int verse) {
    return bible().lineEnd(bible().lineOf(caretOf(book, chapter, verse)));
}

TEST(ReferencePlace, LeadsToTheVersesItNames) {
    struct Case {
        const char* typed;
        VerseRange range;
        // With a single verse both offsets are equal and nothing is selected; a written range
        // selects from its first verse to the end of its last. A chapter alone leads to its verse
        // 1. A book alone has the range 1:1, but its caret goes to the book's start, where the
        // heading stands.
        text::Offset caret, selectionEnd;
    } cases[] = {
        {"Ин 3:16", {54, 3, 16, 3, 16}, caretOf(54, 3, 16), caretOf(54, 3, 16)},
        {"Ин 3:16-18", {54, 3, 16, 3, 18}, caretOf(54, 3, 16), endOfVerse(54, 3, 18)},
        {"Ин.3:36-4:2", {54, 3, 36, 4, 2}, caretOf(54, 3, 36), endOfVerse(54, 4, 2)},
        {"Ин 3", {54, 3, 1, 3, 1}, caretOf(54, 3, 1), caretOf(54, 3, 1)},
        {"Пс 151:1", {22, 151, 1, 151, 1}, caretOf(22, 151, 1), caretOf(22, 151, 1)},
        {"Быт", {1, 1, 1, 1, 1}, bible().books().start(1), bible().books().start(1)},
    };
    for (const Case& c : cases) {
        const ReferencePlace place = placeOf(c.typed);
        ASSERT_TRUE(place.ok()) << c.typed;
        EXPECT_EQ(place.range.book, c.range.book) << c.typed;
        EXPECT_EQ(place.range.firstChapter, c.range.firstChapter) << c.typed;
        EXPECT_EQ(place.range.firstVerse, c.range.firstVerse) << c.typed;
        EXPECT_EQ(place.range.lastChapter, c.range.lastChapter) << c.typed;
        EXPECT_EQ(place.range.lastVerse, c.range.lastVerse) << c.typed;
        EXPECT_EQ(place.caret, c.caret) << c.typed;
        EXPECT_EQ(place.selectionEnd, c.selectionEnd) << c.typed;
    }
}

TEST(ReferencePlace, NamesWhatIsMissing) {
    struct Case {
        const char* typed;
        PlaceProblem problem;
        // The chapter is filled in only for a missing verse: in "Ин 3:36-4:99" it is 4, the
        // chapter of the range's end. A missing number of 0 does not mean that nothing is missing,
        // since "Ин 0" gives it too; the problem tells the cases apart. A number too big for an
        // int, such as 99999999999, is reported as 1'000'000.
        int missing, chapter;
    } cases[] = {
        {"Ин 22:1", PlaceProblem::NoChapter, 22, 0},    {"Ин 0", PlaceProblem::NoChapter, 0, 0},
        {"Ин 3:99", PlaceProblem::NoVerse, 99, 3},      {"Ин 3:0", PlaceProblem::NoVerse, 0, 3},
        {"Ин 3:36-4:99", PlaceProblem::NoVerse, 99, 4}, {"Ин 99999999999:1", PlaceProblem::NoChapter, 1'000'000, 0},
        {"Ин 3:18-16", PlaceProblem::Reversed, 0, 0},   {"Ин 4:1-3:2", PlaceProblem::Reversed, 0, 0},
        {"Пс 152", PlaceProblem::NoChapter, 152, 0},
    };
    for (const Case& c : cases) {
        const ReferencePlace place = placeOf(c.typed);
        EXPECT_EQ(place.problem, c.problem) << c.typed;
        EXPECT_EQ(place.missingNumber, c.missing) << c.typed;
        EXPECT_EQ(place.chapterOfVerse, c.chapter) << c.typed;
    }
}

}  // namespace
}  // namespace lexaro::navigation

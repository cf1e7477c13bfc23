// A passage copied as one citation with its reference, in each form the reader offers.
#include "navigation/citation.h"

#include <gtest/gtest.h>

#include "navigation/verse_line.h"
#include "text/cp1251.h"
#include "text/synodal_text.h"

namespace {

namespace cp1251 = lexaro::cp1251;
using lexaro::navigation::citation;
using lexaro::navigation::CitationFormat;
using lexaro::navigation::VerseRange;
using Reference = CitationFormat::Reference;

// Expected verses, held in UTF-8 and compared whole with what cite returns, so their punctuation
// must match the reader's text character for character.
const std::string kJohn3v16 =
    "Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного, дабы всякий верующий в "
    "Него, не погиб, но имел жизнь вечную.";
const std::string kJohn3v17 =
    "Ибо не послал Бог Сына Своего в мир, чтобы судить мир, но чтобы мир спасен был чрез Него.";
const std::string kJohn3v18 =
    "Верующий в Него не судится, а неверующий уже осужден, потому что не уверовал во имя "
    "Единородного Сына Божия.";
// The last verse of chapter 3. With 4:1 and 4:2 it makes the range that crosses a chapter
// boundary, and 3:37 serves below as a verse that is not there.
const std::string kJohn3v36 =
    "Верующий в Сына имеет жизнь вечную, а не верующий в Сына не увидит жизни, но гнев Божий "
    "пребывает на нем.";
const std::string kJohn4v1 =
    "Когда же узнал Иисус о дошедшем до фарисеев слухе, что Он более приобретает учеников и "
    "крестит, нежели Иоанн, —";
const std::string kJohn4v2 = "хотя Сам Иисус не крестил, а ученики Его, —";
const std::string kGenesis5v3 =
    "Адам жил сто тридцать [230] лет и родил [сына] по подобию своему [и] по образу своему, "
    "и нарек ему имя: Сиф.";

// The reader's own text, which citations read their verses from.
const lexaro::text::SynodalText& synodal() {
    static const lexaro::text::SynodalText text(lexaro::text::Scripture::bible());
    return text;
}

// The abbreviation is given in UTF-8 and looked up in CP1251, with its full stop where the book
// has one: "Ин." but "Иов".
int bookOf(const char* abbreviation) {
    return lexaro::text::Scripture::bible().books().bookOfAbbreviation(cp1251::fromUtf8(abbreviation));
}

// Runs citation on the reader's text and turns the result into UTF-8 to match the literals here. A
// refused range stays an empty optional, so a test can tell it from an empty citation.
std::optional<std::string> cite(VerseRange range, CitationFormat format) {
    const auto cited = citation(lexaro::text::Scripture::bible(), synodal(), range, format);
    if (!cited) return std::nullopt;
    return cp1251::toUtf8(*cited);
}

// format takes, in order, the place of the reference, whether verses are numbered and whether they
// run on in one paragraph; what a case leaves out keeps its default.
struct Case {
    const char* name;
    VerseRange range;
    CitationFormat format;
    std::string expected;
};

// The two places of the reference differ in more than position. Before the verses it has square
// brackets, no blank after "Ин." and a hyphen in a range; after them it has round brackets, a
// blank and an en dash. Where verses are numbered, the first of a new chapter also names the
// chapter: 36, 4:1, 2. With a line for each verse the reference gets its own line too, but a lone
// verse shares its line with it.
TEST(Citation, WritesEachFormOfTheReferenceAndLayout) {
    const int john = bookOf("Ин.");
    const int genesis = bookOf("Быт.");
    const Case cases[] = {
        {"single verse before", {john, 3, 16, 3, 16}, {}, "[Ин.3:16] " + kJohn3v16},
        {"single verse after", {john, 3, 16, 3, 16}, {Reference::After}, kJohn3v16 + " (Ин. 3:16)"},
        {"single verse numbered", {john, 3, 16, 3, 16}, {Reference::Before, true}, "[Ин.3:16] 16 " + kJohn3v16},
        {"range, a line each",
         {john, 3, 16, 3, 18},
         {},
         "[Ин.3:16-18]\n" + kJohn3v16 + "\n" + kJohn3v17 + "\n" + kJohn3v18},
        {"range after, one paragraph, numbered",
         {john, 3, 16, 3, 18},
         {Reference::After, true, true},
         "16 " + kJohn3v16 + " 17 " + kJohn3v17 + " 18 " + kJohn3v18 + " (Ин. 3:16–18)"},
        {"across chapters before",
         {john, 3, 36, 4, 2},
         {Reference::Before, true, true},
         "[Ин.3:36-4:2] 36 " + kJohn3v36 + " 4:1 " + kJohn4v1 + " 2 " + kJohn4v2},
        {"across chapters after, a line each",
         {john, 3, 36, 4, 2},
         {Reference::After},
         kJohn3v36 + "\n" + kJohn4v1 + "\n" + kJohn4v2 + "\n(Ин. 3:36–4:2)"},
        // Brackets belonging to the text stay as they are and are not taken for a reference.
        {"a verse with [230]", {genesis, 5, 3, 5, 3}, {Reference::After}, kGenesis5v3 + " (Быт. 5:3)"},
    };
    // EXPECT lets the remaining cases run after a failure, and the name tells which one failed. An
    // empty optional equals no string, so a refusal fails as well.
    for (const auto& test : cases) EXPECT_EQ(cite(test.range, test.format), test.expected) << test.name;
}

// "Иов" has the blank in both forms, while "Ин." has it only in the reference after the verses;
// the last case guards that difference.
TEST(Citation, ABookWithoutAFullStopIsSetOffFromItsNumbersByABlank) {
    const struct {
        const char* abbreviation;
        int chapter, verse;
        const char* copied;  // the verse's reference as copying names it
        const char* after;   // the reference of a citation written after the verses
    } cases[] = {
        {"Иов", 1, 1, "Иов 1:1", "(Иов 1:1)"},       {"Иона", 1, 1, "Иона 1:1", "(Иона 1:1)"},
        {"Наум", 1, 1, "Наум 1:1", "(Наум 1:1)"},    {"Иудифь", 1, 1, "Иудифь 1:1", "(Иудифь 1:1)"},
        {"Иоил", 2, 28, "Иоил 2:28", "(Иоил 2:28)"}, {"Ин.", 3, 16, "Ин.3:16", "(Ин. 3:16)"},
    };
    const auto& bible = lexaro::text::Scripture::bible();
    for (const auto& c : cases) {
        const int book = bookOf(c.abbreviation);
        const auto line = lexaro::navigation::verseLine(bible, synodal(), book, c.chapter, c.verse);
        ASSERT_TRUE(line) << c.abbreviation;
        EXPECT_EQ(cp1251::toUtf8(line->reference), c.copied);
        // Appended: GCC 12 warns falsely (-Wrestrict) on a chain of + with short literals.
        std::string before(1, '[');
        before.append(c.copied).append("] ");
        // Copying a verse line and citing the same verse must open with the same reference.
        EXPECT_TRUE(cp1251::toUtf8(lexaro::navigation::verseLineCopy(*line)).starts_with(before)) << c.abbreviation;
        const VerseRange range{book, c.chapter, c.verse, c.chapter, c.verse};
        EXPECT_TRUE(cite(range, {})->starts_with(before)) << c.abbreviation;
        // The leading blank is part of the check: the reference must be set off from the verse's
        // last word.
        std::string after(1, ' ');
        EXPECT_TRUE(cite(range, {Reference::After})->ends_with(after.append(c.after))) << c.abbreviation;
    }
}

// The psalm lies under a heading inside the book, yet it is addressed and cited as chapter 151 of
// the Psalms.
TEST(Citation, NamesThePsalmUnderTheInnerHeading151) {
    const int psalms = bookOf("Пс.");
    // One paragraph is asked for, so a line break found at the end of the test would come from the
    // text's own structure, not from the layout.
    const auto before = cite({psalms, 151, 1, 151, 2}, {Reference::Before, false, true});
    ASSERT_TRUE(before);
    EXPECT_TRUE(before->starts_with("[Пс.151:1-2] Я был меньший между братьями моими")) << *before;
    const auto after = cite({psalms, 151, 7, 151, 7}, {Reference::After});
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->starts_with("Но я, исторгнув у него меч")) << *after;
    EXPECT_TRUE(after->ends_with(" (Пс. 151:7)")) << *after;
    // Nothing of the heading above the psalm, nor of the line structure, comes along.
    EXPECT_EQ(before->find('\t'), std::string::npos);
    EXPECT_EQ(before->find('\r'), std::string::npos);
    EXPECT_EQ(before->find('\n'), std::string::npos);
}

TEST(Citation, RefusesARangeTheTextDoesNotHave) {
    const int john = bookOf("Ин.");
    // Besides the reversed ranges, each has an end that does not exist: verse 0, chapter 22 after
    // John's last verse 21:25, or books 0 and 78, just outside the reader's 1 to 77.
    const VerseRange missing[] = {
        {john, 3, 18, 3, 16},  // reversed
        {john, 4, 1, 3, 36},   // reversed across chapters
        {john, 3, 36, 3, 37},  // past the chapter's last verse
        {john, 3, 0, 3, 1},   {john, 21, 25, 22, 1}, {0, 1, 1, 1, 1}, {78, 1, 1, 1, 1},
    };
    for (const auto& range : missing)
        EXPECT_FALSE(cite(range, {})) << range.firstChapter << ":" << range.firstVerse << "-" << range.lastChapter
                                      << ":" << range.lastVerse;
}

}  // namespace

namespace {

// Selections are given as two offsets into the text, which selectedVerses turns into a range that
// cite accepts.
TEST(Citation, ASelectionNamesTheVersesItTouches) {
    const auto& bible = lexaro::text::Scripture::bible();
    const int john = bookOf("Ин.");
    const int psalms = bookOf("Пс.");
    auto caret = [&](int book, int chapter, int verse) { return bible.offsetsOf({book, chapter, verse})->caret; };
    // An empty range compares false without being dereferenced, so a missing selection fails the
    // expectation.
    auto same = [](const std::optional<VerseRange>& range, VerseRange expected) {
        return range && range->book == expected.book && range->firstChapter == expected.firstChapter &&
               range->firstVerse == expected.firstVerse && range->lastChapter == expected.lastChapter &&
               range->lastVerse == expected.lastVerse;
    };
    using lexaro::navigation::selectedVerses;
    // From inside one verse to inside another; an empty selection is the caret's verse.
    EXPECT_TRUE(same(selectedVerses(bible, caret(john, 3, 16) + 4, caret(john, 3, 18) + 2), {john, 3, 16, 3, 18}));
    EXPECT_TRUE(same(selectedVerses(bible, caret(john, 3, 17), caret(john, 3, 17)), {john, 3, 17, 3, 17}));
    // Over the chapter marker between; the line break after a verse does not bring in the next.
    EXPECT_TRUE(same(selectedVerses(bible, caret(john, 3, 36), caret(john, 4, 2) + 1), {john, 3, 36, 4, 2}));
    // A selection ending at this offset holds the line break after verse 16 and nothing of 17; one
    // character more brings 17 in.
    const auto line17Start = bible.line(bible.lineOf(caret(john, 3, 17))).start;
    EXPECT_TRUE(same(selectedVerses(bible, caret(john, 3, 16), line17Start), {john, 3, 16, 3, 16}));
    EXPECT_TRUE(same(selectedVerses(bible, caret(john, 3, 16), line17Start + 1), {john, 3, 16, 3, 17}));
    // An end at the caret of 151:7 counts verse 7, unlike the end at the start of a line above.
    EXPECT_TRUE(same(selectedVerses(bible, caret(psalms, 151, 1), caret(psalms, 151, 7)), {psalms, 151, 1, 151, 7}));
    // A book's heading alone has no verse.
    EXPECT_FALSE(selectedVerses(bible, 0, 5));
    // The citation of a selection reads as the range it touches.
    const auto range = selectedVerses(bible, caret(john, 3, 36), caret(john, 4, 2) + 1);
    ASSERT_TRUE(range);
    EXPECT_TRUE(cite(*range, {})->starts_with("[Ин.3:36-4:2]\n"));
}

}  // namespace

namespace {

// citationPieces returns the reference apart from the verses, with their order and the character
// that joins them. That joint is a line break when several verses stand on lines of their own, and
// a blank for a lone verse or one paragraph.
TEST(Citation, SetsTheReferenceApartFromTheVerses) {
    const auto& bible = lexaro::text::Scripture::bible();
    const int john = bookOf("Ин.");
    struct PiecesCase {
        VerseRange range;
        CitationFormat format;
        std::string reference;
        bool referenceFirst;
        char joint;
    };
    const PiecesCase cases[] = {
        {{john, 3, 16, 3, 16}, {}, "[Ин.3:16]", true, ' '},
        {{john, 3, 36, 4, 2}, {Reference::After}, "(Ин. 3:36–4:2)", false, '\n'},
        {{john, 3, 16, 3, 18}, {Reference::Before, false, true}, "[Ин.3:16-18]", true, ' '},
    };
    for (const auto& test : cases) {
        const auto pieces = lexaro::navigation::citationPieces(bible, synodal(), test.range, test.format);
        ASSERT_TRUE(pieces);
        EXPECT_EQ(cp1251::toUtf8(pieces->reference), test.reference);
        EXPECT_EQ(pieces->referenceFirst, test.referenceFirst);
        EXPECT_EQ(pieces->joint, test.joint);
        // Put together again, the pieces must give the very text citation returns. Both are in
        // CP1251, so they are compared without conversion.
        EXPECT_EQ(pieces->joined(), citation(bible, synodal(), test.range, test.format));
    }
}

}  // namespace

namespace lexaro::navigation {
namespace {

TEST(FirstWords, AListShowsTheFirstWordsOfAVerse) {
    // \x85 is the ellipsis in CP1251, a single byte. It follows the last word kept, and the blanks
    // at the cut are dropped.
    EXPECT_EQ(firstWords("a b  c d", 2), "a b\x85");
    // The verse has just as many words as asked for, so nothing is cut and no ellipsis follows.
    EXPECT_EQ(firstWords("a b", 2), "a b");
    EXPECT_EQ(firstWords(" a ", 2), "a");
    EXPECT_EQ(firstWords("a b c", 3), "a b c");
    EXPECT_EQ(firstWords("", 2), "");
}

}  // namespace
}  // namespace lexaro::navigation

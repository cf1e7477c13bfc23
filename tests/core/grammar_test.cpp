/*
 * Runs checkScripture over a small fixture text and over the embedded Bible. The fixture is 25
 * lines holding three books, and its rules carry the chapter count of each book. The first test
 * fixes the layout derived from the intact fixture; the ones after it damage one thing at a time
 * and check the message, line and byte offset of the error. The last test checks the real text
 * against the layout the Bible object already holds.
 */
#include "text/grammar.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_text.h"

namespace lexaro {
namespace {

using testing::fixtureLines;
using testing::fixtureRules;
using testing::joinLines;
using text::LineKind;

TEST(Grammar, AcceptsEveryIrregularFormAndDerivesTheLayout) {
    const std::string source = joinLines(fixtureLines());
    const auto result = text::checkScripture(source, fixtureRules());
    // The streamed part is evaluated only when the assertion fails, so front() is not called on an
    // empty error list.
    ASSERT_TRUE(result.ok()) << text::describe(result.errors.front());

    const auto& layout = result.layout;
    EXPECT_EQ(layout.textSize, static_cast<text::Offset>(source.size()));
    ASSERT_EQ(layout.lines.size(), 25u);
    EXPECT_EQ(layout.lines[5].kind, LineKind::VerseSecondForm);
    EXPECT_EQ(layout.lines[14].kind, LineKind::Heading);  // inner heading of the psalms
    EXPECT_EQ(layout.lines[14].number, 3);                // opens the last psalm, which has no marker
    EXPECT_EQ(layout.lines[8].number, 0);                 // a book's heading opens no chapter
    EXPECT_EQ(layout.lines[19].kind, LineKind::Preface);
    EXPECT_EQ(layout.lines[22].kind, LineKind::ChapterMarker);  // "Гл.1  " with trailing blanks
    EXPECT_EQ(layout.lines[22].number, 1);

    // Book starts are the heading lines of the books, then the end entry.
    ASSERT_EQ(layout.bookStarts.size(), 4u);
    EXPECT_EQ(layout.bookStarts[0], 0);
    EXPECT_EQ(layout.bookStarts[1], layout.lines[8].start);
    EXPECT_EQ(layout.bookStarts[2], layout.lines[18].start);
    // The extra entry closes the last book, so book i spans bookStarts[i] to bookStarts[i + 1]
    // without a special case.
    EXPECT_EQ(layout.bookStarts[3], layout.textSize);

    // Preface verses belong to no chapter; the verses after the inner heading are the last psalm's.
    EXPECT_EQ(layout.verseCounts, (std::vector<std::vector<std::uint16_t>>{{2, 2}, {1, 2, 2}, {2}}));
}

// One damaged line of the fixture and the error it must cause. In the cases below the error is
// reported on the replaced line itself.
struct Violation {
    // Becomes part of the test's name, so it must be unique and made of letters and digits, as
    // GoogleTest demands.
    const char* name;
    int line;                 // 1-based line to replace (0: none)
    const char* replacement;  // UTF-8
    // Matched as a substring, so the rest of the wording may change without breaking the case.
    const char* expected;     // part of the message
    int reportedLine;
};

class GrammarViolation : public ::testing::TestWithParam<Violation> {};

TEST_P(GrammarViolation, IsReportedWithWhatAndWhere) {
    const Violation& v = GetParam();
    auto lines = fixtureLines();
    lines[v.line - 1] = v.replacement;
    const std::string source = joinLines(lines);
    const auto result = text::checkScripture(source, fixtureRules());
    ASSERT_FALSE(result.ok());
    // One bad line can upset what follows it, so the case is judged by the first error and later
    // ones are ignored.
    const auto& error = result.errors.front();
    EXPECT_NE(error.message.find(v.expected), std::string::npos) << text::describe(error);
    EXPECT_EQ(error.line, v.reportedLine) << text::describe(error);
    EXPECT_EQ(error.offset, result.layout.lines[error.line - 1].start) << text::describe(error);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GrammarViolation,
    ::testing::Values(Violation{"UnknownKind", 3, "1\tбез табуляции", "no known kind", 3},
                      Violation{"FourDigitVerse", 3, "\t1000\tтекст", "no known kind", 3},
                      Violation{"VerseGap", 4, "\t3\tпропуск", "verse 3 where 2 was due", 4},
                      Violation{"MarkerGap", 5, "Гл.3", "marker 3 where 2 was due", 5},
                      Violation{"PsalmMarkerOutsidePsalms", 5, "Пс.2", "psalm marker in book 1", 5},
                      Violation{"ChapterMarkerInPsalms", 12, "Гл.2", "chapter marker in book 2", 12},
                      Violation{"VerseBeforeFirstMarker", 2, "\t1\tрано", "before the book's first marker", 2},
                      Violation{"EmptyLineNotBeforeHeading", 4, "", "empty line not followed by a book heading", 4},
                      Violation{"HeadingWithoutEmptyLine", 8, "\t\tЗАГОЛОВОК", "without an empty line", 8},
                      Violation{"InnerHeadingBeforeLastPsalm", 12, "\t\t[Внутри", "without an empty line", 12},
                      Violation{"PrefaceOutOfPlace", 3, "Предисловие:", "preface line", 3},
                      Violation{"MarkerAfterInnerHeading", 17, "Пс.3", "after the inner heading", 17},
                      Violation{"ChapterWithoutVerses", 3, "Гл.2", "has no verse lines", 3},
                      Violation{"TextBeginsWithoutHeading", 1, "", "does not begin with a heading", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Grammar, ReportsLineBreakFaultsAtTheirByte) {
    const std::string good = joinLines(fixtureLines());
    const std::size_t secondLine = good.find("\r\n") + 2;

    std::string lfOnly = good;
    // With the CR gone, the LF moves into its place, so the fault is expected at secondLine - 2.
    lfOnly.erase(secondLine - 2, 1);
    auto result = text::checkScripture(lfOnly, fixtureRules());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].message, "line ends with LF without CR");
    EXPECT_EQ(result.errors[0].line, 1);
    EXPECT_EQ(result.errors[0].offset, static_cast<text::Offset>(secondLine - 2));

    std::string strayCr = good;
    strayCr[secondLine + 1] = '\r';
    result = text::checkScripture(strayCr, fixtureRules());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].message, "CR without LF inside a line");
    EXPECT_EQ(result.errors[0].line, 2);
    EXPECT_EQ(result.errors[0].offset, static_cast<text::Offset>(secondLine + 1));

    result = text::checkScripture(good.substr(0, good.size() - 2), fixtureRules());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].message, "the last line does not end with CR LF");
    EXPECT_EQ(result.errors[0].line, 25);

    std::string withNul = good;
    // The std::string keeps its length with a zero byte inside, so the checker sees the text
    // beyond it.
    withNul[secondLine + 1] = '\0';
    result = text::checkScripture(withNul, fixtureRules());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].message, "NUL byte in the text");
    EXPECT_EQ(result.errors[0].line, 2);

    result = text::checkScripture("\xEF\xBB\xBF" + good, fixtureRules());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].message, "the text begins with a byte-order mark");

    // An empty text is an error too, not a Bible of no books.
    EXPECT_FALSE(text::checkScripture("", fixtureRules()).ok());
}

TEST(Grammar, ReportsBooksAndChaptersThatDifferFromTheTable) {
    auto rules = fixtureRules();
    rules.chapterCounts[0] = 3;
    auto result = text::checkScripture(joinLines(fixtureLines()), rules);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].message, "book 1 has 2 chapters, the book table 3");
    EXPECT_EQ(result.errors[0].line, 9);  // where the next book begins

    rules = fixtureRules();
    rules.chapterCounts.push_back(1);
    result = text::checkScripture(joinLines(fixtureLines()), rules);
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors[0].message, "the text has 3 books, the book table 4");

    auto lines = fixtureLines();
    // The added empty line may raise other errors first, so the last error is the one compared.
    lines.push_back("");
    result = text::checkScripture(joinLines(lines), fixtureRules());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.errors.back().message, "the text does not end with a verse line");
}

TEST(Grammar, TheEmbeddedBibleKeepsItsGrammar) {
    const auto& bible = text::Scripture::bible();
    const auto result = text::checkScripture(bible.text(), text::GrammarRules::bible());
    ASSERT_TRUE(result.ok());
    // The number of lines is compared here, not each line; the book starts and verse counts below
    // are compared in full.
    EXPECT_EQ(result.layout.lines.size(), bible.layout().lines.size());
    EXPECT_EQ(result.layout.bookStarts, bible.layout().bookStarts);
    EXPECT_EQ(result.layout.verseCounts, bible.layout().verseCounts);
    EXPECT_EQ(bible.verseCount(1, 1), 31);
    EXPECT_EQ(bible.verseCount(text::kPsalmsBook, 150), 6);
    EXPECT_EQ(bible.verseCount(text::kPsalmsBook, 151), 7);  // under the inner heading
    EXPECT_EQ(bible.verseCount(text::kPsalmsBook, 118), 176);
    // Book 77 ends with chapter 22; a chapter past the end counts 0 verses.
    EXPECT_EQ(bible.verseCount(77, 23), 0);
}

}  // namespace
}  // namespace lexaro

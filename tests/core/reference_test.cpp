#include "text/reference.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_text.h"
#include "tests/support/line_scan_reference.h"

namespace lexaro {
namespace {

using text::ReferenceState;
using text::Scripture;

struct Shown {
    std::string book, chapter, verse, note, caption;
    bool ranToEnd;
};

// What a fresh program's status bar and caption show for a caret at offset.
Shown showFresh(const Scripture& scripture, text::Offset offset) {
    ReferenceState state;
    const auto reference = text::referenceAt(scripture, offset);
    const bool ranToEnd = state.show(reference, scripture.books());
    return {cp1251::toUtf8(state.panel(ReferenceState::BookPanel)),
            cp1251::toUtf8(state.panel(ReferenceState::ChapterPanel)),
            cp1251::toUtf8(state.panel(ReferenceState::VersePanel)),
            cp1251::toUtf8(state.panel(ReferenceState::NotePanel)),
            reference.book ? cp1251::toUtf8(scripture.books().book(reference.book).title) : "",
            ranToEnd};
}

void expectShown(const Shown& shown, const char* book, const char* chapter, const char* verse, const char* caption) {
    EXPECT_EQ(shown.book, book);
    EXPECT_EQ(shown.chapter, chapter);
    EXPECT_EQ(shown.verse, verse);
    EXPECT_EQ(shown.caption, caption);
}

struct FixtureCase {
    int line;  // 1-based line of the fixture
    const char* book;
    const char* chapter;
    const char* verse;
};

TEST(Reference, EveryLineKindOfTheFixture) {
    testing::FixtureScripture fixture(testing::joinLines(testing::fixtureLines()));
    const FixtureCase cases[] = {
        {1, "Перв.", "", ""},           // book heading
        {2, "Перв.", "Гл.1  ", "Ст."},  // marker line: no verse
        {3, "Перв.", "Гл.1  ", "Ст.1"},
        {6, "Перв.", "Гл.2  ", "Ст.1"},  // second verse form
        {8, "Перв.", "Гл.2  ", "Ст.2"},  // empty line: the book before, its last verse
        {9, "Пс.", "", ""},
        {10, "Пс.", "Пс.1  ", "Ст."},
        {14, "Пс.", "Пс.2  ", "Ст.2"},
        {15, "Пс.", "", ""},            // inner heading
        {16, "Пс.", "Пс.3  ", "Ст.1"},  // after the inner heading: the psalm it opens
        {17, "Пс.", "Пс.3  ", "Ст.2"},
        {20, "Тр.", "", ""},           // preface line
        {22, "Тр.", "Гл.", "Ст.2"},    // preface verse: no chapter of the book before
        {23, "Тр.", "Гл.1  ", "Ст."},  // marker with trailing blanks
        {25, "Тр.", "Гл.1  ", "Ст.2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("line " + std::to_string(c.line));
        const auto& line = fixture.scripture.line(c.line - 1);
        // Any byte of the line, its CR and its LF give the same reference.
        for (text::Offset offset :
             {line.start, fixture.scripture.lineEnd(c.line - 1), fixture.scripture.lineEnd(c.line - 1) + 1}) {
            const Shown shown = showFresh(fixture.scripture, offset);
            EXPECT_EQ(shown.book, c.book);
            EXPECT_EQ(shown.chapter, c.chapter);
            EXPECT_EQ(shown.verse, c.verse);
            EXPECT_EQ(shown.ranToEnd, std::string(c.chapter) != "");
        }
    }
}

// Only a book that opens with a preface has places before its chapter 1 besides its heading.
TEST(Reference, ThePrefaceStandsBeforeChapterOne) {
    testing::FixtureScripture fixture(testing::joinLines(testing::fixtureLines()));
    const auto& scripture = fixture.scripture;
    for (int line = 1; line <= scripture.lineCount(); ++line) {
        const bool inPreface = line >= 19 && line <= 22;  // the heading, "Предисловие:" and two verses
        EXPECT_EQ(text::referenceAt(scripture, scripture.line(line - 1).start).inPreface, inPreface) << line;
        ReferenceState state;
        state.show(text::referenceAt(scripture, scripture.line(line - 1).start), scripture.books());
        EXPECT_EQ(state.current().inPreface, inPreface) << line;
    }
}

TEST(Reference, AHeadingKeepsTheShownReferenceAndTheNote) {
    testing::FixtureScripture fixture(testing::joinLines(testing::fixtureLines()));
    const auto& scripture = fixture.scripture;
    ReferenceState state;
    state.show(text::referenceAt(scripture, scripture.line(13).start), scripture.books());  // psalm 2:2
    state.setNote("note");
    EXPECT_FALSE(state.show(text::referenceAt(scripture, scripture.line(14).start), scripture.books()));
    EXPECT_EQ(state.current().chapter, "1");  // a heading resets the chapter to "1"
    EXPECT_EQ(state.current().verse, "2");    // and leaves the verse
    EXPECT_EQ(state.shown().chapter, "2  ");
    EXPECT_EQ(state.panel(ReferenceState::NotePanel), "note");
    EXPECT_TRUE(state.show(text::referenceAt(scripture, scripture.line(16).start), scripture.books()));
    EXPECT_EQ(state.panel(ReferenceState::NotePanel), "");
}

int findLine(const Scripture& bible, int fromLine, text::LineKind kind, int number) {
    for (int i = fromLine; i < bible.lineCount(); ++i)
        if (bible.line(i).kind == kind && bible.line(i).number == number) return i;
    return -1;
}

TEST(Reference, PlacesInTheBible) {
    const Scripture& bible = Scripture::bible();
    expectShown(showFresh(bible, 0), "Быт.", "", "", "Бытие");
    expectShown(showFresh(bible, bible.line(1).start), "Быт.", "Гл.1  ", "Ст.", "Бытие");
    expectShown(showFresh(bible, bible.line(2).start), "Быт.", "Гл.1  ", "Ст.1", "Бытие");
    expectShown(showFresh(bible, bible.size() - 1), "Откр.", "Гл.22 ", "Ст.21",
                "Откровение Иоанна Богослова (Апокалипсис)");

    const int psalms = bible.lineOf(bible.books().start(text::kPsalmsBook));
    const int psalm22 = findLine(bible, psalms, text::LineKind::PsalmMarker, 22);
    expectShown(showFresh(bible, bible.line(psalm22 + 1).start + 5), "Пс.", "Пс.22 ", "Ст.1", "Псалтырь");

    const int psalm150 = findLine(bible, psalms, text::LineKind::PsalmMarker, 150);
    const int inner = psalm150 + 7;
    ASSERT_EQ(bible.line(inner).kind, text::LineKind::Heading);
    expectShown(showFresh(bible, bible.line(inner).start + 3), "Пс.", "", "", "Псалтырь");
    expectShown(showFresh(bible, bible.line(inner - 1).start), "Пс.", "Пс.150", "Ст.6", "Псалтырь");
    expectShown(showFresh(bible, bible.line(inner + 1).start + 5), "Пс.", "Пс.151", "Ст.1", "Псалтырь");
    expectShown(showFresh(bible, bible.line(inner + 7).start), "Пс.", "Пс.151", "Ст.7", "Псалтырь");

    // The empty line in front of Exodus still belongs to Genesis 50:26.
    expectShown(showFresh(bible, bible.books().start(2) - 2), "Быт.", "Гл.50 ", "Ст.26", "Бытие");
    expectShown(showFresh(bible, bible.books().start(2)), "Исх.", "", "", "Исход");

    const int sirach = bible.lineOf(bible.books().start(text::kSirachBook));
    const char* sirachTitle = "Книга Премудрости Иисуса, сына Сирахова *";
    expectShown(showFresh(bible, bible.line(sirach + 1).start), "Сир.", "", "", sirachTitle);  // "Предисловие:"
    expectShown(showFresh(bible, bible.line(sirach + 3).start), "Сир.", "Гл.", "Ст.2", sirachTitle);
}

// What a screen reader is told of the place: the panels' numbers without their labels and blanks.
TEST(Reference, SpokenPlaces) {
    const Scripture& bible = Scripture::bible();
    const int psalms = bible.lineOf(bible.books().start(text::kPsalmsBook));
    const int psalm118 = findLine(bible, psalms, text::LineKind::PsalmMarker, 118);
    const int sirach = bible.lineOf(bible.books().start(text::kSirachBook));
    const struct {
        text::Offset caret;
        const char* spoken;
    } cases[] = {
        {0, "Бытие"},
        {bible.line(1).start, "Бытие, глава 1"},
        {bible.line(21).start, "Бытие, глава 1, стих 20"},
        {bible.line(psalm118 + 5).start, "Псалтырь, псалом 118, стих 5"},
        {bible.line(sirach + 3).start, "Книга Премудрости Иисуса, сына Сирахова *, стих 2"},
        {bible.size() - 1, "Откровение Иоанна Богослова (Апокалипсис), глава 22, стих 21"},
    };
    for (const auto& [caret, spoken] : cases) {
        ReferenceState state;
        const auto reference = text::referenceAt(bible, caret);
        state.show(reference, bible.books());
        EXPECT_EQ(cp1251::toUtf8(text::spokenPlace(bible.books().book(reference.book).title, state)), spoken)
            << "at offset " << caret;
    }
}

// The indexed computation agrees with the straightforward upward scans on every line of the
// Bible. It departs from them on purpose in two places: the preface of Sirach, where the scans
// would run into the book before and show its last chapter, and the psalm under the inner
// heading of the Psalms, which the scans would count to psalm 150 for want of a marker.
TEST(Reference, AgreesWithTheLineScansOnEveryLineOfTheBible) {
    const Scripture& bible = Scripture::bible();
    const int sirach = bible.lineOf(bible.books().start(text::kSirachBook));
    int prefaceVerses = 0;
    int psalm151Verses = 0;
    for (int i = 0; i < bible.lineCount(); ++i) {
        const text::Offset offset = bible.line(i).start + (i % 3);  // vary the column a little
        const auto indexed = text::referenceAt(bible, offset);
        const auto scanned = testing::scanReference(bible.text(), bible.books(), offset);
        ASSERT_EQ(indexed.book, scanned.book) << "line " << i;
        ASSERT_EQ(indexed.onHeading, scanned.onHeading) << "line " << i;
        if (indexed.onHeading) continue;
        ASSERT_EQ(indexed.verse, scanned.verse) << "line " << i;
        if (indexed.book == text::kSirachBook && i > sirach && i < sirach + 8 && indexed.chapter.empty()) {
            EXPECT_EQ(scanned.chapter, "19 ");
            ++prefaceVerses;
            continue;
        }
        if (indexed.book == text::kPsalmsBook && indexed.chapter == "151") {
            EXPECT_EQ(scanned.chapter, "150");
            ++psalm151Verses;
            continue;
        }
        ASSERT_EQ(indexed.chapter, scanned.chapter) << "line " << i;
    }
    EXPECT_GT(prefaceVerses, 0);
    EXPECT_EQ(psalm151Verses, 7);
}

}  // namespace
}  // namespace lexaro

// The liturgical notation of a reading and the reading table built of it.
#include "lectionary/notation.h"

#include <gtest/gtest.h>

#include "lectionary/reading_table.h"
#include "tests/support/program_data.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace {

using lexaro::lectionary::parseNotation;
using lexaro::lectionary::VerseRange;
namespace cp1251 = lexaro::cp1251;

// The tests take book indices from the same table they hand to parseNotation, so expected and
// parsed ranges can be compared directly.
const lexaro::text::BookTable& books() { return lexaro::text::Scripture::bible().books(); }
// The abbreviation is given with its final point, as in "Деян.", and is converted first because
// the book table is searched in CP1251 while this source is UTF-8.
int book(const char* utf8Abbreviation) { return books().bookOfAbbreviation(cp1251::fromUtf8(utf8Abbreviation)); }

// What one pericope should parse to. The number is 0 when the notation gives none, fromMiddle
// stands for "(от полу)", and each range is book, first chapter, first verse, last chapter, last
// verse, with both ends included.
struct Part {
    int number;
    bool fromMiddle;
    std::vector<VerseRange> ranges;
};

// Book and chapter carry over from one range to the next, and a range that crosses into another
// chapter moves the carried chapter on. In "VI, 8 – VII, 5, 47–60" the first range ends in chapter
// 7, so 47–60 becomes 7:47 to 7:60. A lone verse such as "22" gives a range whose two ends are
// equal.
TEST(Notation, ReadsEveryFormOfTheTable) {
    const int acts = book("Деян."), mark = book("Мк."), john = book("Ин."), cor2 = book("2 Кор."), gal = book("Гал.");
    const int matthew = book("Мф."), luke = book("Лк."), peter = book("1 Пет."), genesis = book("Быт."),
              ezekiel = book("Иез.");
    struct Case {
        const char* notation;
        std::vector<Part> parts;
    };
    const Case cases[] = {
        {"Деян., 1 зач., I, 1–8.", {{1, false, {{acts, 1, 1, 1, 8}}}}},
        {"Деян., 2 зач., I, 12–17, 21–26.", {{2, false, {{acts, 1, 12, 1, 17}, {acts, 1, 21, 1, 26}}}}},
        {"Мк., 68 зач., XV, 22, 25, 33–41.",
         {{68, false, {{mark, 15, 22, 15, 22}, {mark, 15, 25, 15, 25}, {mark, 15, 33, 15, 41}}}}},
        {"2 Кор., 182 зач., VI, 16 – VII, 1.", {{182, false, {{cor2, 6, 16, 7, 1}}}}},
        {"Ин., 27 зач., VII, 37–52; VIII, 12.", {{27, false, {{john, 7, 37, 7, 52}, {john, 8, 12, 8, 12}}}}},
        {"Деян., 17 зач., VI, 8 – VII, 5, 47–60.", {{17, false, {{acts, 6, 8, 7, 5}, {acts, 7, 47, 7, 60}}}}},
        {"Гал., 198 зач., I, 1–10, 20 – II, 5.", {{198, false, {{gal, 1, 1, 1, 10}, {gal, 1, 20, 2, 5}}}}},
        {"1 Пет., 58 зач., I, 1–2, 10–12; II, 6–10.",
         {{58, false, {{peter, 1, 1, 1, 2}, {peter, 1, 10, 1, 12}, {peter, 2, 6, 2, 10}}}}},
        {"Мф., 107 зач., XXVI, 1–20. Ин., 44 зач., XIII, 3–17. Мф., 108 зач. (от полу), XXVI, 21–39. "
         "Лк., 109 зач., XXII, 43–45. Мф., 108 зач., XXVI, 40 – XXVII, 2.",
         {{107, false, {{matthew, 26, 1, 26, 20}}},
          {44, false, {{john, 13, 3, 13, 17}}},
          {108, true, {{matthew, 26, 21, 26, 39}}},
          {109, false, {{luke, 22, 43, 22, 45}}},
          {108, false, {{matthew, 26, 40, 27, 2}}}}},
        // Paremias, read at Vespers, have no pericope number.
        {"Быт., XXVIII, 10–17. Иез., XLIII, 27 – XLIV, 4.",
         {{0, false, {{genesis, 28, 10, 28, 17}}}, {0, false, {{ezekiel, 43, 27, 44, 4}}}}},
        {"—", {}},
    };
    for (const Case& each : cases) {
        const auto parsed = parseNotation(cp1251::fromUtf8(each.notation), books());
        ASSERT_TRUE(parsed.ok()) << each.notation << ": " << parsed.error;
        // This must stop the test on a mismatch, because the loop below uses the same index for
        // both lists.
        ASSERT_EQ(parsed.pericopes.size(), each.parts.size()) << each.notation;
        std::string joined;
        for (std::size_t i = 0; i < each.parts.size(); ++i) {
            const auto& pericope = parsed.pericopes[i];
            EXPECT_EQ(pericope.number, each.parts[i].number) << each.notation;
            EXPECT_EQ(pericope.fromMiddle, each.parts[i].fromMiddle) << each.notation;
            EXPECT_EQ(pericope.ranges, each.parts[i].ranges) << each.notation;
            // Pericopes are joined by one space, the separator between them in the cases above, so
            // the joined text can be compared with the whole input.
            if (!joined.empty()) joined += ' ';
            joined += cp1251::toUtf8(pericope.notation);
        }
        // "—" parses successfully into no pericopes, which leaves the joined text empty and
        // unequal to its notation, so it is skipped here.
        if (!each.parts.empty()) {
            EXPECT_EQ(joined, each.notation);  // each pericope keeps its own words
        }
    }
}

// A refusal is all or nothing: in the last case "Деян., 1 зач., I, 1–8." is complete by itself,
// yet the cut-short "Ин." after it leaves no pericopes in the result.
TEST(Notation, RefusesWhatTheTableNeverWrites) {
    for (const char* notation : {
             "",
             "Деян., 1 зач., I, 1–8",       // no final point
             "Деян., 1 зач., I, 1–8.  ",    // text after the end
             "Деян, 1 зач., I, 1–8.",       // no such abbreviation
             "Деян., 1, I, 1–8.",           // a number without "зач."
             "Деян., I 1–8.",               // no comma after the chapter
             "Деян., 1 зач., IIII, 1–8.",   // not a regular roman numeral
             "Деян., 1 зач., 1, 1–8.",      // an arabic chapter
             "Деян., 1 зач., I, 01–8.",     // a leading zero
             "Деян., 1 зач., I, 1-8.",      // a hyphen for a dash
             "Деян., 1 зач., I, 1 – 8.",    // a spaced dash without a chapter
             "Деян., 1 зач., I, 1–8; 12.",  // another chapter without its numeral
             "Деян., 1 зач., I, 1–8. Ин.",  // a pericope cut short
         }) {
        const auto parsed = parseNotation(cp1251::fromUtf8(notation), books());
        EXPECT_FALSE(parsed.ok()) << notation;
        EXPECT_TRUE(parsed.pericopes.empty()) << notation;
    }
}

// Parsing judges only the form, so these notations are accepted and it is missingVerses that
// objects. The cases are a chapter past the end of John, a verse past the end of chapter 3, and
// two ranges running backwards, one within a chapter and one across chapters.
TEST(Notation, NamesVersesTheTextLacks) {
    const auto& counts = lexaro::text::Scripture::bible().layout().verseCounts;
    for (const char* notation : {"Ин., 1 зач., XXII, 1–8.", "Ин., 1 зач., III, 1–37.", "Ин., 1 зач., III, 8–1.",
                                 "Ин., 1 зач., III, 36 – II, 1."}) {
        const auto parsed = parseNotation(cp1251::fromUtf8(notation), books());
        ASSERT_TRUE(parsed.ok()) << notation;
        EXPECT_NE(lexaro::lectionary::missingVerses(parsed.pericopes, counts), "") << notation;
    }
    // Verse 36 is the last of chapter 3 and XXI, 25 the last of the book, so this pins the limits
    // as inclusive; an empty string means nothing is missing.
    const auto sound = parseNotation(cp1251::fromUtf8("Ин., 1 зач., III, 1–36; XXI, 25."), books());
    EXPECT_EQ(lexaro::lectionary::missingVerses(sound.pericopes, counts), "");
}

// The closing chapter is written only when it differs from the opening one, and a range of one
// verse has no dash. The output uses arabic chapters and a plain hyphen, which parseNotation
// refuses, so it cannot be read back as notation.
TEST(Notation, WritesRangesAsTheReaderNamesVerses) {
    const int john = book("Ин."), cor2 = book("2 Кор.");
    struct Case {
        VerseRange range;
        const char* reference;
    };
    for (const Case& each : {Case{{john, 7, 37, 7, 52}, "Ин.7:37-52"}, Case{{cor2, 6, 16, 7, 1}, "2 Кор.6:16-7:1"},
                             Case{{john, 8, 12, 8, 12}, "Ин.8:12"}})
        EXPECT_EQ(cp1251::toUtf8(lexaro::lectionary::rangeReference(each.range, books())), each.reference);
}

// Every reading of the embedded table names verses of the embedded Bible, and the table has a row
// for every day the computation asks for.
TEST(ReadingTable, EveryReadingResolvesToVersesOfTheBible) {
    const auto& table = lexaro::testing::bibleData().readings();
    EXPECT_EQ(table.keys().size(), 331u);
    // Comparing with an empty list, not just testing for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(lexaro::lectionary::checkTable(table, lexaro::text::Scripture::bible().layout().verseCounts),
              std::vector<std::string>{});
    int readings = 0;
    for (const auto& key : table.keys()) {
        for (const auto* reading : {&table.apostle(key), &table.gospel(key)}) {
            // A reading counts as none exactly when its notation is the dash.
            EXPECT_EQ(reading->none(), reading->notation == cp1251::fromUtf8("—")) << key.text();
            readings += reading->none() ? 0 : 1;
        }
    }
    // Two readings for each of 331 rows make 662; the 20 dashes subtracted leave 642.
    EXPECT_EQ(readings, 331 * 2 - 11 - 2 * 2 - 3 - 2);  // "—": the matins' Apostles, two cheesefare days, Holy Week
}

TEST(ReadingTable, ReportsEachFaultWithItsLine) {
    struct Case {
        const char* table;
        const char* fault;
    };
    for (const Case& each : {
             Case{"key\tapostle\tgospel\n", ""},
             Case{"key\tgospel\tapostle\n", "line 1: the header must read \"key TAB apostle TAB gospel\""},
             Case{"key\tapostle\tgospel\nweek:37:0\t—\t—\n", "line 2: \"week:37:0\" is not a key of the table"},
             Case{"key\tapostle\tgospel\npascha:0\t—\n", "line 2: a row has three tab-separated fields"},
             Case{"key\tapostle\tgospel\npascha:0\t—\t—\npascha:0\t—\t—\n", "line 3: the key pascha:0 comes twice"},
             Case{"key\tapostle\tgospel\npascha:0\t—\t—", "line 2: the last line has no line break"},
         }) {
        // The list is made anew for each case, so a fault from one table cannot show up as the
        // first fault of the next.
        std::vector<std::string> faults;
        lexaro::lectionary::ReadingTable::parse(each.table, books(), faults);
        EXPECT_EQ(faults.empty() ? "" : faults.front(), each.fault) << each.table;
    }
    std::vector<std::string> faults;
    // Completeness is not the parser's concern: absent rows are reported by checkTable. With no
    // rows there are no verses to look up, so empty verse counts are enough.
    const auto table = lexaro::lectionary::ReadingTable::parse("key\tapostle\tgospel\n", books(), faults);
    const auto missing = lexaro::lectionary::checkTable(table, {});
    // The sum is 313, less than the 331 rows of the embedded table, so the two numbers must not be
    // expected to match.
    EXPECT_EQ(missing.size(), 49u + 1 + 36 * 7 + 11);
    EXPECT_EQ(missing.front(), "the row pascha:0 is missing");
}

}  // namespace

/*
 * Checks lookups of parallel references in a text table and the grammar check of that table. Most
 * tests build a small table in CP1251 with table() and give it to ParallelIndex or to
 * checkParallelTable; the looked-up lists come back through items() as UTF-8, to match the
 * literals here. Book numbers are resolved through the embedded Bible's book table. The embedded
 * table itself is also used: its lists are compared with those of a plain scan of its text, and it
 * must pass the grammar check without an error.
 */
#include <gtest/gtest.h>

#include "parallel/parallel_grammar.h"
#include "tests/support/parallel_scan_reference.h"
#include "tests/support/program_data.h"
#include "text/cp1251.h"
#include "text/embedded_bible.h"
#include "text/scripture.h"

namespace lexaro::parallel {
namespace {

using text::Scripture;

std::vector<std::string> items(const ParallelList& list) {
    std::vector<std::string> utf8;
    for (const auto& item : list.items) utf8.push_back(cp1251::toUtf8(item));
    return utf8;
}

const text::BookTable& books() { return Scripture::bible().books(); }

std::string table(std::initializer_list<const char*> records) {
    std::string text = cp1251::fromUtf8("Параллельные места Библии (только для канонических книг)") + "\r\n";
    for (const char* record : records) text += std::string(record) + "\r\n";
    return text;
}

TEST(ParallelLookup, ListsTheReferencesThenTheWayBack) {
    // A record is '!', the key as book-chapter:verse, then the references in quotes, each closed
    // by its own semicolon, the last one included.
    const std::string text = table({"!1-1:1\"22-88:12;54-1:3;21-38:4;\"", "!1-1:3\"22-32:9;\""});
    const ParallelIndex index(text);
    const auto list = index.lookup(books(), "1", "1", "1");
    EXPECT_TRUE(list.found);
    // The abbreviation is joined to the chapter with nothing between: "Пс." brings its own dot and
    // "Иов" has none, hence "Иов38:4".
    EXPECT_EQ(items(list), (std::vector<std::string>{"Пс.88:12", "Ин.1:3", "Иов38:4", "вернуться к Быт.1:1"}));
    // Entries stand in the same order as the items, so the last one is the verse that was looked
    // up, the target of the way back.
    EXPECT_EQ(list.entries, (std::vector<VerseEntry>{{22, 88, 12}, {54, 1, 3}, {21, 38, 4}, {1, 1, 1}}));
}

TEST(ParallelLookup, TheLaterRecordOfARepeatedKeyWins) {
    // The repeated key has another record in between. The later record replaces the earlier one
    // and is not merged with it: 1-1:1 is gone from the list.
    const std::string text = table({"!22-111:1\"1-1:1;\"", "!22-111:2\"1-1:2;\"", "!22-111:1\"22-134:1;\""});
    const ParallelIndex index(text);
    EXPECT_EQ(items(index.lookup(books(), "22", "111", "1")),
              (std::vector<std::string>{"Пс.134:1", "вернуться к Пс.111:1"}));
}

TEST(ParallelLookup, KeysAreWholeNumbers) {
    // "22-1:1" ends with "2-1:1" and stands first, so a search for the bare key text would give
    // Быт.1:1 in place of Быт.46:8.
    const std::string text = table({"!22-1:1\"1-1:1;\"", "!2-1:1\"1-46:8;\"", "!1-11:1\"1-2:2;\""});
    const ParallelIndex index(text);
    EXPECT_EQ(items(index.lookup(books(), "2", "1", "1")),
              (std::vector<std::string>{"Быт.46:8", "вернуться к Исх.1:1"}));
    EXPECT_FALSE(index.lookup(books(), "1", "1", "1").found);  // not 1-11:1
    EXPECT_FALSE(index.lookup(books(), "1", "1", "").found);   // an empty verse
    EXPECT_FALSE(index.lookup(books(), "1", "", "1").found);   // an empty chapter
    // Numbers are matched as written: "02" does not find the key of book 2.
    EXPECT_FALSE(index.lookup(books(), "02", "1", "1").found);
    EXPECT_TRUE(index.lookup(books(), "22", "1", "1").found);
}

TEST(ParallelLookup, ARecordKeepsAtMost223References) {
    std::string record = "!1-1:1\"";
    // The references all go to book 19, so an entry {1, 1, 1} at the end of the list can only be
    // the way back.
    for (int i = 1; i <= 230; ++i) record += "19-" + std::to_string(i % 150 + 1) + ":1;";
    record += "\"";
    const std::string text = table({record.c_str()});
    const ParallelIndex index(text);
    const auto list = index.lookup(books(), "1", "1", "1");
    // kMaxEntries counts the way back as well: cutting 230 references short must still leave room
    // for it.
    EXPECT_EQ(list.entries.size(), static_cast<std::size_t>(kMaxEntries));
    EXPECT_EQ(list.entries.back(), (VerseEntry{1, 1, 1}));
}

TEST(ParallelLookup, TheBibleTable) {
    const auto& index = testing::bibleData().parallels();
    const auto genesis = index.lookup(books(), "1", "1", "1");
    ASSERT_TRUE(genesis.found);
    EXPECT_EQ(cp1251::toUtf8(genesis.items.back()), "вернуться к Быт.1:1");
    EXPECT_FALSE(index.lookup(books(), "18", "1", "1").found);  // a book marked "*"
    // The index gives the full scan's lists, for every key of the table.
    const std::string_view parallText = text::embedded::parallelText();
    int compared = 0;
    // The walk takes a sample. After each key the search resumes 125 bytes on (50 * 1000 / 400),
    // passing over records that begin within that stretch, and it stops after 400 keys. Near the
    // end the start may lie past the text; find then returns npos, which ends the loop.
    for (std::size_t pos = parallText.find("\r\n!"); pos != std::string_view::npos && compared < 400;
         pos = parallText.find("\r\n!", pos + 50 * 1000 / 400)) {
        // Skips the CR, the LF and the '!', so that the key runs from here to the first quote.
        const std::string_view rest = parallText.substr(pos + 3);
        const std::string key(rest.substr(0, rest.find('"')));
        const std::string book = key.substr(0, key.find('-'));
        // In "22-88:12" the hyphen is at 2 and the colon at 5, so the chapter is the 5 - 2 - 1 = 2
        // characters from 3: "88".
        const std::string chapter = key.substr(key.find('-') + 1, key.find(':') - key.find('-') - 1);
        const std::string verse = key.substr(key.find(':') + 1);
        const auto ours = index.lookup(books(), book, chapter, verse);
        const auto scanned = testing::scanParallels(parallText, books(), book, chapter, verse);
        ASSERT_EQ(ours.items, scanned.items) << key;
        ASSERT_EQ(ours.entries, scanned.entries) << key;
        ++compared;
    }
    // Without this a table in which the loop found no record would pass with nothing compared.
    EXPECT_GT(compared, 100);
}

// The name becomes the end of the test's name, so it must be unique and hold no blanks or
// punctuation; expected is only a piece of the message.
struct BadRecord {
    const char* name;
    const char* record;
    const char* expected;
};

class ParallelGrammarViolation : public ::testing::TestWithParam<BadRecord> {};

TEST_P(ParallelGrammarViolation, IsReportedWithItsLine) {
    const auto catalogue = VerseCatalogue::bible(Scripture::bible().layout());
    const auto errors = checkParallelTable(table({"!1-1:1\"22-88:12;\"", GetParam().record}), catalogue);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().line, 3);
    EXPECT_NE(errors.front().message.find(GetParam().expected), std::string::npos) << errors.front().message;
}

// Some cases sit just past a limit: Genesis 1 ends at verse 31 and Genesis at chapter 50.
// NoSuchChapter puts the missing place in the key, NoSuchVerse in a reference, so both sides are
// looked up in the catalogue.
INSTANTIATE_TEST_SUITE_P(Records, ParallelGrammarViolation,
                         ::testing::Values(BadRecord{"NoBang", "1-1:2\"22-1:1;\"", "begins with '!'"},
                                           BadRecord{"NoQuote", "!1-1:2 22-1:1;\"", "key at column"},
                                           BadRecord{"NoReferences", "!1-1:2\"\"", "at least one reference"},
                                           BadRecord{"MissingSemicolon", "!1-1:2\"22-1:1\"", "reference at column"},
                                           BadRecord{"LeadingZero", "!1-1:2\"22-01:1;\"", "reference at column"},
                                           BadRecord{"Sign", "!+1-1:2\"22-1:1;\"", "key at column"},
                                           BadRecord{"Blank", "!1-1:2\"22-1:1; \"", "reference at column"},
                                           BadRecord{"TrailingText", "!1-1:2\"22-1:1;\"x", "ends with"},
                                           BadRecord{"NoSuchBook", "!1-1:2\"78-1:1;\"", "names no book"},
                                           BadRecord{"Deuterocanonical", "!1-1:2\"18-1:1;\"", "marked '*'"},
                                           BadRecord{"NoSuchVerse", "!1-1:2\"1-1:32;\"", "names no verse"},
                                           BadRecord{"NoSuchChapter", "!1-51:1\"1-1:1;\"", "names no verse"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParallelGrammar, LineBreaksAndTheTitle) {
    const auto catalogue = VerseCatalogue::bible(Scripture::bible().layout());
    EXPECT_TRUE(checkParallelTable(table({"!1-1:1\"22-88:12;\""}), catalogue).empty());
    EXPECT_TRUE(checkParallelTable(text::embedded::parallelText(), catalogue).empty());

    std::string noCr = table({"!1-1:1\"22-88:12;\""});
    noCr.erase(noCr.rfind('\r'), 1);
    auto errors = checkParallelTable(noCr, catalogue);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().message, "line ends with LF without CR");
    EXPECT_EQ(errors.front().line, 2);

    errors = checkParallelTable("Title\r\n!1-1:1\"22-88:12;\"\r\n", catalogue);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().line, 1);

    // An empty list gives the title line alone; the record added to it has no line break at all, a
    // different error from a lone LF.
    const std::string unterminated = table({}) + "!1-1:1\"22-88:12;\"";
    errors = checkParallelTable(unterminated, catalogue);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front().message, "the last line does not end with CR LF");
}

}  // namespace
}  // namespace lexaro::parallel

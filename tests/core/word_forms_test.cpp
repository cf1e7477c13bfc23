/*
 * Checks the steps that lead from running text to the dictionary forms used in search: splitting
 * into words, folding case and ё, stemming, and reading the table of forms with their lemmas. The
 * word functions work on CP1251, so the tests convert from UTF-8 on the way in and back for
 * comparison. The table reader takes UTF-8 itself and gives its entries in CP1251.
 */
#include <gtest/gtest.h>

#include "search/russian_stemmer.h"
#include "search/word_forms_table.h"
#include "search/word_text.h"
#include "text/cp1251.h"

namespace lexaro::search {
namespace {

// The callback's offsets count bytes of the CP1251 text, so each word is cut from that string and
// converted afterwards.
std::vector<std::string> wordsOf(const char* utf8Text) {
    const std::string text = cp1251::fromUtf8(utf8Text);
    std::vector<std::string> words;
    forEachWord(text, [&](std::size_t offset, std::size_t length) {
        words.push_back(cp1251::toUtf8(text.substr(offset, length)));
    });
    return words;
}

// A hyphen belongs to a word only with a letter on both sides: "из-за" stays whole, but "лет-" and
// "--а" lose theirs. Latin letters and digits form no words.
TEST(WordText, WordsAreLettersWithHyphensBetweenThem) {
    struct Case {
        const char* text;
        std::vector<std::string> words;
    } cases[] = {
        {"В начале сотворил Бог небо и землю.", {"В", "начале", "сотворил", "Бог", "небо", "и", "землю"}},
        {"из-за Беф-Сана, — и", {"из-за", "Беф-Сана", "и"}},
        {"[Палестины] «слово»;ещё", {"Палестины", "слово", "ещё"}},
        {"жил [230] лет- -и --а", {"жил", "лет", "и", "а"}},
        {"Ёж ЁЛКА latin 12", {"Ёж", "ЁЛКА"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(wordsOf(c.text), c.words) << c.text;
}

TEST(WordText, FoldingLowersCaseAndReadsYoAsYe) {
    EXPECT_EQ(cp1251::toUtf8(foldedWord(cp1251::fromUtf8("ЁлКа Её-ещё АЯ ая"))), "елка ее-еще ая ая");
    EXPECT_EQ(foldedWord("Latin 1.,"), "Latin 1.,");
}

TEST(RussianStemmer, StemsFoldedWordsInCp1251) {
    struct Case {
        const char* word;
        const char* stem;
    } cases[] = {{"любовный", "любовн"}, {"любовь", "любов"}, {"елка", "елк"}, {"а", "а"}};
    for (const auto& c : cases) EXPECT_EQ(cp1251::toUtf8(russianStem(cp1251::fromUtf8(c.word))), c.stem) << c.word;
}

TEST(WordFormsTable, ReadsFormsWithTheirLemmas) {
    // Three fields parted by tabs: the form, its lemmas and the likely ones, with | between
    // lemmas. Both lists may be empty. A form keeps its ё, but lemmas are written folded, which is
    // why "ёлка" is refused as a lemma below.
    const auto reading = readWordForms("мир\tмир|миро\tмир\nаалар\t\t\nеё\tее|она\tее|она\n");
    ASSERT_TRUE(reading.ok());
    ASSERT_EQ(reading.entries.size(), 3u);
    EXPECT_EQ(reading.entries[0].form, cp1251::fromUtf8("мир"));
    EXPECT_EQ(reading.entries[0].lemmas, (std::vector<std::string>{cp1251::fromUtf8("мир"), cp1251::fromUtf8("миро")}));
    EXPECT_EQ(reading.entries[0].likelyLemmas, std::vector<std::string>{cp1251::fromUtf8("мир")});
    EXPECT_TRUE(reading.entries[1].lemmas.empty());
    EXPECT_EQ(reading.entries[2].form, cp1251::fromUtf8("её"));
}

// Each fault names its line; the good lines around it are still read.
TEST(WordFormsTable, FaultsAreReportedByLine) {
    struct Case {
        const char* line;
        const char* fault;
    } cases[] = {
        {"мир\tмир", "three fields"},         {"мир\tмир\tмир\tмир", "three fields"},
        {"Мир\tмир\tмир", "lower-case word"}, {"мир!\tмир\tмир", "lower-case word"},
        {"\tмир\tмир", "lower-case word"},    {"мир\tмиръ|Мир\tмир", "lemma"},
        {"мир\tмир|\tмир", "lemma"},          {"мир\tмир|мир\tмир", "lemma"},
        {"мир\tёлка\tёлка", "lemma"},         {"мир\tмир\t", "both given or both empty"},
        {"мир\tмир\tмиро", "likely lemma"},   {"\xD0\tмир\tмир", "UTF-8"},
    };
    const std::string firstLine = "аз\tаз\tаз\n";
    for (const auto& c : cases) {
        const auto reading = readWordForms(firstLine + c.line + "\nбуки\tбуки\tбуки\n");
        ASSERT_EQ(reading.errors.size(), 1u) << c.line;
        EXPECT_EQ(reading.errors[0].line, 2) << c.line;
        // Offsets count UTF-8 bytes: the first line has six two-byte letters, two tabs and a line
        // break, so the faulty line starts at 15.
        EXPECT_EQ(reading.errors[0].offset, static_cast<text::Offset>(firstLine.size())) << c.line;
        EXPECT_NE(reading.errors[0].message.find(c.fault), std::string::npos)
            << c.line << ": " << reading.errors[0].message;
    }
    EXPECT_EQ(readWordForms("аз\tаз\tаз\nаз\tаз\tаз\n").errors.size(), 1u);  // listed twice
    EXPECT_EQ(readWordForms("аз\tаз\tаз").errors.size(), 1u);                // no line break at the end
    EXPECT_EQ(readWordForms("").errors.size(), 1u);
}

}  // namespace
}  // namespace lexaro::search

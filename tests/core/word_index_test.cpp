/*
 * Checks an index of verses, word forms and lemmas at two scales: a small fixture whose numbers
 * are written out by hand, and the embedded Bible, whose totals are compared with the scripture
 * text. Words are written as UTF-8, turned into CP1251 for the lookups and back for comparison.
 * The builder is also run directly, on a word table with one row taken out.
 */
#include "search/word_index.h"

#include <gtest/gtest.h>

#include "search/word_index_builder.h"
#include "tests/support/fixture_word_index.h"
#include "text/cp1251.h"

namespace lexaro::search {
namespace {

using testing::FixtureWordIndex;

std::string form(const WordIndex& index, FormId id) { return cp1251::toUtf8(index.form(id)); }

// A word the index lacks is reported with its spelling, but the test goes on with id 0, so
// failures after that one may concern another form.
FormId formOf(const WordIndex& index, const char* utf8Form) {
    const auto id = index.formOf(cp1251::fromUtf8(utf8Form));
    EXPECT_TRUE(id) << utf8Form;
    return id.value_or(0);
}

TEST(WordIndex, NumbersTheVersesInTextOrderByBook) {
    const FixtureWordIndex fixture;
    const WordIndex& index = fixture.index;
    ASSERT_EQ(index.verseCount(), 13);
    std::vector<int> lines;
    // lineOf counts from 0, the expected list from 1. Its gaps, such as 5 or 8 to 10, are lines
    // that hold no verse.
    for (int verse = 0; verse < index.verseCount(); ++verse) lines.push_back(index.lineOf(verse) + 1);
    EXPECT_EQ(lines, (std::vector<int>{3, 4, 6, 7, 11, 13, 14, 16, 17, 21, 22, 24, 25}));
    EXPECT_EQ(index.bookCount(), 3);
    EXPECT_EQ(index.firstVerseOf(1), 0);
    EXPECT_EQ(index.firstVerseOf(2), 4);
    EXPECT_EQ(index.firstVerseOf(3), 9);
    // One past the last book gives the verse count, so a book's verses run from its own first up
    // to the next book's: book 3 has 9 to 12.
    EXPECT_EQ(index.firstVerseOf(4), 13);
    for (VerseId verse : {0, 3, 4, 8, 9, 12}) EXPECT_EQ(index.bookOf(verse), verse < 4 ? 1 : verse < 9 ? 2 : 3);
}

TEST(WordIndex, FormsWithTheirVersesLemmasAndWords) {
    const FixtureWordIndex fixture;
    const WordIndex& index = fixture.index;
    EXPECT_EQ(index.formCount(), 27);  // "ещё" and "еще" are one form
    const FormId was = formOf(index, "было");
    EXPECT_EQ(std::vector<VerseId>(index.versesOf(was).begin(), index.versesOf(was).end()),
              (std::vector<VerseId>{0, 1}));
    ASSERT_EQ(index.likelyLemmasOf(was).size(), 1u);
    const LemmaId be = index.likelyLemmasOf(was)[0];
    EXPECT_EQ(cp1251::toUtf8(index.lemma(be)), "быть");
    std::vector<std::string> forms;
    for (FormId id : index.formsOfLemma(be)) forms.push_back(form(index, id));
    EXPECT_EQ(forms, (std::vector<std::string>{"был", "было", "быть"}));
    EXPECT_TRUE(index.versesOf(formOf(index, "быть")).empty());  // in the table, not in the text

    const FormId less = formOf(index, "меньший");
    EXPECT_EQ(index.lemmasOf(less).size(), 2u);
    EXPECT_EQ(index.likelyLemmasOf(less).size(), 1u);
    // The form is known, so formOf succeeds, yet it has no lemma: callers must expect an empty
    // list.
    EXPECT_TRUE(index.lemmasOf(formOf(index, "мятутся")).empty());

    std::vector<std::string> words;
    for (FormId id : index.wordsOf(1)) words.push_back(form(index, id));
    EXPECT_EQ(words, (std::vector<std::string>{"и", "было", "так"}));
    EXPECT_FALSE(index.formOf(cp1251::fromUtf8("ещё")));  // looked up folded only
    // The beginning of a form is not itself a form: this lookup takes whole words.
    EXPECT_FALSE(index.formOf(cp1251::fromUtf8("бы")));
}

TEST(WordIndex, FormsByTheirBeginningAndStem) {
    const FixtureWordIndex fixture;
    const WordIndex& index = fixture.index;
    std::vector<std::string> forms;
    // The ids form a half-open range, which works because forms sharing a beginning are numbered
    // side by side in alphabetical order.
    const auto [first, last] = index.formsBeginning(cp1251::fromUtf8("м"));
    for (int id = first; id < last; ++id) forms.push_back(form(index, static_cast<FormId>(id)));
    EXPECT_EQ(forms, (std::vector<std::string>{"меньший", "многое", "мои", "морей", "мудрость", "муж", "мятутся"}));
    const auto none = index.formsBeginning(cp1251::fromUtf8("ю"));
    EXPECT_EQ(none.first, none.second);
    const auto all = index.formsBeginning(cp1251::fromUtf8("был"));
    // "был" and "было"; "быть" parts from them at the third letter.
    EXPECT_EQ(all.second - all.first, 2);
    const auto stemmed = index.formsOfStem(cp1251::fromUtf8("мудрост"));
    ASSERT_EQ(stemmed.size(), 1u);
    EXPECT_EQ(form(index, stemmed[0]), "мудрость");
}

TEST(WordIndexBuilder, AVerseWordTheTableLacksIsAFault) {
    const testing::FixtureScripture fixture(testing::joinLines(testing::fixtureLines()));
    std::string table = testing::fixtureWordForms();
    // The size is taken from the same UTF-8 literal, so the whole row goes, line end included.
    table.erase(table.find("песок"), std::string("песок\tпесок\tпесок\n").size());
    const auto build = buildWordIndex(fixture.text, fixture.scripture.layout(), readWordForms(table).entries);
    ASSERT_EQ(build.errors.size(), 1u);
    EXPECT_EQ(build.errors[0].line, 25);
    // The error counts lines from 1 and the scripture from 0, so 25 and 24 are one line. The
    // offset points at the word itself, three characters in.
    EXPECT_EQ(build.errors[0].offset, fixture.scripture.line(24).start + 3);
    EXPECT_NE(build.errors[0].message.find("песок"), std::string::npos);
}

TEST(WordIndex, TheBiblesIsEmbedded) {
    const WordIndex& index = WordIndex::bible();
    const auto& bible = text::Scripture::bible();
    EXPECT_EQ(index.bookCount(), text::kBibleBookCount);
    int verseLines = 0;
    // Counted from the text alone, so a verse the index skipped or took twice would show.
    for (int line = 0; line < bible.lineCount(); ++line) verseLines += text::isVerse(bible.line(line).kind);
    EXPECT_EQ(index.verseCount(), verseLines);
    EXPECT_EQ(index.lineOf(0), 2);  // Быт. 1:1
    EXPECT_GT(index.formCount(), 49000);
    const auto first = index.wordsOf(0);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(cp1251::toUtf8(index.form(first[0])), "в");
}

}  // namespace
}  // namespace lexaro::search

#include "search/word_query.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

namespace lexaro::search {
namespace {

std::string readBack(const char* utf8Query) {
    return cp1251::toUtf8(queryText(parseWordQuery(cp1251::fromUtf8(utf8Query))));
}

// Each query as the parser reads it, written back in the one form of its meaning.
TEST(WordQuery, ReadsEveryOperator) {
    struct Case {
        const char* query;
        const char* meaning;
    } cases[] = {
        {"любовь", "любовь"},
        {"  Вера   НАДЕЖДА любовь ", "вера надежда любовь"},
        {"Ёлка ЁЖ ещё", "елка еж еще"},
        {"\"в начале\" бог", "\"в начале\" бог"},
        {"\"Сын, Человеческий!\"", "\"сын человеческий\""},
        {"\"слово\"", "\"слово\""},  // a quoted word is that form, not the plain word
        {"-бог любовь", "-бог любовь"},
        {"любовь -\"во веки\"", "любовь -\"во веки\""},
        {"благослов*", "благослов*"},
        {"\"свят* дух\"", "\"свят* дух\""},
        {"-свят*", "-свят*"},
        {"мир | покой", "мир | покой"},
        {"мир|покой|тишина", "мир | покой | тишина"},
        {"вера мир | \"святой дух\" любовь", "вера мир | \"святой дух\" любовь"},
        {"-мир | покой", "-мир | покой"},    // a minus before the first alternative excludes them all
        {"мир | -покой", "мир | покой"},     // and means nothing before a later one
        {"из-за Беф-Сан", "из-за беф-сан"},  // hyphens inside words
        {"слово- -", "слово"},
        {"Бог,сказал", "бог сказал"},  // punctuation separates like a blank
        {"[Иисус] (Христос)", "иисус христос"},
        {"Ин.3:16", "ин"},               // digits are no words
        {"\"в начале", "\"в начале\""},  // an unclosed quote closes at the end
        {"| мир |", "мир"},
        {"мир | | покой", "мир | покой"},
        {"мир \"\" | покой", "мир | покой"},
        {"* - | \"\" 123 love", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(readBack(c.query), c.meaning) << c.query;
}

TEST(WordQuery, ReadingTheWrittenFormGivesTheSameQuery) {
    for (const char* utf8Query :
         {"вера -\"во веки\" | свят* мир", "\"в начале\" | бог* -мир", "-а | б в", "\"отче\" наш -\"отцы\""}) {
        const WordQuery query = parseWordQuery(cp1251::fromUtf8(utf8Query));
        EXPECT_EQ(parseWordQuery(queryText(query)), query) << utf8Query;
    }
}

TEST(WordQuery, StructureOfGroupsTermsAndWords) {
    const WordQuery query = parseWordQuery(cp1251::fromUtf8("-\"Святой Дух*\" | мир вера"));
    ASSERT_EQ(query.groups.size(), 2u);
    EXPECT_TRUE(query.groups[0].excluded);
    ASSERT_EQ(query.groups[0].alternatives.size(), 2u);
    const QueryTerm& phrase = query.groups[0].alternatives[0];
    EXPECT_TRUE(phrase.phrase());
    EXPECT_TRUE(phrase.quoted);
    EXPECT_EQ(phrase.words,
              (std::vector<QueryWord>{{cp1251::fromUtf8("святой"), false}, {cp1251::fromUtf8("дух"), true}}));
    EXPECT_FALSE(query.groups[0].alternatives[1].phrase());
    EXPECT_FALSE(query.groups[0].alternatives[1].quoted);
    EXPECT_FALSE(query.groups[1].excluded);
    EXPECT_TRUE(parseWordQuery(cp1251::fromUtf8("\"мир\"")).groups[0].alternatives[0].quoted);
}

TEST(WordQuery, OnlyExclusionsOrNoWordFindNothing) {
    struct Case {
        const char* query;
        bool findsNothing;
    } cases[] = {
        {"", true},           {"  ,. 12", true}, {"-мир", true}, {"-мир -\"в начале\"", true},
        {"-мир вера", false}, {"мир", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseWordQuery(cp1251::fromUtf8(c.query)).findsNothing(), c.findsNothing) << c.query;
}

}  // namespace
}  // namespace lexaro::search

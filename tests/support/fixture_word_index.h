#pragma once
// The word index of the fixture text (fixture_text.h), built at run time from a small word forms
// table of its own as the build step builds the Bible's.

#include <stdexcept>
#include <string>

#include "search/word_index.h"
#include "search/word_index_builder.h"
#include "tests/support/fixture_text.h"

namespace lexaro::testing {

// Every word of the fixture's verses; "был", "было" and "быть" are forms of one lemma, and
// "ещё" the same form as the text's "еще".
inline const char* fixtureWordForms() {
    return "блажен\tблаженный\tблаженный\n"
           "был\tбыть\tбыть\n"
           "было\tбыть\tбыть\n"
           "быть\tбыть\tбыть\n"
           "в\tв\tв\n"
           "восстают\tвосставать\tвосставать\n"
           "всякая\tвсякий\tвсякий\n"
           "вторая\tвторой\tвторой\n"
           "дано\tдать\tдать\n"
           "еще\tеще\tеще\n"
           "ещё\tеще\tеще\n"
           "зачем\tзачем\tзачем\n"
           "и\tи\tи\n"
           "меньший\tменьший|малый\tмалый\n"
           "многое\tмногое|многий\tмногий\n"
           "мои\tмой\tмой\n"
           "морей\tморе\tморе\n"
           "мудрость\tмудрость\tмудрость\n"
           "муж\tмуж\tмуж\n"
           "мятутся\t\t\n"
           "начале\tначало\tначало\n"
           "песок\tпесок\tпесок\n"
           "поэтому\tпоэтому\tпоэтому\n"
           "руки\tрука\tрука\n"
           "так\tтак\tтак\n"
           "форма\tформа\tформа\n"
           "цари\tцарь\tцарь\n"
           "я\tя\tя\n";
}

inline search::WordIndexTables fixtureWordIndexTables(const FixtureScripture& fixture) {
    const auto reading = search::readWordForms(fixtureWordForms());
    auto build = search::buildWordIndex(fixture.text, fixture.scripture.layout(), reading.entries);
    if (!reading.ok() || !build.ok()) throw std::logic_error("the fixture's word forms do not fit its text");
    return std::move(build.tables);
}

// Built in the order the members stand; not to be copied (the index views the tables).
struct FixtureWordIndex {
    FixtureScripture fixture{joinLines(fixtureLines())};
    search::WordIndexTables tables = fixtureWordIndexTables(fixture);
    search::WordIndex index{search::viewOf(tables)};
};

}  // namespace lexaro::testing

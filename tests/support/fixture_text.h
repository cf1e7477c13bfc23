#pragma once
// Small hand-written texts in the scripture grammar, written in UTF-8 and stored as the
// program stores its text: cp1251 with CR LF line ends.

#include <string>
#include <vector>

#include "text/book_table.h"
#include "text/cp1251.h"
#include "text/grammar.h"
#include "text/scripture.h"

namespace lexaro::testing {

inline std::string joinLines(const std::vector<std::string>& utf8Lines) {
    std::string text;
    for (const auto& line : utf8Lines) text += cp1251::fromUtf8(line) + "\r\n";
    return text;
}

// Three books: one of two chapters (with the second verse form), a book of three psalms whose
// last one stands under an inner heading instead of a marker, and a book with a preface and a
// marker with trailing blanks.
inline std::vector<std::string> fixtureLines() {
    return {
        "\t\tПЕРВАЯ КНИГА",       // 1
        "Гл.1",                   // 2
        "\t1\tВ начале было.",    // 3
        "\t2\tИ было так.",       // 4
        "Гл.2",                   // 5
        "\t1 \tВторая форма.",    // 6
        "\t2 \tИ еще.",           // 7
        "",                       // 8
        "\t\tПСАЛМЫ",             // 9
        "Пс.1",                   // 10
        "\t1\tБлажен муж.",       // 11
        "Пс.2",                   // 12
        "\t1\tЗачем мятутся.",    // 13
        "\t2\tВосстают цари.",    // 14
        "\t\t[Псалом внутри ",    // 15
        "\t1 \tЯ был меньший.",   // 16
        "\t2 \tРуки мои.",        // 17
        "",                       // 18
        "\t\tТРЕТЬЯ КНИГА *",     // 19
        "Предисловие:",           // 20
        "\t1\tМногое дано.",      // 21
        "\t2 \tПоэтому.",         // 22
        "Гл.1  ",                 // 23
        "\t1\tВсякая мудрость.",  // 24
        "\t2\tПесок морей.",      // 25
    };
}

inline text::GrammarRules fixtureRules() {
    text::GrammarRules rules;
    rules.chapterCounts = {2, 3, 1};
    rules.psalmsBook = 2;
    rules.prefaceBook = 3;
    return rules;
}

inline std::vector<text::BookEntry> fixtureBooks() {
    return {
        {cp1251::fromUtf8("Первая"), cp1251::fromUtf8("Перв."), 2, 0, {}},
        {cp1251::fromUtf8("Псалмы"), cp1251::fromUtf8("Пс."), 3, 0, {}},
        {cp1251::fromUtf8("Третья *"), cp1251::fromUtf8("Тр."), 1, 0, {}},
    };
}

// Owns its text, so the Scripture view over it stays valid.
struct FixtureScripture {
    std::string text;
    text::Scripture scripture;

    explicit FixtureScripture(std::string source)
        : text(std::move(source)), scripture(text, text::checkScripture(text, fixtureRules()).layout, fixtureBooks()) {}
    FixtureScripture(const FixtureScripture&) = delete;
    FixtureScripture& operator=(const FixtureScripture&) = delete;
};

}  // namespace lexaro::testing

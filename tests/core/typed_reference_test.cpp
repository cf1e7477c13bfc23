// References as people type them: the book by any of its names or in the wrong keyboard layout,
// the numbers in every form read, and what is refused.
#include "text/typed_reference.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro::text {
namespace {

const BookTable& books() { return Scripture::bible().books(); }

struct Expected {
    int book;
    std::string chapter, firstVerse, lastVerse, lastChapter;
};

TEST(TypedReference, ReadsWhatReadersType) {
    const std::pair<std::string, Expected> cases[] = {
        {"Ин 3:16", {54, "3", "16", "", ""}},
        {"Ин. 3:16", {54, "3", "16", "", ""}},
        {"ин3:16", {54, "3", "16", "", ""}},
        {"Ин. 3 16", {54, "3", "16", "", ""}},
        {"Иоанн 3:16", {54, "3", "16", "", ""}},
        {"Евангелие от Иоанна 3:16", {54, "3", "16", "", ""}},
        {"евангелие от иоанна 3.16", {54, "3", "16", "", ""}},
        {"1 Кор 13:4-7", {64, "13", "4", "7", ""}},
        {"1Кор13", {64, "13", "", "", ""}},
        {"1 Коринфянам 13", {64, "13", "", "", ""}},
        {"Пс 50", {22, "50", "", "", ""}},
        {"Псалом 50", {22, "50", "", "", ""}},
        {"Быт", {1, "", "", "", ""}},
        {"Бытие 1:1", {1, "1", "1", "", ""}},
        {"Откр. 22:21", {77, "22", "21", "", ""}},
        {"Апокалипсис 1", {77, "1", "", "", ""}},
        {"Сир 1", {27, "1", "", "", ""}},
        {"Пс 151:1", {22, "151", "1", "", ""}},
        {"Матфей 5:3", {51, "5", "3", "", ""}},
        {"4 Цар. 2:11", {12, "2", "11", "", ""}},
        {"1 Солунянам 5:17", {70, "5", "17", "", ""}},
        {"Посл. Иер. 1:1", {31, "1", "1", "", ""}},
        {"Ин.3:36-4:2", {54, "3", "36", "2", "4"}},
        {"Ин. 3:36 – 4:2", {54, "3", "36", "2", "4"}},
        {"Ин 3:16—18.", {54, "3", "16", "18", ""}},
        {"  Быт. \t 1:1 \r\n", {1, "1", "1", "", ""}},
        {"Ин. 0003:016-00018", {54, "0003", "016", "00018", ""}},
        {"Ин. 99999999:1", {54, "99999999", "1", "", ""}},
        // The Latin layout by mistake: "BY" is "ИН" on a Russian keyboard.
        {"BY 3:16", {54, "3", "16", "", ""}},
        {"by3:16", {54, "3", "16", "", ""}},
        {"1Rjh 13", {64, "13", "", "", ""}},
        {"Vb[ 5:2", {40, "5", "2", "", ""}},
    };
    for (const auto& [typed, expected] : cases) {
        const TypedReference read = readTypedReference(books(), typed);
        ASSERT_TRUE(read.ok()) << typed << " problem " << static_cast<int>(read.problem);
        EXPECT_EQ(read.book, expected.book) << typed;
        EXPECT_EQ(read.chapter, expected.chapter) << typed;
        EXPECT_EQ(read.firstVerse, expected.firstVerse) << typed;
        EXPECT_EQ(read.lastVerse, expected.lastVerse) << typed;
        EXPECT_EQ(read.lastChapter, expected.lastChapter) << typed;
    }
}

TEST(TypedReference, RefusesWithTheReason) {
    const std::pair<std::string, ReferenceProblem> cases[] = {
        {"", ReferenceProblem::Empty},
        {" \t ", ReferenceProblem::Empty},
        {"3:16", ReferenceProblem::NotAReference},
        {"Ин. 3:", ReferenceProblem::NotAReference},
        {"Ин. 3:16-", ReferenceProblem::NotAReference},
        {"Ин. 3:x", ReferenceProblem::UnknownBook},  // "x" ends the name, "Ин. 3:x" names no book
        {"Ин. 3:16:17", ReferenceProblem::NotAReference},
        {"Ин. 3:16-18-20", ReferenceProblem::NotAReference},
        {"Ин. -3", ReferenceProblem::NotAReference},
        {"И\nн. 3:16", ReferenceProblem::NotAReference},
        {"Ин.\xC2\xA0"
         "3",
         ReferenceProblem::NotAReference},  // a no-break space is no blank here
        {"Хлеб 3:16", ReferenceProblem::UnknownBook},
        {"Е 1:1", ReferenceProblem::AmbiguousBook},
        {"Фил 1:1", ReferenceProblem::AmbiguousBook},
        {std::string(kLongestTypedReference + 1, 'x'), ReferenceProblem::TooLong},
        {cp1251::toUtf8(std::string(kLongestTypedReference, '\xFF')), ReferenceProblem::UnknownBook},  // 200 "я"
        {cp1251::toUtf8(std::string(kLongestTypedReference + 1, '\xFF')), ReferenceProblem::TooLong},
        {"\xFF\xFEИн. 3:16", ReferenceProblem::NotText},
        {"Ин. 3:16\xC0\xAF", ReferenceProblem::NotText},  // an overlong "/"
        {"Ин\xD0", ReferenceProblem::NotText},
        {"\xED\xA0\x80 Ин. 3:16", ReferenceProblem::NotText},  // a surrogate
    };
    for (const auto& [typed, problem] : cases) {
        const TypedReference read = readTypedReference(books(), typed);
        EXPECT_EQ(read.problem, problem) << typed;
        EXPECT_EQ(read.book, 0) << typed;
    }
}

TEST(TypedReference, EveryBookIsFoundByItsAbbreviationAndItsTitle) {
    for (int book = 1; book <= books().count(); ++book) {
        const BookEntry& entry = books().book(book);
        std::string title = entry.title;
        if (title.ends_with(" *")) title.resize(title.size() - 2);  // the deuterocanonical mark is not typed
        for (const std::string& name : {entry.abbreviation, title}) {
            const TypedReference read = readTypedReference(books(), cp1251::toUtf8(name) + " 1");
            EXPECT_EQ(read.book, book) << cp1251::toUtf8(name);
        }
    }
}

}  // namespace
}  // namespace lexaro::text

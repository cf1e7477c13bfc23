// References as people type them: the book by any of its names or in the wrong keyboard layout,
// the numbers in every form read, and what is refused.
#include "text/typed_reference.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro::text {
namespace {

// Expected book numbers are positions in the real Bible's table, counted from 1: 54 is John, 77 is
// Revelation.
const BookTable& books() { return Scripture::bible().books(); }

// What a typed text must be read as. A book typed alone has no ranges at all, so "Быт" expects {1,
// {}}.
struct Expected {
    int book;
    // The numbers stay text exactly as typed, leading zeros included: "0003:016" keeps "0003" and
    // "016". The last chapter is filled only when a range crosses chapters: "3:36-4:2" gives 3,
    // 36, 2, 4, while "3:16—18" leaves it out.
    std::vector<TypedRange> ranges;  // chapter, first verse, last verse, last chapter
};

// Compares field by field so that a failure names the typed text and the range. A failed ASSERT
// leaves only this function, so the loop that called it still goes on to its next case.
void expectRead(const std::string& typed, const Expected& expected) {
    const TypedReference read = readTypedReference(books(), typed);
    ASSERT_TRUE(read.ok()) << typed << " problem " << static_cast<int>(read.problem);
    EXPECT_EQ(read.book, expected.book) << typed;
    // The loop below indexes both lists by the same i, so the sizes must agree before it starts.
    ASSERT_EQ(read.ranges.size(), expected.ranges.size()) << typed;
    for (std::size_t i = 0; i < read.ranges.size(); ++i) {
        const TypedRange& range = read.ranges[i];
        const TypedRange& wanted = expected.ranges[i];
        EXPECT_EQ(range.chapter, wanted.chapter) << typed << " range " << i;
        EXPECT_EQ(range.firstVerse, wanted.firstVerse) << typed << " range " << i;
        EXPECT_EQ(range.lastVerse, wanted.lastVerse) << typed << " range " << i;
        EXPECT_EQ(range.lastChapter, wanted.lastChapter) << typed << " range " << i;
    }
}

// Reading does not check the numbers against the text: "Ин. 99999999:1" is accepted, though John
// has no such chapter. Only the form counts here, and whether the place exists is left to whoever
// uses the result.
TEST(TypedReference, ReadsWhatReadersType) {
    // The wrong-layout cases are translated key by key: "1Rjh" is "1Кор". In "Vb[" the bracket is
    // the key of "х", so it has to count as a letter of the name "Мих" and not as punctuation.
    const std::pair<std::string, Expected> cases[] = {
        {"Ин 3:16", {54, {{"3", "16", "", ""}}}},
        {"Ин. 3:16", {54, {{"3", "16", "", ""}}}},
        {"ин3:16", {54, {{"3", "16", "", ""}}}},
        {"Ин. 3 16", {54, {{"3", "16", "", ""}}}},
        {"Иоанн 3:16", {54, {{"3", "16", "", ""}}}},
        {"Евангелие от Иоанна 3:16", {54, {{"3", "16", "", ""}}}},
        {"евангелие от иоанна 3.16", {54, {{"3", "16", "", ""}}}},
        {"1 Кор 13:4-7", {64, {{"13", "4", "7", ""}}}},
        {"1Кор13", {64, {{"13", "", "", ""}}}},
        {"1 Коринфянам 13", {64, {{"13", "", "", ""}}}},
        {"Пс 50", {22, {{"50", "", "", ""}}}},
        {"Псалом 50", {22, {{"50", "", "", ""}}}},
        {"Быт", {1, {}}},
        {"Бытие 1:1", {1, {{"1", "1", "", ""}}}},
        {"Откр. 22:21", {77, {{"22", "21", "", ""}}}},
        {"Апокалипсис 1", {77, {{"1", "", "", ""}}}},
        {"Сир 1", {27, {{"1", "", "", ""}}}},
        {"Пс 151:1", {22, {{"151", "1", "", ""}}}},
        {"Матфей 5:3", {51, {{"5", "3", "", ""}}}},
        {"4 Цар. 2:11", {12, {{"2", "11", "", ""}}}},
        {"1 Солунянам 5:17", {70, {{"5", "17", "", ""}}}},
        {"Посл. Иер. 1:1", {31, {{"1", "1", "", ""}}}},
        {"Ин.3:36-4:2", {54, {{"3", "36", "2", "4"}}}},
        {"Ин. 3:36 – 4:2", {54, {{"3", "36", "2", "4"}}}},
        {"Ин 3:16—18.", {54, {{"3", "16", "18", ""}}}},
        {"  Быт. \t 1:1 \r\n", {1, {{"1", "1", "", ""}}}},
        {"Ин. 0003:016-00018", {54, {{"0003", "016", "00018", ""}}}},
        {"Ин. 99999999:1", {54, {{"99999999", "1", "", ""}}}},
        // The Latin layout by mistake: "BY" is "ИН" on a Russian keyboard.
        {"BY 3:16", {54, {{"3", "16", "", ""}}}},
        {"by3:16", {54, {{"3", "16", "", ""}}}},
        {"1Rjh 13", {64, {{"13", "", "", ""}}}},
        {"Vb[ 5:2", {40, {{"5", "2", "", ""}}}},
    };
    // Chapter and verse may be parted by a colon, a full stop or a blank, and a range by a hyphen
    // or either dash. A full stop after the last number is ignored.
    for (const auto& [typed, expected] : cases) expectRead(typed, expected);
}

// The common names and abbreviations, a number after a book of one chapter, and lists.
TEST(TypedReference, ReadsCommonNamesOneChapterBooksAndLists) {
    // In a book of one chapter the reader supplies chapter 1, so "Иуд 3-5" becomes verses 3 to 5
    // of chapter 1. This also decides what a comma means: "Иуд 3,5" is two verses, while "Мф 5,3"
    // is chapter 5, verse 3.
    const std::pair<std::string, Expected> cases[] = {
        {"Мт 5:3", {51, {{"5", "3", "", ""}}}},
        {"Екклесиаст 1:2", {24, {{"1", "2", "", ""}}}},
        {"Экклесиаст 1:2", {24, {{"1", "2", "", ""}}}},
        {"Проповедник 1:2", {24, {{"1", "2", "", ""}}}},
        {"Судьи 1:1", {7, {{"1", "1", "", ""}}}},
        {"Песня песней 2:1", {25, {{"2", "1", "", ""}}}},
        {"Сирах 1:1", {27, {{"1", "1", "", ""}}}},
        {"Деяния апостолов 2:1", {55, {{"2", "1", "", ""}}}},
        {"От Матфея 5:3", {51, {{"5", "3", "", ""}}}},
        {"Первое Коринфянам 13:4", {64, {{"13", "4", "", ""}}}},
        {"1-е Кор 13:4", {64, {{"13", "4", "", ""}}}},
        {"2-е Солунянам 3:1", {71, {{"3", "1", "", ""}}}},
        {"Иисус Навин 1:1", {6, {{"1", "1", "", ""}}}},
        {"Иеремия 1:1", {29, {{"1", "1", "", ""}}}},
        {"Послание Иеремии 1:1", {31, {{"1", "1", "", ""}}}},
        // Other endings and shorter forms of the names in the table and the titles.
        {"Притчи 1:1", {23, {{"1", "1", "", ""}}}},
        {"Исаия 1:1", {28, {{"1", "1", "", ""}}}},
        {"Екклезиаст 1:2", {24, {{"1", "2", "", ""}}}},
        {"Судей 1:1", {7, {{"1", "1", "", ""}}}},
        {"Деяния 1:1", {55, {{"1", "1", "", ""}}}},
        {"Соборное послание Иакова 1:1", {56, {{"1", "1", "", ""}}}},
        {"Второе Петра 1:1", {58, {{"1", "1", "", ""}}}},
        {"2-я Царств 1:1", {10, {{"1", "1", "", ""}}}},
        {"I Кор 1:1", {64, {{"1", "1", "", ""}}}},
        // A book of one chapter: a number alone is its verse.
        {"Иуды 3", {62, {{"1", "3", "", ""}}}},
        {"Филимону 4", {75, {{"1", "4", "", ""}}}},
        {"3 Ин 4", {61, {{"1", "4", "", ""}}}},
        {"Иуд 3-5", {62, {{"1", "3", "5", ""}}}},
        {"Иуд 1:3", {62, {{"1", "3", "", ""}}}},
        {"Авд 1 3", {38, {{"1", "3", "", ""}}}},
        {"Иуд 3,5", {62, {{"1", "3", "", ""}, {"1", "5", "", ""}}}},
        // Lists: after ',' a verse of the chapter before, after ';' a chapter.
        {"Мф 5:3,5", {51, {{"5", "3", "", ""}, {"5", "5", "", ""}}}},
        {"Мф 5:3-12; 6:9", {51, {{"5", "3", "12", ""}, {"6", "9", "", ""}}}},
        {"Мф 5:3-12, 14 ; 6:9-13.", {51, {{"5", "3", "12", ""}, {"5", "14", "", ""}, {"6", "9", "13", ""}}}},
        {"Ин 3:36-4:2, 5", {54, {{"3", "36", "2", "4"}, {"4", "5", "", ""}}}},
        {"Мф 5:3, 6:9", {51, {{"5", "3", "", ""}, {"6", "9", "", ""}}}},
        {"Пс 1; 2", {22, {{"1", "", "", ""}, {"2", "", "", ""}}}},
        {"Мф 5,3", {51, {{"5", "3", "", ""}}}},  // a comma between a chapter and its verse
    };
    // A verse after a comma belongs to the chapter where the range before it ended, not where it
    // began: "3:36-4:2, 5" goes on with 4:5. A chapter written out after the comma takes
    // precedence, so "5:3, 6:9" ends in chapter 6.
    for (const auto& [typed, expected] : cases) expectRead(typed, expected);
}

// The reasons are kept apart: a malformed shape is NotAReference, a name that fits no book is
// UnknownBook, and one that fits several is AmbiguousBook. Blanks alone count as nothing typed.
TEST(TypedReference, RefusesWithTheReason) {
    // The length limit counts characters, not bytes. Each "я" takes two bytes in UTF-8, so the
    // longest allowed text of them is 400 bytes and is still refused only for its name; one letter
    // more makes it TooLong.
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
        {"Солунянам 5:17", ReferenceProblem::AmbiguousBook},  // 1 or 2 Thessalonians
        {"Мф 5:3,", ReferenceProblem::NotAReference},
        {"Мф 5:3;", ReferenceProblem::NotAReference},
        {"Мф 5:3,,5", ReferenceProblem::NotAReference},
        {"Мф 5:3-12-14; 6:9", ReferenceProblem::NotAReference},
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
        // Books are numbered from 1, so 0 can't be mistaken for a book. An ambiguous name must
        // give 0 too, not the first book that fits.
        EXPECT_EQ(read.book, 0) << typed;
    }
}

// Guards the table as a whole: a new or changed name that is read as another book, or that becomes
// ambiguous, fails here even if no case above mentions it.
TEST(TypedReference, EveryBookIsFoundByItsAbbreviationAndItsTitle) {
    for (int book = 1; book <= books().count(); ++book) {
        const BookEntry& entry = books().book(book);
        // A copy, because the mark is cut from it below while the table's entry must stay as it
        // is.
        std::string title = entry.title;
        if (title.ends_with(" *")) title.resize(title.size() - 2);  // the deuterocanonical mark is not typed
        for (const std::string& name : {entry.abbreviation, title}) {
            // The table is in cp1251 and the reader takes UTF-8, hence the conversion. Only the
            // book is compared, because the "1" is read as a chapter in one book and as a verse in
            // a book of one chapter.
            const TypedReference read = readTypedReference(books(), cp1251::toUtf8(name) + " 1");
            EXPECT_EQ(read.book, book) << cp1251::toUtf8(name);
        }
    }
}

}  // namespace
}  // namespace lexaro::text

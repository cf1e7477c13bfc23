/*
 * Checks which books a search scope lets through and how scopes are named. A scope is turned into
 * a plain list by asking it about one book number after another, and that list is compared with
 * one put together from runs of numbers. The names are checked in both directions, from scope to
 * name and back, with conversion between UTF-8 and CP1251 at the border.
 */
#include "search/search_scope.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro::search {
namespace {

std::vector<int> booksOf(const SearchScope& scope) {
    std::vector<int> books;
    // The probe goes one number beyond the table at each end, so a scope that lets in book 0 or
    // the number after the last book fails too. The list comes out ascending and without repeats.
    for (int book = 0; book <= text::kBibleBookCount + 1; ++book)
        if (scope.contains(book)) books.push_back(book);
    return books;
}

// Both ends are included: run(51, 54) gives 51, 52, 53, 54. A first above last gives an empty
// list.
std::vector<int> run(int first, int last) {
    std::vector<int> books;
    for (int book = first; book <= last; ++book) books.push_back(book);
    return books;
}

// Appends without sorting, so an expected list must be joined in ascending order to equal what
// booksOf returns.
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The parts of the Bible by the book table's numbers: Быт. 1 … 3 Езд. 50, Мф. 51 … Откр. 77.
TEST(SearchScope, NamedScopesHoldTheirBooks) {
    struct Case {
        NamedScope scope;
        std::vector<int> books;
    } cases[] = {
        {NamedScope::Bible, run(1, 77)},
        {NamedScope::OldTestament, run(1, 50)},
        {NamedScope::NewTestament, run(51, 77)},
        {NamedScope::Pentateuch, run(1, 5)},
        {NamedScope::Historical, joined(run(6, 20), run(47, 49))},  // Нав. … Есф., 1–3 Мак.
        {NamedScope::Wisdom, run(21, 27)},                          // Иов … Сир.
        {NamedScope::Prophetic, joined(run(28, 46), {50})},         // Ис. … Мал., 3 Езд.
        {NamedScope::Gospels, run(51, 54)},
        {NamedScope::ActsAndEpistles, run(55, 76)},
        {NamedScope::Revelation, {77}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(booksOf(SearchScope(c.scope)), c.books) << cp1251::toUtf8(scopeTitle(c.scope));
    // A scope made without arguments is the whole Bible.
    EXPECT_EQ(SearchScope(), SearchScope(NamedScope::Bible));
}

TEST(SearchScope, TheOldTestamentWithoutTheBooksTheTableMarks) {
    const auto& books = text::Scripture::bible().books();
    std::vector<int> unmarked;
    for (int book = 1; book <= 50; ++book)
        if (!books.book(book).title.ends_with(" *")) unmarked.push_back(book);
    // The count pins the table's marks themselves: without it, marks lost from the titles would
    // change both lists alike and go unnoticed. 39 of 50 leaves 11 marked books.
    EXPECT_EQ(unmarked.size(), 39u);
    EXPECT_EQ(booksOf(SearchScope(NamedScope::OldTestamentCanonical)), unmarked);
}

TEST(SearchScope, TheOldTestamentsPartsCoverItOnce) {
    std::vector<int> parts;
    for (auto scope : {NamedScope::Pentateuch, NamedScope::Historical, NamedScope::Wisdom, NamedScope::Prophetic})
        parts = joined(parts, booksOf(SearchScope(scope)));
    // Historical brings 47 to 49 before Wisdom brings 21, so the joined list needs sorting.
    // Repeats are kept, so a book in two parts fails the comparison just as a book in none does.
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, run(1, 50));
}

TEST(SearchScope, RangesOfBooks) {
    EXPECT_EQ(booksOf(SearchScope::books(51, 54)), booksOf(SearchScope(NamedScope::Gospels)));
    EXPECT_EQ(booksOf(SearchScope::books(22, 22)), std::vector<int>{22});
    // A reversed range holds nothing, whereas one that reaches past the table, such as -5 to 200,
    // is cut to the books that exist.
    EXPECT_TRUE(booksOf(SearchScope::books(3, 2)).empty());
    EXPECT_EQ(booksOf(SearchScope::books(-5, 200)), run(1, 77));
}

TEST(SearchScope, ShortNamesAndTitles) {
    struct Case {
        NamedScope scope;
        const char* shortName;
        const char* title;
    } cases[] = {
        {NamedScope::Bible, "Библия", "Вся Библия"},
        {NamedScope::OldTestament, "ВЗ", "Ветхий Завет"},
        {NamedScope::OldTestamentCanonical, "ВЗ-кан", "Ветхий Завет без неканонических книг"},
        {NamedScope::NewTestament, "НЗ", "Новый Завет"},
        {NamedScope::Pentateuch, "Пятикнижие", "Пятикнижие"},
        {NamedScope::Historical, "Исторические", "Исторические книги"},
        {NamedScope::Wisdom, "Учительные", "Учительные книги"},
        {NamedScope::Prophetic, "Пророческие", "Пророческие книги"},
        {NamedScope::Gospels, "Евангелия", "Евангелия"},
        {NamedScope::ActsAndEpistles, "Деяния-Послания", "Деяния и Послания"},
        {NamedScope::Revelation, "Откровение", "Откровение"},
    };
    // The sizes must agree before the loop indexes both lists by i. The order of namedScopes() is
    // fixed here as well.
    ASSERT_EQ(namedScopes().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(namedScopes()[i], c.scope);
        EXPECT_EQ(cp1251::toUtf8(scopeShortName(c.scope)), c.shortName);
        EXPECT_EQ(cp1251::toUtf8(scopeTitle(c.scope)), c.title);
        EXPECT_EQ(scopeOfShortName(cp1251::fromUtf8(c.shortName)), c.scope) << c.shortName;
    }
    // Short names match whatever their letter case, Cyrillic included, but only as a whole:
    // "Евангелие" differs from "Евангелия" in its last letter and finds nothing.
    EXPECT_EQ(scopeOfShortName(cp1251::fromUtf8("вз-КАН")), NamedScope::OldTestamentCanonical);
    EXPECT_EQ(scopeOfShortName(cp1251::fromUtf8("пятикнижие")), NamedScope::Pentateuch);
    EXPECT_EQ(scopeOfShortName(cp1251::fromUtf8("Евангелие")), std::nullopt);
    EXPECT_EQ(scopeOfShortName(""), std::nullopt);
}

}  // namespace
}  // namespace lexaro::search

#pragma once
// Where the word search looks: the whole Bible, one of its named parts, or any range of books.

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "text/book_table.h"

namespace lexaro::search {

enum class NamedScope {
    Bible,                  // Вся Библия
    OldTestament,           // Ветхий Завет
    OldTestamentCanonical,  // Ветхий Завет без неканонических книг (those marked "*")
    NewTestament,           // Новый Завет
    Pentateuch,             // Пятикнижие
    Historical,             // Исторические книги
    Wisdom,                 // Учительные книги
    Prophetic,              // Пророческие книги
    Gospels,                // Евангелия
    ActsAndEpistles,        // Деяния и Послания
    Revelation,             // Откровение
};

// Every named scope, in the order a menu lists them.
std::span<const NamedScope> namedScopes();
// "Ветхий Завет без неканонических книг" (cp1251), for menus and captions.
std::string scopeTitle(NamedScope scope);
// "ВЗ-кан" (cp1251): the short name lexaro-cli takes, and a name to remember the choice by.
std::string scopeShortName(NamedScope scope);
// The scope of a short name, case and "ё" aside.
std::optional<NamedScope> scopeOfShortName(std::string_view cp1251Name);

// A set of the Bible's books.
class SearchScope {
public:
    SearchScope() : SearchScope(NamedScope::Bible) {}
    explicit SearchScope(NamedScope scope);
    // The books first to last, both in; none when first comes after last. Books are numbered from 1.
    static SearchScope books(int first, int last);

    bool contains(int book) const { return book >= 1 && book <= text::kBibleBookCount && books_[book]; }
    bool operator==(const SearchScope&) const = default;

private:
    std::bitset<text::kBibleBookCount + 1> books_;  // [book]; 0 unused
};

}  // namespace lexaro::search

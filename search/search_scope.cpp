/*
 * Turns a named part of the Bible into its title, its short name or its set of books, from one
 * table of book runs. A SearchScope spreads the runs out into one bit per book, so membership
 * tests and comparisons need no table. A short name leads back to its part by comparing folded
 * spellings.
 */
#include "search/search_scope.h"

#include <algorithm>

#include "search/word_text.h"
#include "text/cp1251.h"

namespace lexaro::search {
namespace {

struct BookRun {
    int first = 0;
    int last = -1;  // an unused run holds no book
};

struct ScopeEntry {
    NamedScope scope;
    const char* title;      // UTF-8 here, cp1251 outside
    const char* shortName;  // UTF-8
    // Both ends of a run are in; runs left out stay empty and are looped over zero times. The
    // canonical Old Testament's four runs leave out books 17–19, 26–27, 31–32 and 47–50.
    BookRun books[4];
};

// The parts of the Bible as the Synodal edition orders its 77 books (the book table), with the
// books it marks "*" among the parts they belong to.
const ScopeEntry kScopes[] = {
    {NamedScope::Bible, "Вся Библия", "Библия", {{1, 77}}},
    {NamedScope::OldTestament, "Ветхий Завет", "ВЗ", {{1, 50}}},
    {NamedScope::OldTestamentCanonical,
     "Ветхий Завет без неканонических книг",
     "ВЗ-кан",
     {{1, 16}, {20, 25}, {28, 30}, {33, 46}}},
    {NamedScope::NewTestament, "Новый Завет", "НЗ", {{51, 77}}},
    {NamedScope::Pentateuch, "Пятикнижие", "Пятикнижие", {{1, 5}}},
    {NamedScope::Historical, "Исторические книги", "Исторические", {{6, 20}, {47, 49}}},
    {NamedScope::Wisdom, "Учительные книги", "Учительные", {{21, 27}}},
    {NamedScope::Prophetic, "Пророческие книги", "Пророческие", {{28, 46}, {50, 50}}},
    {NamedScope::Gospels, "Евангелия", "Евангелия", {{51, 54}}},
    {NamedScope::ActsAndEpistles, "Деяния и Послания", "Деяния-Послания", {{55, 76}}},
    {NamedScope::Revelation, "Откровение", "Откровение", {{77, 77}}},
};

constexpr NamedScope kOrder[] = {
    NamedScope::Bible,           NamedScope::OldTestament, NamedScope::OldTestamentCanonical,
    NamedScope::NewTestament,    NamedScope::Pentateuch,   NamedScope::Historical,
    NamedScope::Wisdom,          NamedScope::Prophetic,    NamedScope::Gospels,
    NamedScope::ActsAndEpistles, NamedScope::Revelation,
};

const ScopeEntry& entryOf(NamedScope scope) {
    // The result is dereferenced without a check for the end, so a scope added to the enum needs
    // an entry in kScopes too.
    return *std::find_if(std::begin(kScopes), std::end(kScopes),
                         [scope](const ScopeEntry& entry) { return entry.scope == scope; });
}

}  // namespace

std::span<const NamedScope> namedScopes() { return kOrder; }

std::string scopeTitle(NamedScope scope) { return cp1251::fromUtf8(entryOf(scope).title); }

std::string scopeShortName(NamedScope scope) { return cp1251::fromUtf8(entryOf(scope).shortName); }

std::optional<NamedScope> scopeOfShortName(std::string_view name) {
    const std::string folded = foldedWord(name);
    for (const auto& entry : kScopes)
        if (foldedWord(cp1251::fromUtf8(entry.shortName)) == folded) return entry.scope;
    return std::nullopt;
}

SearchScope::SearchScope(NamedScope scope) {
    for (const auto& run : entryOf(scope).books)
        for (int book = run.first; book <= run.last; ++book) books_.set(book);
}

SearchScope SearchScope::books(int first, int last) {
    SearchScope scope;
    // The default constructor has set the whole Bible, so the set is emptied first. The bounds are
    // then clamped: books(-3, 2) gives books 1 and 2, and books(5, 3) gives none.
    scope.books_.reset();
    for (int book = std::max(first, 1); book <= std::min(last, text::kBibleBookCount); ++book) scope.books_.set(book);
    return scope;
}

}  // namespace lexaro::search

#pragma once
// The query language of the word search, read by one parser:
//
//   слово слово     all of the words in one verse, in any order
//   "слово слово"   the words one after another, each in the form written (punctuation and
//                   brackets between them do not count); "слово" is that one form
//   -слово          no verse with the word; -"…" and -слово* too
//   слово*          any word that begins so
//   слово | слово   either of them; "-а | б" excludes both
//
// Case never matters and "ё" is "е". Whatever is neither a letter nor one of the signs above
// separates words like a blank. The parser refuses nothing, so that a query read while it is
// being typed means what it says so far: an unclosed quote closes at the end, a "|" with nothing
// on one side and a lone "-" or "*" are left out.

#include <string>
#include <string_view>
#include <vector>

namespace lexaro::search {

struct QueryWord {
    std::string text;     // folded cp1251: lower case, "е" for "ё"
    bool prefix = false;  // "слово*"
    bool operator==(const QueryWord&) const = default;
};

// A word, or a phrase of words that must stand one after another.
struct QueryTerm {
    std::vector<QueryWord> words;  // one for a plain word or a quoted one
    // In quotes: a reader quoting words means them as written, so each stands for its own form
    // only (case and "ё" aside), whatever the search's form matching says.
    bool quoted = false;
    bool phrase() const { return words.size() > 1; }
    bool operator==(const QueryTerm&) const = default;
};

// Terms joined by "|": a verse with any of them.
struct QueryGroup {
    std::vector<QueryTerm> alternatives;
    bool excluded = false;  // "-…": no verse with any of them
    bool operator==(const QueryGroup&) const = default;
};

// All groups together: a verse has every group not excluded and none of the excluded ones.
struct WordQuery {
    std::vector<QueryGroup> groups;

    bool empty() const { return groups.empty(); }
    // Nothing to look for: no group, or only excluded ones.
    bool findsNothing() const;
    bool operator==(const WordQuery&) const = default;
};

// The longest query searched, in characters: a whole long verse typed as a phrase fits several
// times over. A longer one is refused before it is read, so that nobody waits on it.
inline constexpr std::size_t kLongestWordQuery = 1000;

WordQuery parseWordQuery(std::string_view cp1251Query);

// The query written back in the language, one way for each meaning (what parsing it gives back):
//   любовь "в начале" -бог* мир | свет
std::string queryText(const WordQuery& query);

}  // namespace lexaro::search

#pragma once
// The word search: the verses that hold what a query asks for, over the verse-level word index.
//
//   const WordSearch& search = ...;                       // over the Bible and its embedded index
//   const auto prepared = search.prepare(parseWordQuery(text), FormMatching::AllForms);
//   const WordSearchResult found = search.find(prepared, SearchScope(NamedScope::Gospels));
//   for (VerseId verse : found.verses) search.verses().reference(verse), search.marks(prepared, verse) ...
//
// Every call is const and keeps no state, so searches may run on any thread, side by side.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "search/indexed_verses.h"
#include "search/search_scope.h"
#include "search/word_index.h"
#include "search/word_query.h"
#include "text/book_table.h"
#include "text/scripture.h"

namespace lexaro::search {

enum class FormMatching {
    AllForms,   // "Все формы слова": a word means every form of the lemmas a reader typing it means
    ExactForm,  // "Точная форма": a word means itself (case and "ё" aside)
};

// The forms of the text each word of a query matches.
class PreparedQuery {
public:
    const WordQuery& query() const { return query_; }
    FormMatching matching() const { return matching_; }

private:
    friend class WordSearch;
    friend struct QueryRun;
    struct Word {
        std::vector<FormId> forms;            // ascending
        std::vector<std::uint64_t> formBits;  // the same as a set, for reading verses word by word
        bool has(FormId form) const { return formBits[form / 64] >> (form % 64) & 1; }
    };
    using Term = std::vector<Word>;  // one word, or a phrase's words in order

    WordQuery query_;
    FormMatching matching_ = FormMatching::AllForms;
    std::vector<std::vector<Term>> terms_;  // [group][alternative]
};

struct WordSearchResult {
    std::vector<VerseId> verses;                                 // in the Bible's order
    std::array<int, text::kBibleBookCount + 1> versesPerBook{};  // [book]; 0 unused
    int bookCount() const;                                       // books with at least one verse
};

// A marked word of a verse: where it stands in the verse's text (cp1251, a byte a letter).
struct WordMark {
    int offset = 0;
    int length = 0;
    bool operator==(const WordMark&) const = default;
};

class WordSearch {
public:
    // The index must be the scripture's own (see IndexedVerses).
    WordSearch(const text::Scripture& scripture, const WordIndex& index);

    PreparedQuery prepare(WordQuery query, FormMatching matching) const;
    WordSearchResult find(const PreparedQuery& query, const SearchScope& scope) const;
    // The words of a verse that the query's words and phrases match, in text order (excluded
    // words never: a found verse has none).
    std::vector<WordMark> marks(const PreparedQuery& query, VerseId verse) const;

    // The forms of the text a query word matches, ascending.
    std::vector<FormId> formsMatching(const QueryWord& word, FormMatching matching) const;

    const IndexedVerses& verses() const { return verses_; }
    const WordIndex& index() const { return index_; }

private:
    const WordIndex& index_;
    IndexedVerses verses_;
};

}  // namespace lexaro::search

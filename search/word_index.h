#pragma once
// The verse-level word index read in place: the text's forms with their lemmas and stems, the
// verses of each form, and the words of each verse. The Bible's is prepared at build time and
// embedded, so nothing is built when the program starts.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

#include "search/word_index_tables.h"

namespace lexaro::search {

using FormId = std::uint16_t;
using LemmaId = std::uint16_t;
using VerseId = std::uint16_t;

class WordIndex {
public:
    explicit WordIndex(WordIndexView arrays) : arrays_(arrays) {}

    // The embedded Bible's.
    static const WordIndex& bible();

    int formCount() const { return static_cast<int>(arrays_.formStarts.size()) - 1; }
    int lemmaCount() const { return static_cast<int>(arrays_.lemmaStarts.size()) - 1; }
    int verseCount() const { return static_cast<int>(arrays_.verseLines.size()); }
    int bookCount() const { return static_cast<int>(arrays_.bookFirstVerses.size()) - 1; }

    std::string_view form(FormId form) const { return stringAt(arrays_.formChars, arrays_.formStarts, form); }
    std::string_view lemma(LemmaId lemma) const { return stringAt(arrays_.lemmaChars, arrays_.lemmaStarts, lemma); }

    // The form spelled so (folded), if the text has it.
    std::optional<FormId> formOf(std::string_view folded) const;
    // The forms that begin so (folded): [first, last), empty when none does.
    std::pair<FormId, FormId> formsBeginning(std::string_view folded) const;
    // The forms whose Snowball stem is this.
    std::span<const FormId> formsOfStem(std::string_view stem) const;

    std::span<const LemmaId> lemmasOf(FormId form) const {
        return runAt(arrays_.formLemmas, arrays_.formLemmaStarts, form);
    }
    std::span<const LemmaId> likelyLemmasOf(FormId form) const {
        return runAt(arrays_.formLikelyLemmas, arrays_.formLikelyStarts, form);
    }
    std::span<const FormId> formsOfLemma(LemmaId lemma) const {
        return runAt(arrays_.lemmaForms, arrays_.lemmaFormStarts, lemma);
    }

    // The verses a form stands in, ascending.
    std::span<const VerseId> versesOf(FormId form) const {
        return runAt(arrays_.formVerses, arrays_.formVerseStarts, form);
    }
    // A verse's words in order, as forms.
    std::span<const FormId> wordsOf(VerseId verse) const {
        return runAt(arrays_.verseWords, arrays_.verseWordStarts, verse);
    }
    int lineOf(VerseId verse) const { return arrays_.verseLines[verse]; }
    // Books are numbered from 1; a book's verses are [firstVerseOf(book), firstVerseOf(book + 1)).
    int firstVerseOf(int book) const { return arrays_.bookFirstVerses[book - 1]; }
    int bookOf(VerseId verse) const;

private:
    template <typename T>
    static std::span<const T> runAt(std::span<const T> values, std::span<const std::uint32_t> starts,
                                    std::size_t index) {
        return values.subspan(starts[index], starts[index + 1] - starts[index]);
    }
    static std::string_view stringAt(std::span<const char> chars, std::span<const std::uint32_t> starts,
                                     std::size_t index) {
        return {chars.data() + starts[index], starts[index + 1] - starts[index]};
    }

    WordIndexView arrays_;
};

}  // namespace lexaro::search

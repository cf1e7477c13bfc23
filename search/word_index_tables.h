#pragma once
// The verse-level word index of a scripture text, as flat arrays: built at build time for the
// Bible and embedded, then read in place. Ids are 16 bits wide (forms, lemmas, stems, verses and
// lines each number fewer than 65,536 in the Bible; the build checks it); each "…Starts" array
// holds where every entry's run begins in the array it names, then the end.

#include <cstdint>
#include <span>
#include <vector>

namespace lexaro::search {

template <typename T>
using OwnedArray = std::vector<T>;
template <typename T>
using ArrayView = std::span<const T>;

template <template <typename> class Array>
struct WordIndexArrays {
    // The text's forms folded (lower case, "е" for "ё"), sorted byte-wise, back to back; a form's
    // id is its place in that order, so the forms sharing a beginning have neighbouring ids.
    Array<char> formChars;
    Array<std::uint32_t> formStarts;
    Array<std::uint32_t> formLemmaStarts;  // each form's lemmas (every reading)...
    Array<std::uint16_t> formLemmas;
    Array<std::uint32_t> formLikelyStarts;  // ...and those a reader typing it means
    Array<std::uint16_t> formLikelyLemmas;
    Array<char> lemmaChars;  // the lemmas, sorted byte-wise
    Array<std::uint32_t> lemmaStarts;
    Array<std::uint32_t> lemmaFormStarts;  // the forms that belong to each lemma
    Array<std::uint16_t> lemmaForms;
    Array<char> stemChars;  // the Snowball stems of the forms, sorted byte-wise
    Array<std::uint32_t> stemStarts;
    Array<std::uint32_t> stemFormStarts;  // the forms of each stem
    Array<std::uint16_t> stemForms;
    Array<std::uint32_t> formVerseStarts;  // the verses each form stands in, ascending
    Array<std::uint16_t> formVerses;
    Array<std::uint32_t> verseWordStarts;  // each verse's words in order, as form ids
    Array<std::uint16_t> verseWords;
    Array<std::uint16_t> verseLines;       // the line of each verse; verses are numbered in text order
    Array<std::uint16_t> bookFirstVerses;  // the first verse of each book, then the verse count
};

// Calls visit(name, array...) for every array, taking the same array of each set, in the order
// above (the build step writes them so): forEachArray(copy, view, tables) pairs them up.
template <typename Visit, typename... Sets>
void forEachArray(Visit&& visit, Sets&... sets) {
    visit("formChars", sets.formChars...);
    visit("formStarts", sets.formStarts...);
    visit("formLemmaStarts", sets.formLemmaStarts...);
    visit("formLemmas", sets.formLemmas...);
    visit("formLikelyStarts", sets.formLikelyStarts...);
    visit("formLikelyLemmas", sets.formLikelyLemmas...);
    visit("lemmaChars", sets.lemmaChars...);
    visit("lemmaStarts", sets.lemmaStarts...);
    visit("lemmaFormStarts", sets.lemmaFormStarts...);
    visit("lemmaForms", sets.lemmaForms...);
    visit("stemChars", sets.stemChars...);
    visit("stemStarts", sets.stemStarts...);
    visit("stemFormStarts", sets.stemFormStarts...);
    visit("stemForms", sets.stemForms...);
    visit("formVerseStarts", sets.formVerseStarts...);
    visit("formVerses", sets.formVerses...);
    visit("verseWordStarts", sets.verseWordStarts...);
    visit("verseWords", sets.verseWords...);
    visit("verseLines", sets.verseLines...);
    visit("bookFirstVerses", sets.bookFirstVerses...);
}

using WordIndexTables = WordIndexArrays<OwnedArray>;
using WordIndexView = WordIndexArrays<ArrayView>;

// A view of tables built at run time; valid while they are.
inline WordIndexView viewOf(const WordIndexTables& tables) {
    WordIndexView view;
    forEachArray(
        [](const char*, auto& viewed, const auto& owned) {
            viewed = {owned.data(), owned.size()};
        },
        view, tables);
    return view;
}

}  // namespace lexaro::search

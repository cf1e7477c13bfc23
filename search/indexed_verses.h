#pragma once
// The verses the word index numbers, as a reader sees them: book, text, place and reference.

#include <string>
#include <string_view>

#include "search/word_index.h"
#include "text/scripture.h"

namespace lexaro::search {

class IndexedVerses {
public:
    // The index must be the scripture's own: the Bible's with the Bible, a fixture's with a fixture.
    IndexedVerses(const text::Scripture& scripture, const WordIndex& index);

    int count() const { return index_.verseCount(); }
    int book(VerseId verse) const { return index_.bookOf(verse); }
    int line(VerseId verse) const { return index_.lineOf(verse); }
    // The verse's text, after its number, without the line break (cp1251).
    std::string_view text(VerseId verse) const;
    // Where that text begins in the scripture: the place to show the verse at.
    text::Offset textStart(VerseId verse) const;
    // "Ин.3:16" (cp1251): the reference copying the verse puts in brackets.
    std::string reference(VerseId verse) const;

private:
    const text::Scripture& scripture_;
    const WordIndex& index_;
};

}  // namespace lexaro::search

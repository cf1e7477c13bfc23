#include "search/indexed_verses.h"

#include <stdexcept>

#include "text/book_table.h"
#include "text/reference.h"

namespace lexaro::search {
namespace {

// Blanks and control characters off both ends, as the verse's copy trims the panels.
std::string_view withoutBlanks(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    return text;
}

}  // namespace

IndexedVerses::IndexedVerses(const text::Scripture& scripture, const WordIndex& index)
    : scripture_(scripture), index_(index) {
    const bool fits =
        index.bookCount() == scripture.books().count() &&
        (index.verseCount() == 0 || (index.lineOf(index.verseCount() - 1) < scripture.lineCount() &&
                                     text::isVerse(scripture.line(index.lineOf(index.verseCount() - 1)).kind)));
    if (!fits) throw std::invalid_argument("the word index was built for another text");
}

std::string_view IndexedVerses::text(VerseId verse) const {
    const int line = index_.lineOf(verse);
    const std::string_view lineText = scripture_.lineText(line);
    const auto numberTab = lineText.find('\t', 1);
    return numberTab == std::string_view::npos ? std::string_view() : lineText.substr(numberTab + 1);
}

text::Offset IndexedVerses::textStart(VerseId verse) const {
    return static_cast<text::Offset>(text(verse).data() - scripture_.text().data());
}

std::string IndexedVerses::reference(VerseId verse) const {
    // As the verse's copy names it: the book's abbreviation, the chapter shown for the verse
    // (none for the preface of Sirach) and the verse number.
    const text::CaretReference place = text::referenceAt(scripture_, textStart(verse));
    return text::bookReference(
        scripture_.books().book(place.book).abbreviation,
        std::string(withoutBlanks(place.chapter)) + ":" + std::string(withoutBlanks(place.verse)));
}

}  // namespace lexaro::search

/*
 * Each entry point changes the one stored reference state first and then sends a single
 * placeChanged signal, so the receivers already read the new reference through it.
 */
#include "reader/reader_place.h"

namespace lexaro::reader {

ReaderPlace::ReaderPlace(const text::Scripture& scripture, QObject* parent) : QObject(parent), scripture_(scripture) {}

void ReaderPlace::showCaret(text::Offset caretLine) {
    const auto reference = text::referenceAt(scripture_, caretLine);
    const bool ranToEnd = reference_.show(reference, scripture_.books());
    announce(PlaceChange::Source::Caret, reference.book, ranToEnd, scripture_.addressAt(caretLine));
}

void ReaderPlace::showPassage(int book, int chapter, int verse, std::string note) {
    reference_.showPassage(scripture_.books(), book, chapter, verse, std::move(note));
    announce(PlaceChange::Source::VisitedPassage, book, false);
}

// The change carries book 0 and an empty title here, so a receiver must check the source before
// taking that for a place outside the books.
void ReaderPlace::setNote(std::string note) {
    reference_.setNote(std::move(note));
    announce(PlaceChange::Source::Note, 0, false);
}

void ReaderPlace::announce(PlaceChange::Source source, int book, bool ranToEnd,
                           std::optional<text::VerseAddress> address) {
    const std::string title = book > 0 ? scripture_.books().book(book).title : std::string();
    // The change holds a pointer to reference_, not a copy: a receiver that keeps it will see
    // later places through it.
    emit placeChanged(PlaceChange{source, book, title, ranToEnd, &reference_, address});
}

}  // namespace lexaro::reader

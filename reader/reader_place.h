#pragma once
// The reader's place, announced once: whenever the caret's book, chapter and verse are shown
// anew, one placeChanged notification goes out, and the tree, the caption, the status bar and
// the parallel-passages panel each take what they show from it.

#include <QObject>
#include <optional>
#include <string>

#include "text/address.h"
#include "text/reference.h"
#include "text/scripture.h"

namespace lexaro::reader {

struct PlaceChange {
    enum class Source {
        Caret,           // the caret's own line
        VisitedPassage,  // a parallel passage on show; the current reference stays
        Note,            // only the note panel changed
    };
    Source source = Source::Caret;
    int book = 0;           // 0 when the place lies in no book
    std::string title;      // the book's title (cp1251), empty with no book
    bool ranToEnd = false;  // the caret's reference was shown to its end (not on a heading)
    const text::ReferenceState* state = nullptr;
    // The verse of the caret's line, for those keyed by the verse; nothing off a verse line (a
    // heading, a chapter's marker) and for the other sources.
    std::optional<text::VerseAddress> address;
};

class ReaderPlace : public QObject {
    Q_OBJECT
public:
    explicit ReaderPlace(const text::Scripture& scripture, QObject* parent = nullptr);

    // Derives the reference at the caret's line and announces it.
    void showCaret(text::Offset caretLine);
    // Shows a visited parallel passage without making it the current reference.
    void showPassage(int book, int chapter, int verse, std::string note);
    void setNote(std::string note);

    const text::ReferenceState& reference() const { return reference_; }
    // A bookmark set on a heading takes no verse, and the current verse is forgotten too.
    void clearVerse() { reference_.clearVerse(); }

signals:
    void placeChanged(const lexaro::reader::PlaceChange& change);

private:
    void announce(PlaceChange::Source source, int book, bool ranToEnd,
                  std::optional<text::VerseAddress> address = std::nullopt);

    const text::Scripture& scripture_;
    text::ReferenceState reference_;
};

}  // namespace lexaro::reader

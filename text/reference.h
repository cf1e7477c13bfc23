#pragma once
// The book, chapter and verse of a caret, as the status bar shows them.

#include <array>
#include <string>

#include "text/scripture.h"

namespace lexaro::text {

// What the caret's line says about the reader's place.
struct CaretReference {
    int book = 0;            // 0 when the line lies in no book
    bool onHeading = false;  // the line is a heading or the preface line below one: only the book is known
    std::string chapter;     // "1" by default, else the number of the chapter's opening line padded to 3
                             // ("5  ", "12 ", "151"); empty for the preface verses of Sirach, which
                             // stand before any chapter
    std::string verse;       // the verse number, empty on a marker line; meaningless on a heading
    bool inPreface = false;  // above the first chapter of a book that opens with a preface: its heading,
                             // the preface line or the preface verses, so chapter 1 is still ahead
};

// caret: where the caret's line is (the selection start when text is selected).
CaretReference referenceAt(const Scripture& scripture, Offset caret);

// The current reference in its three texts (cp1251).
struct Reference {
    std::string book;
    std::string chapter;
    std::string verse;
    bool inPreface = false;  // as in CaretReference: the next chapter is the book's first
};

// The reader's place as last shown: the current and shown references and the four status panels.
class ReferenceState {
public:
    enum Panel { BookPanel = 0, ChapterPanel = 1, VersePanel = 2, NotePanel = 3 };

    // Takes in a freshly derived reference. Returns true when the showing ran to its end;
    // on a heading only the book panel changes and the shown reference and the note stay.
    bool show(const CaretReference& reference, const BookTable& books);

    const Reference& current() const { return current_; }
    const Reference& shown() const { return shown_; }
    const std::string& panel(Panel panel) const { return panels_[panel]; }
    void setNote(std::string note) { panels_[NotePanel] = std::move(note); }
    // A bookmark set on a heading takes no verse, and the current verse is forgotten too.
    void clearVerse() { current_.verse.clear(); }
    // Shows a place without making it the current reference (a visited parallel passage), its
    // chapter labelled as the caret's would be ("Пс.118" in the Psalms, "Гл.5" elsewhere).
    void showPassage(const BookTable& books, int book, int chapter, int verse, std::string note);

private:
    Reference current_;
    Reference shown_;
    std::array<std::string, 4> panels_;
};

// The place the panels show, as a screen reader speaks it (cp1251): "Бытие, глава 1, стих 20",
// "Псалтырь, псалом 118, стих 5"; the title alone on a heading, no verse on a chapter's marker line,
// no chapter in the preface of Sirach.
// title: the book's title (cp1251).
std::string spokenPlace(std::string_view title, const ReferenceState& state);

}  // namespace lexaro::text

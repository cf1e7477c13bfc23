#pragma once
// Keeps the note editor on one note: the note of a verse or of the selected verses, found or
// begun, its text saved as the reader types, its labels and its deletion.

#include <QObject>

#include "study/mark.h"
#include "text/verse_range.h"

namespace lexaro::marks {

class NoteEditor;
class StudyDesk;

class NoteKeeper : public QObject {
    Q_OBJECT
public:
    NoteKeeper(StudyDesk& desk, NoteEditor* editor);

    // "Заметка к стиху…": the note on exactly these verses, else the first note on the first of
    // them when they are one verse, else a new note (stored once it has a letter).
    void openFor(const text::VerseRange& verses);
    // A note by its id (a marker's click, the panel).
    void openNote(study::MarkId id);
    // The note shown, 0 while it is not stored yet.
    study::MarkId noteId() const { return id_; }

private:
    void show(const study::Mark& note);
    void save(const QString& text);

    StudyDesk& desk_;
    NoteEditor* editor_;
    study::MarkId id_ = 0;
    text::VerseRange verses_;
};

}  // namespace lexaro::marks

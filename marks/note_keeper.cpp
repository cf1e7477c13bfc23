/*
 * Ties the editor to one note at a time. id_ and verses_ say where typed text goes: show() sets
 * them, save() passes them to the desk with the text, and an id of 0 means the note is not stored
 * yet. Changes made elsewhere come back through marksChanged, which closes the editor once its
 * stored note is gone.
 */
#include "marks/note_keeper.h"

#include "marks/note_editor.h"
#include "marks/study_desk.h"

namespace lexaro::marks {
namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

NoteKeeper::NoteKeeper(StudyDesk& desk, NoteEditor* editor) : QObject(editor), desk_(desk), editor_(editor) {
    setObjectName(QStringLiteral("NoteKeeper"));
    connect(editor_, &NoteEditor::textSaved, this, &NoteKeeper::save);
    connect(editor_, &NoteEditor::deleteRequested, this, [this] {
        if (id_ != 0) desk_.deleteMark(id_);
        id_ = 0;
        editor_->hide();
    });
    connect(editor_, &NoteEditor::labelsChosen, this, [this](const QStringList& labels) {
        if (id_ == 0) {
            editor_->tellSaved(false, QStringLiteral("Метки ставятся на заметку с текстом: сначала напишите её."));
            editor_->showLabels(desk_.labelNames(), {});
            return;
        }
        desk_.setMarkLabels(id_, labels);
    });
    // A note deleted elsewhere (the panel, an undo) leaves the editor.
    connect(&desk_, &StudyDesk::marksChanged, this, [this] {
        // The waiting text is dropped before hiding, because closing sends it at once and save(),
        // with id_ now 0, would store the deleted note as a new one.
        if (id_ != 0 && editor_->isVisible() && !desk_.store().mark(id_)) {
            id_ = 0;
            editor_->dropPending();
            editor_->hide();
        }
    });
}

void NoteKeeper::openFor(const text::VerseRange& verses) {
    const text::VerseAddress first{verses.book, verses.firstChapter, verses.firstVerse};
    const bool oneVerse = verses.firstChapter == verses.lastChapter && verses.firstVerse == verses.lastVerse;
    const std::vector<study::Mark> notes = desk_.notesAt(first);
    // With notes on verses 3-5 and on 3, asking for 3-5 shows the first, 3 the second, and 3-4
    // begins a new one.
    for (const study::Mark& note : notes)
        if (StudyDesk::rangeOf(note) == verses) return show(note);
    if (oneVerse && !notes.empty()) return show(notes.front());
    study::Mark fresh;
    fresh.kind = study::MarkKind::Note;
    fresh.colour = study::Colour::None;
    fresh.first = first;
    fresh.last = {verses.book, verses.lastChapter, verses.lastVerse};
    show(fresh);
}

void NoteKeeper::openNote(study::MarkId id) {
    if (const auto note = desk_.store().mark(id)) show(*note);
}

void NoteKeeper::show(const study::Mark& note) {
    // Must run while id_ and verses_ still name the old note: save() uses them.
    editor_->saveNow();  // the note shown before keeps what was typed in it
    id_ = note.id;
    verses_ = StudyDesk::rangeOf(note);
    editor_->open(QStringLiteral("Заметка к ") + fromUtf8(study::markReference(note)), fromUtf8(note.note));
    editor_->showLabels(desk_.labelNames(), desk_.labelNamesOf(note));
}

void NoteKeeper::save(const QString& text) {
    const study::Saved saved = desk_.saveNote(id_, verses_, text);
    // The first stored text turns 0 into a real id, so the next save updates that note instead of
    // adding another.
    if (saved) id_ = saved.id;
    editor_->tellSaved(saved.ok, fromUtf8(saved.problem));
}

}  // namespace lexaro::marks

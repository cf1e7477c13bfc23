#pragma once
// The reader's marks in the reading window: the store opened once at start, the changes the reader
// makes through the menus (each undoable with Ctrl+Z), and the marks of a chapter as the text view
// and the parallel columns show them. Only the chapters asked for are read, never all the marks.
// Another reader's changes (a second window, lexaro-cli) show once this window is activated again.

#include <QColor>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "study/mark_store.h"
#include "text/bible_text.h"
#include "text/scripture.h"
#include "text/verse_range.h"

class QAction;
class QUndoStack;
class QWidget;

namespace lexaro::marks {

class StudyDesk : public QObject {
    Q_OBJECT
public:
    // window: where messages show and what the undo action belongs to.
    // text is the scripture read verse by verse (the verses a mark quotes); both outlive the desk.
    StudyDesk(const text::Scripture& scripture, const text::BibleText& text, QWidget* window);
    ~StudyDesk() override;

    // The reader's database: study.sqlite in the data folder (AppDataLocation), unless path is given.
    static QString defaultPath();
    // Opens it; a problem is kept for tellStartProblem().
    void open(const QString& path = defaultPath());
    // Tells the reader once what went wrong at opening, where the file is, and for a damaged file
    // asks whether to move it aside and start a new one; the file stays as it is otherwise.
    void tellStartProblem();
    // The reader's answer to that question, by a dialog unless a test gives its own.
    std::function<bool(const QString& question)> askToStartAfresh;
    // Where notices go, a message box unless a test gives its own.
    std::function<void(const QString& text)> tell;

    study::MarkStore& store() { return store_; }
    const text::Scripture& scripture() const { return scripture_; }
    const text::BibleText& text() const { return text_; }

    // ---- what the text shows ----
    struct VerseMarks {
        int verse = 0;
        study::Colour colour = study::Colour::None;  // the highlight's, None without one
        bool note = false;
    };
    // The marks of a chapter, verse by verse, read once and kept until the marks change.
    const std::vector<VerseMarks>& chapterMarks(int book, int chapter);
    // The shade behind a verse in the theme shown now; invalid when it has no highlight. The
    // parallel columns take this, by the same verse address.
    QColor shadeOf(const text::VerseAddress& address);
    // The first lines of the notes on a verse, for a marker's tooltip.
    QString noteTip(const text::VerseAddress& address) const;
    // The notes touching a verse, the one made first first.
    std::vector<study::Mark> notesAt(const text::VerseAddress& address) const;

    // ---- the reader's changes ----
    // Highlights every verse of the range in colour; the verses' former highlights give way.
    void highlight(const text::VerseRange& verses, study::Colour colour);
    // The verses of the range lose their highlights; the parts of a highlight outside it stay.
    void removeHighlight(const text::VerseRange& verses);
    // Deletes a note or a highlight (undoable).
    void deleteMark(study::MarkId id);
    // A note's new text as the reader types: stored, or, for a note not stored yet (id 0), added
    // on first..last once it has a letter. The note's id in the answer (0 while there is none); a
    // problem is the caller's to show, where the reader types.
    study::Saved saveNote(study::MarkId id, const text::VerseRange& verses, const QString& text);
    // The labels of a mark become these, by name.
    void setMarkLabels(study::MarkId id, const QStringList& names);
    QStringList labelNames() const;
    QStringList labelNamesOf(const study::Mark& mark) const;

    // ---- undo ----
    QUndoStack* undoStack() const { return undo_; }
    // "Отменить: …" with Ctrl+Z, for the window.
    QAction* undoAction() const { return undoAction_; }

    // A change of the marks happened (by the reader, an undo, or another reader): the views re-read.
    void marksChangedNow();
    // The verse text for the Markdown export, UTF-8.
    std::string verseText(const text::VerseAddress& address) const;
    // The range of a mark.
    static text::VerseRange rangeOf(const study::Mark& mark);
    // Whether the database takes changes; a notice names why not when it does not.
    bool writable() const { return store_.writable(); }
    // Shows a change that could not be saved.
    void report(const study::Saved& saved);

signals:
    void marksChanged();
    // Something undoable was just done: Ctrl+Z is for it now.
    void undoableDone();

private:
    class Command;
    // Runs a change as one step of the undo.
    void push(const QString& text, std::function<bool()> redo, std::function<bool()> undo);
    // Highlights of old that lie outside first..last, as they were: what stays of them.
    std::vector<study::Mark> partsOutside(const std::vector<study::Mark>& old, const text::VerseAddress& first,
                                          const text::VerseAddress& last) const;
    std::optional<text::VerseAddress> verseBefore(const text::VerseAddress& address) const;
    std::optional<text::VerseAddress> verseAfter(const text::VerseAddress& address) const;

    const text::Scripture& scripture_;
    const text::BibleText& text_;
    QWidget* window_;
    study::MarkStore store_;
    study::OpenResult opened_;
    std::map<std::pair<int, int>, std::vector<VerseMarks>> chapters_;  // (book, chapter): what is shown
    QUndoStack* undo_ = nullptr;
    QAction* undoAction_ = nullptr;
};

}  // namespace lexaro::marks

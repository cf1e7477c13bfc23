#pragma once
// Moves the text view to a place and records the places the reader jumps to: go-to, chapter
// steps, found hits, typed references, bookmarks, parallel passages and the back and forward
// walk through the history. Every jump leaves the landing highlight on the verse it reaches.

#include <QObject>
#include <string>

#include "navigation/history.h"
#include "text/address.h"
#include "text/scripture.h"

namespace lexaro::reader {

struct PassageVisit;
class ReaderPlace;
class TextView;

class Navigator : public QObject {
    Q_OBJECT
public:
    Navigator(const text::Scripture& scripture, TextView* view, ReaderPlace& place, QObject* parent);

    // The two position operations: move the view, then show where the caret is.
    void ScrollToOffset(text::Offset start, text::Offset end);
    void ShowPosition();

    const navigation::History& history() const { return history_; }
    // The history starts over at offset (the window's creation).
    void startAt(text::Offset offset);
    // Records the caret's line as a new place, forgetting the places ahead of it.
    void pushCaret();

    text::Offset MarkPos() const { return MarkPos_; }
    int MarkLen() const { return MarkLen_; }

public slots:
    // Verse addressing: "." + chapter and then TAB + verse, searched from startOffset.
    void GoToChapterVerse(const text::VerseAddress& address);
    // A line of the found-word list was chosen: show, mark and record the hit.
    void showFoundHit(int offset, int length);
    // A verse of the word search's results was chosen: show it selected and record it once, however
    // often it is chosen again; the text takes the keys only when asked, so the list keeps walking.
    void showVerse(int offset, int length, bool focusText);
    void ToolButton2Click();  // previous chapter
    void ToolButton4Click();  // next chapter
    void UndoClick();
    void RedoClick();
    // Shows target with the view focused and repainted at once.
    void ReadMat(text::Offset target);
    // A typed reference: the caret to its first verse with that line at the top, its verses
    // selected when there are several, and one history entry.
    void goToPlace(text::Offset caret, text::Offset selectionEnd);
    // A bookmark was chosen: its place shown, without a history entry.
    void goToBookmark(text::Offset start, text::Offset end);
    // Moves to a listed parallel passage and records it; the list and the current reference stay.
    void visitPassage(const lexaro::reader::PassageVisit& visit);

private:
    const text::Scripture& scripture_;
    TextView* view_;
    ReaderPlace& place_;
    navigation::History history_;
    text::Offset MarkPos_ = 0;
    int MarkLen_ = 0;
};

}  // namespace lexaro::reader

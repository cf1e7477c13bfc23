#include "reader/navigator.h"

#include "goto/chapter_step.h"
#include "reader/parallel_panel.h"
#include "reader/reader_place.h"
#include "reader/text_view.h"

namespace lexaro::reader {

Navigator::Navigator(const text::Scripture& scripture, TextView* view, ReaderPlace& place, QObject* parent)
    : QObject(parent), scripture_(scripture), view_(view), place_(place) {
    setObjectName(QStringLiteral("Navigator"));
}

void Navigator::ScrollToOffset(text::Offset start, text::Offset end) { view_->scrollToOffset(start, end); }

void Navigator::ShowPosition() { place_.showCaret(view_->selectionStartOffset()); }

// Empties the history before the move and then makes this offset its starting point, so no earlier
// place can be reached by going back.
void Navigator::startAt(text::Offset offset) {
    history_.clear();
    ScrollToOffset(offset, offset);
    history_.setStart(offset);
}

// Must follow the scrolling, since it records wherever the caret is now.
void Navigator::pushCaret() {
    history_.resetDepth();
    history_.push(view_->selectionStartOffset());
}

void Navigator::GoToChapterVerse(const text::VerseAddress& address) {
    const auto hits = scripture_.offsetsOf(address);
    if (!hits) return;  // nothing found: nothing moves and nothing is recorded
    ScrollToOffset(hits->chapter, hits->chapter);
    ScrollToOffset(hits->verse, hits->verse);
    ShowPosition();
    pushCaret();
    view_->highlightLanding();
}

void Navigator::showFoundHit(int offset, int length) {
    view_->clearMark();  // the hit marked before goes back to the normal look
    view_->setFocus();   // before the move, for screen readers (see goToPlace)
    ScrollToOffset(offset, offset + length);
    view_->setMark(offset, offset + length);
    MarkPos_ = offset;
    MarkLen_ = length;
    ShowPosition();
    history_.push(view_->selectionStartOffset());
    view_->highlightLanding();
}

void Navigator::showVerse(int offset, int length, bool focusText) {
    view_->clearMark();
    if (focusText) view_->setFocus();         // before the move, for screen readers (see goToPlace)
    ScrollToOffset(offset + length, offset);  // the caret at the verse's start, so that it shows from there
    ShowPosition();
    const text::Offset place = view_->selectionStartOffset();
    if (history_.depth() != 0 || history_.slot(history_.newest()) != place) pushCaret();
}

void Navigator::ToolButton2Click() {
    if (const auto target = go::previousChapter(place_.reference().current(), scripture_.books()))
        GoToChapterVerse({target->book, target->chapter, 1});
}

void Navigator::ToolButton4Click() {
    if (const auto target = go::nextChapter(place_.reference().current(), scripture_.books()))
        GoToChapterVerse({target->book, target->chapter, 1});
}

// Does not record the place, as that would add entries to the very history being walked. With
// nothing to go back to, the view stays put.
void Navigator::UndoClick() {
    if (auto offset = history_.back()) {
        ScrollToOffset(*offset, *offset);
        ShowPosition();
        view_->highlightLanding();
    }
}

void Navigator::RedoClick() {
    if (auto offset = history_.forward()) {
        ScrollToOffset(*offset, *offset);
        ShowPosition();
        view_->highlightLanding();
    }
}

void Navigator::ReadMat(text::Offset target) {
    view_->setFocus();  // before the move, for screen readers (see goToPlace)
    ScrollToOffset(target, target);
    ShowPosition();
    view_->viewport()->repaint();  // the new place shows at once
}

void Navigator::goToPlace(text::Offset caret, text::Offset selectionEnd) {
    // The focus first: a screen reader told of it after the caret's move takes the move for the
    // focus's own and says nothing; told before, it reads the view's new line and place.
    view_->setFocus();
    ScrollToOffset(selectionEnd, caret);  // the cursor on the first verse keeps it in view
    ShowPosition();
    pushCaret();
    view_->highlightLanding();
}

// The range is given forwards here, and the history is left alone, so going back does not return
// to a visited bookmark.
void Navigator::goToBookmark(text::Offset start, text::Offset end) {
    view_->setFocus();
    ScrollToOffset(start, end);
    ShowPosition();
    view_->highlightLanding();
}

void Navigator::visitPassage(const PassageVisit& visit) {
    ScrollToOffset(visit.chapter, visit.chapter);
    ScrollToOffset(visit.verse, visit.verse);
    // Shows the book, chapter and verse of the entry itself together with its note, in place of
    // the caret lookup that ShowPosition would make.
    place_.showPassage(visit.entry.book, visit.entry.chapter, visit.entry.verse, visit.note);
    pushCaret();
    view_->highlightLanding();
}

}  // namespace lexaro::reader

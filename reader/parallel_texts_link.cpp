#include "reader/parallel_texts_link.h"

#include <QScrollBar>
#include <QTimer>

#include "reader/reader_place.h"
#include "reader/text_view.h"
#include "text/view_position.h"
#include "texts/parallel_texts_panel.h"

namespace lexaro::reader {
namespace {

constexpr int kLinesToAVerse = 64;  // a book's heading, a chapter's marker and an inner heading lie between

}  // namespace

ParallelTextsLink::ParallelTextsLink(const text::Scripture& scripture, TextView* view, texts::ParallelTextsPanel* panel,
                                     QObject* parent)
    : QObject(parent), scripture_(scripture), view_(view), panel_(panel) {
    // A jump scrolls the view several times before its place is announced: the scroll is followed
    // once, after it, and the announced place at once.
    connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (queued_) return;
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
            queued_ = false;
            follow();
        });
    });
}

void ParallelTextsLink::followPlace(const PlaceChange& change) {
    if (change.source == PlaceChange::Source::Note) return;
    follow();
}

std::optional<int> ParallelTextsLink::lineTop(int line) const {
    QTextCursor cursor(view_->document());
    cursor.setPosition(text::viewPositionOf(scripture_, scripture_.line(line).start));
    const QRect rect = view_->cursorRect(cursor);
    if (rect.bottom() < 0 || rect.top() > view_->viewport()->height()) return std::nullopt;
    return rect.top();
}

void ParallelTextsLink::follow() {
    if (!panel_->isVisible() || scripture_.lineCount() == 0) return;
    const int caretLine = scripture_.lineOf(view_->selectionStartOffset());
    const std::optional<text::VerseAddress> caret = scripture_.addressOfLine(caretLine);
    // The columns start below their headers: what stands higher in the view has no place level
    // with it there.
    const int viewTop = view_->viewport()->mapToGlobal(QPoint(0, 0)).y();
    const int highest = std::max(0, panel_->columnsTop() - viewTop);
    const std::optional<int> caretTop = lineTop(caretLine);
    const bool caretShown = caretTop && *caretTop >= highest;
    // From the caret's line, or the first line below the columns' top, down to the first verse.
    int line = caretShown ? caretLine
                          : scripture_.lineOf(text::offsetOfViewPosition(
                                scripture_, view_->cursorForPosition(QPoint(0, highest)).position()));
    const int last = std::min(scripture_.lineCount() - 1, line + kLinesToAVerse);
    while (line < last && (!scripture_.addressOfLine(line) || lineTop(line).value_or(-1) < highest)) ++line;
    const std::optional<text::VerseAddress> anchor = scripture_.addressOfLine(line);
    const std::optional<int> top = lineTop(line);
    if (!anchor || !top) {
        if (caret) panel_->follow(*caret, viewTop + highest, caret);
        return;
    }
    panel_->follow(*anchor, viewTop + *top, caret);
}

}  // namespace lexaro::reader

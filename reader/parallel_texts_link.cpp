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

int ParallelTextsLink::lineTop(int line) const {
    if (line >= scripture_.lineCount()) return lineTop(line - 1) + view_->fontMetrics().height();
    QTextCursor cursor(view_->document());
    cursor.setPosition(text::viewPositionOf(scripture_, scripture_.line(line).start));
    return view_->cursorRect(cursor).top();
}

bool ParallelTextsLink::lineShown(int line, int highest) const {
    return lineTop(line + 1) > highest && lineTop(line) < view_->viewport()->height();
}

void ParallelTextsLink::follow() {
    if (!panel_->isVisible() || scripture_.lineCount() == 0) return;
    const int caretLine = scripture_.lineOf(view_->selectionStartOffset());
    const std::optional<text::VerseAddress> caret = scripture_.addressOfLine(caretLine);
    // The columns' pages may start lower than the view's: what stands higher in the view has no
    // place level with it there.
    const int viewTop = view_->viewport()->mapToGlobal(QPoint(0, 0)).y();
    const int highest = std::max(0, panel_->columnsTop() - viewTop);
    // The caret's verse while some of it shows, else the first verse that shows: level with the
    // view's, its first line above the page when the view shows it so.
    int line = caret && lineShown(caretLine, highest)
                   ? caretLine
                   : scripture_.lineOf(text::offsetOfViewPosition(
                         scripture_, view_->cursorForPosition(QPoint(0, highest)).position()));
    const int last = std::min(scripture_.lineCount() - 1, line + kLinesToAVerse);
    while (line < last && (!scripture_.addressOfLine(line) || !lineShown(line, highest))) ++line;
    if (const auto anchor = scripture_.addressOfLine(line); anchor && lineShown(line, highest))
        panel_->follow(*anchor, viewTop + lineTop(line), caret);
    else if (caret)
        panel_->follow(*caret, viewTop + highest, caret);
}

}  // namespace lexaro::reader

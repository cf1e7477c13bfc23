/*
 * Answers Qt's accessibility queries about text straight from the document and cursor of a live
 * TextView, keeping no text or caret state of its own. A factory, installed once, makes the
 * answering object when Qt asks about such a view. rangeAt() turns an offset and a boundary type
 * into a range, and text() turns a range into what is read out; the queries at, before and after
 * an offset rest on these two. Changes of caret or selection are made on a copy of the view's
 * cursor, which takes effect only when handed back with setTextCursor().
 */
#include "reader/text_view_accessible.h"

#include <QAccessibleWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "reader/text_view.h"

namespace lexaro::reader {
namespace {

constexpr QChar kLineSeparator(0x2028);
constexpr QChar kParagraphSeparator(0x2029);

bool breaksLine(QChar c) { return c == kLineSeparator || c == kParagraphSeparator || c == u'\n'; }

class TextViewReading : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TextViewReading(TextView* view) : QAccessibleWidget(view, QAccessible::EditableText) {}
    using QAccessibleWidget::text;  // the name and the description, beside the text's own text()

    void* interface_cast(QAccessible::InterfaceType type) override {
        // The cast to the second base must come before the conversion to void*: with two bases
        // that part lies at its own address, and the caller uses the raw pointer as a
        // QAccessibleTextInterface.
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        // The role given in the constructor is that of editable text, so this flag is what tells a
        // reader that typing does nothing.
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }

    // The selection: the found word and the verse a jump lands on are selected, and so told.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        // selectionStart() is the lower end whichever way the selection was made. An index other
        // than 0, or no selection, yields the empty range 0..0.
        const QTextCursor cursor = view()->textCursor();
        const bool has = selectionIndex == 0 && cursor.hasSelection();
        *startOffset = has ? cursor.selectionStart() : 0;
        *endOffset = has ? cursor.selectionEnd() : 0;
    }
    int selectionCount() const override { return view()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = view()->textCursor();
        cursor.clearSelection();
        view()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        if (selectionIndex != 0) return;
        QTextCursor cursor = view()->textCursor();
        // The first call drops the old selection and sets the anchor, the second moves only the
        // caret, so the caret ends at endOffset even when that lies before startOffset.
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        view()->setTextCursor(cursor);
    }
    int cursorPosition() const override { return view()->textCursor().position(); }
    void setCursorPosition(int position) override {
        QTextCursor cursor = view()->textCursor();
        cursor.setPosition(clamped(position));
        view()->setTextCursor(cursor);
    }

    QString text(int startOffset, int endOffset) const override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(startOffset));
        cursor.setPosition(clamped(endOffset), QTextCursor::KeepAnchor);
        // selectedText() gives U+2029 between blocks and U+2028 for a break within one. Each is
        // replaced one for one, never removed or added to, because rangeAt() counts positions in
        // this string as document offsets.
        QString text = cursor.selectedText();
        for (QChar& c : text) {
            if (c == u'\t')
                c = u' ';
            else if (breaksLine(c))
                c = u'\n';
        }
        return text;
    }
    // Qt counts the paragraph separator that closes the document, so an empty one has one
    // character. Without it the result is also the last position a cursor can take, which
    // clamped() relies on.
    int characterCount() const override { return std::max(view()->document()->characterCount() - 1, 0); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                         int* endOffset) const override {
        const auto [start, end] = rangeAt(clamped(offset), boundary);
        *startOffset = start;
        *endOffset = end;
        return text(start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                             int* endOffset) const override {
        // The unit before is the one holding the position just ahead of this unit's start: for
        // characters, offset 5 gives 5, then the range at 4.
        const int at = rangeAt(clamped(offset), boundary).first;
        if (at == 0) return emptyAt(0, startOffset, endOffset);
        return textAtOffset(at - 1, boundary, startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                            int* endOffset) const override {
        const int past = rangeAt(clamped(offset), boundary).second;
        // A line's range stops at its break, and rangeAt() counts a break with the line before it,
        // so breaks are stepped over. In "ab", break, "cd", offset 0 ends at 2, moves on to 3 and
        // yields 3..5. Empty lines are passed over as well.
        int next = past;
        while (next < characterCount() && boundary == QAccessible::LineBoundary && breaksLine(charAt(next))) ++next;
        if (next >= characterCount()) return emptyAt(characterCount(), startOffset, endOffset);
        return textAtOffset(next, boundary, startOffset, endOffset);
    }

    QRect characterRect(int offset) const override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(offset));
        QRect rect = view()->cursorRect(cursor);
        cursor.movePosition(QTextCursor::NextCharacter);
        const QRect next = view()->cursorRect(cursor);
        // A cursor rectangle is only as wide as the caret, so the character's width comes from the
        // next position. Where that lies on another screen line, or there is none, the narrow
        // rectangle stays.
        if (next.top() == rect.top() && next.left() > rect.left()) rect.setRight(next.left());
        return QRect(view()->viewport()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        const QPoint inView = view()->viewport()->mapFromGlobal(point);
        // cursorForPosition() finds the nearest position for a point outside too, so such points
        // are refused first.
        if (!view()->viewport()->rect().contains(inView)) return -1;
        return view()->cursorForPosition(inView).position();
    }
    // The view scrolls by screen lines: the line holding startOffset is brought to the top.
    void scrollToSubstring(int startIndex, int) override {
        QTextCursor cursor(view()->document());
        cursor.setPosition(clamped(startIndex));
        const QTextBlock block = cursor.block();
        const QTextLine line = block.layout()->lineForTextPosition(cursor.positionInBlock());
        const int lineInBlock = line.isValid() ? line.lineNumber() : 0;
        // The scroll bar of a QPlainTextEdit counts wrapped lines: a block whose first line is 40,
        // with the offset on its third line, gives 40 + 2 = 42. An invalid line counts as the
        // block's first.
        view()->verticalScrollBar()->setValue(block.firstLineNumber() + lineInBlock);
    }
    // One run without attributes: the view's text is all in one font and colour.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    TextView* view() const { return static_cast<TextView*>(widget()); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
    QChar charAt(int offset) const { return view()->document()->characterAt(offset); }
    static QString emptyAt(int offset, int* startOffset, int* endOffset) {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

    // A text line without the blanks around it; a word or sentence as QTextBoundaryFinder finds
    // it within that line; one character; or the whole text.
    std::pair<int, int> rangeAt(int offset, QAccessible::TextBoundaryType boundary) const {
        const int count = characterCount();
        if (boundary == QAccessible::NoBoundary) return {0, count};
        if (boundary == QAccessible::CharBoundary) return {offset, std::min(offset + 1, count)};
        // An offset on a break stays with the line that the break ends, since only the characters
        // before it are tested on the way back.
        int start = offset;
        while (start > 0 && !breaksLine(charAt(start - 1))) --start;
        int end = offset;
        while (end < count && !breaksLine(charAt(end))) ++end;
        auto blank = [this](int at) { return charAt(at).isSpace() && !breaksLine(charAt(at)); };
        // The TAB counts as a blank: a line of TAB, "1 In" at 20..25 becomes 21..25. A line of
        // blanks alone shrinks to an empty range at its end.
        if (boundary == QAccessible::LineBoundary || boundary == QAccessible::ParagraphBoundary) {
            while (start < end && blank(start)) ++start;
            while (end > start && blank(end - 1)) --end;
            return {start, end};
        }
        const QString line = text(start, end);
        QTextBoundaryFinder finder(
            boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, line);
        finder.setPosition(std::min(offset - start, static_cast<int>(line.size())));
        // toPreviousBoundary() also moves the finder, so the next call must follow it to find the
        // end of the same unit. For "ab cd" starting at 10, offset 11 goes back to 0, then on to
        // 2, giving 10..12. The finder's -1 becomes the line's start or end.
        const int from = finder.isAtBoundary() ? finder.position() : finder.toPreviousBoundary();
        const int to = finder.toNextBoundary();
        return {start + std::max(from, 0), start + (to < 0 ? static_cast<int>(line.size()) : to)};
    }
};

QAccessibleInterface* textViewReading(const QString&, QObject* object) {
    // Qt offers its factories other objects as well; null leaves those to the rest.
    if (auto* view = qobject_cast<TextView*>(object)) return new TextViewReading(view);
    return nullptr;
}

}  // namespace

void installTextViewReading() {
    // The initialiser of a local static runs on the first call only, so later calls install
    // nothing.
    static const bool installed = [] {
        QAccessible::installFactory(textViewReading);
        return true;
    }();
    (void)installed;
}

}  // namespace lexaro::reader

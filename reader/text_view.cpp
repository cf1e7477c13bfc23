#include "reader/text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>

#include "reader/spaced_text_layout.h"
#include "reader/text_view_accessible.h"
#include "text/view_position.h"
#include "ui/accessibility.h"
#include "ui/text_fit.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

// Counts a move of the caret by the program for as long as it lives.
class ProgramMove {
public:
    explicit ProgramMove(int& depth) : depth_(depth) { ++depth_; }
    ~ProgramMove() { --depth_; }
    ProgramMove(const ProgramMove&) = delete;
    ProgramMove& operator=(const ProgramMove&) = delete;

private:
    int& depth_;
};

// A key that would type a character; the view discards these.
bool typesCharacter(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString typed = event->text();
    return !typed.isEmpty() && typed.at(0).isPrint();
}

}  // namespace

TextView::TextView(const text::Scripture& scripture, QWidget* parent) : QPlainTextEdit(parent), scripture_(scripture) {
    setObjectName(QStringLiteral("r"));
    installTextViewReading();
    ui::nameForReaders(this, QStringLiteral("Текст Библии"));
    auto* spaced = new QTextDocument(this);
    layout_ = new SpacedTextLayout(spaced);
    spaced->setDocumentLayout(layout_);
    setDocument(spaced);  // before anything is set on the document
    setReadOnly(true);
    // Read-only, but with a caret the keys move and select with.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setUndoRedoEnabled(false);

    ui::followTheme(this, [this] { showThemeColours(); });

    QFont textFont = font();
    textFont.setPixelSize(12);
    textFont.setBold(true);
    applyFont(textFont);

    connect(this, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (landing_ && textCursor().position() != landingPosition_) {
            landing_.reset();
            showExtraSelections();
        }
        announceReaderMove();
    });
    connect(this, &QPlainTextEdit::selectionChanged, this, &TextView::announceReaderMove);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { showDecorations(false); });
}

void TextView::announceReaderMove() {
    if (programMoves_ == 0) emit caretChangedByReader();
}

void TextView::showThemeColours() {
    const QPalette theme = ui::themePalette();
    QPalette colours = palette();
    colours.setColor(QPalette::Base, theme.color(QPalette::Midlight));  // the 3-D light colour
    colours.setColor(QPalette::Text, theme.color(QPalette::WindowText));
    setPalette(colours);
    if (mark_) mark_->format.setForeground(ui::currentTheme().mark);
    if (landing_) landing_->format.setBackground(landingColour());
    showExtraSelections();
}

QColor TextView::landingColour() { return ui::currentTheme().landing; }

void TextView::applyFont(const QFont& textFont) {
    setFont(textFont);
    // Verse numbers sit between two tabs: keep the stops near the number's width.
    setTabStopDistance(fontMetrics().horizontalAdvance(QStringLiteral("0000")));
}

void TextView::loadScripture() {
    // Written straight into the string the view copies from: the text is some 8 MB as UTF-16.
    QString viewText(static_cast<qsizetype>(text::viewTextSize(scripture_)), Qt::Uninitialized);
    text::writeViewText(scripture_, reinterpret_cast<char16_t*>(viewText.data()));
    setPlainText(viewText);
}

int TextView::viewPosition(text::Offset offset) const { return text::viewPositionOf(scripture_, offset); }

text::Offset TextView::offsetAt(int position) const { return text::offsetOfViewPosition(scripture_, position); }

text::Offset TextView::caretOffset() const { return offsetAt(textCursor().position()); }

text::Offset TextView::selectionStartOffset() const { return offsetAt(textCursor().selectionStart()); }

text::Offset TextView::selectionEndOffset() const { return offsetAt(textCursor().selectionEnd()); }

void TextView::scrollToOffset(text::Offset start, text::Offset end) {
    const ProgramMove moving(programMoves_);
    // From the end of the text, scrolling the caret into view leaves its line at the top.
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    setTextCursor(cursor);
    ensureCursorVisible();

    cursor.setPosition(viewPosition(start));
    cursor.setPosition(viewPosition(end), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
    ensureCursorVisible();
}

void TextView::placeCaret(text::Offset offset) {
    const ProgramMove moving(programMoves_);
    QTextCursor cursor(document());
    cursor.setPosition(viewPosition(offset));
    setTextCursor(cursor);
}

int TextView::topPosition() const {
    const QTextBlock block = firstVisibleBlock();
    document()->documentLayout()->blockBoundingRect(block);  // lays the paragraph out if need be
    // The view's top edge within its paragraph. The view scrolls by whole lines, give or take a
    // pixel of rounding: the top line is the first one whose middle is below the edge.
    const qreal edge = -contentOffset().y();
    const QTextLayout* layout = block.layout();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (line.naturalTextRect().center().y() > edge) return block.position() + line.textStart();
    }
    return block.position();
}

void TextView::scrollToTopPosition(int position) {
    const QTextBlock block = document()->findBlock(position);
    document()->documentLayout()->blockBoundingRect(block);
    const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
    // The scroll bar counts the laid-out lines, a paragraph not laid out yet counting one. With
    // the view's updates off the line lands on the top edge exactly: scrolling the shown view
    // would carry over the fraction of a pixel by which new line heights move it.
    viewport()->setUpdatesEnabled(false);
    verticalScrollBar()->setValue(block.firstLineNumber() + (line.isValid() ? line.lineNumber() : 0));
    viewport()->setUpdatesEnabled(true);
}

int TextView::topLine() const { return scripture_.lineOf(offsetAt(topPosition())); }

int TextView::landingLine() const { return landing_ ? scripture_.lineOf(offsetAt(landing_->cursor.position())) : -1; }

QSize TextView::minimumSizeHint() const {
    constexpr int kReadableLetters = 22;
    const int margins = 2 * (frameWidth() + int(document()->documentMargin()));
    int readable = ui::lettersWidth(font(), kReadableLetters) + margins + verticalScrollBar()->sizeHint().width();
    if (const QScreen* shown = screen()) readable = std::min(readable, shown->availableGeometry().width() / 3);
    QSize hint = QPlainTextEdit::minimumSizeHint();
    hint.setWidth(std::max(hint.width(), readable));
    return hint;
}

void TextView::setPointSize(int points) {
    keepPlaceWhile([this, points] {
        QFont textFont = font();
        textFont.setPointSize(points);
        applyFont(textFont);
    });
}

void TextView::setTextFont(const ui::TextFontChoice& choice) {
    keepPlaceWhile([this, &choice] {
        layout_->setSpacing(choice.spacing);
        applyFont(ui::withChoice(font(), choice));
    });
}

int TextView::lineSpacing() const { return layout_->spacing(); }

void TextView::keepPlaceWhile(const std::function<void()>& change) {
    const ProgramMove moving(programMoves_);
    const QTextCursor place = textCursor();
    const int top = topLine();
    const bool caretShown = caretLineShown();
    change();
    setTextCursor(place);
    scrollToTopPosition(viewPosition(scripture_.line(top).start));
    // A larger text pushes the lines under the top down: the caret's line, if it was on the
    // screen, stays there, and the top moves only as far as that needs.
    if (caretShown && !caretLineShown()) ensureCursorVisible();
}

bool TextView::caretLineShown() const {
    // The caret's rectangle holds the pixel of leading under its line, which may lie past the foot.
    return viewport()->rect().adjusted(0, 0, 0, 1).contains(cursorRect());
}

void TextView::setMark(text::Offset start, text::Offset end) {
    QTextEdit::ExtraSelection mark;
    mark.cursor = QTextCursor(document());
    mark.cursor.setPosition(viewPosition(start));
    mark.cursor.setPosition(viewPosition(end), QTextCursor::KeepAnchor);
    mark.format.setFontUnderline(true);
    mark.format.setForeground(ui::currentTheme().mark);
    mark_ = mark;
    showExtraSelections();
}

void TextView::clearMark() {
    mark_.reset();
    showExtraSelections();
}

void TextView::highlightLanding() {
    QTextEdit::ExtraSelection landing;
    landing.cursor = textCursor();
    landing.cursor.clearSelection();
    landing.format.setBackground(landingColour());
    landing.format.setProperty(QTextFormat::FullWidthSelection, true);
    landing_ = landing;
    landingPosition_ = textCursor().position();
    showExtraSelections();
}

void TextView::setChapterDecorations(ChapterDecorations decorations) {
    decorations_ = std::move(decorations);
    showDecorations(true);
}

void TextView::refreshDecorations() { showDecorations(true); }

void TextView::showDecorations(bool askAgain) {
    if (!decorations_) return;
    std::vector<int> shown;
    const QPointF origin = contentOffset();
    const int foot = viewport()->height();
    for (QTextBlock block = firstVisibleBlock(); block.isValid(); block = block.next()) {
        if (blockBoundingGeometry(block).translated(origin).top() > foot) break;
        shown.push_back(block.blockNumber());
    }
    if (!askAgain && shown == decoratedBlocks_) return;
    decoratedBlocks_ = shown;
    shades_.clear();
    noteMarkers_.clear();
    for (const int number : shown) {
        const QTextBlock block = document()->findBlockByNumber(number);
        const int lastLine = scripture_.lineOf(offsetAt(block.position() + block.length() - 1));
        // The paragraph is one chapter: its first verse line says which.
        std::optional<text::VerseAddress> first;
        for (int line = scripture_.lineOf(offsetAt(block.position())); line <= lastLine && !first; ++line)
            first = scripture_.addressOfLine(line);
        if (!first) continue;
        for (const VerseDecoration& decoration : decorations_(first->book, first->chapter)) {
            const text::VerseAddress address{first->book, first->chapter, decoration.verse};
            const auto offsets = scripture_.offsetsOf(address);
            if (!offsets) continue;
            if (decoration.shade.isValid()) {
                // From the verse's number to its line's end, so the verse reads as one coloured line.
                QTextEdit::ExtraSelection shade;
                shade.cursor = QTextCursor(document());
                shade.cursor.setPosition(viewPosition(offsets->verse + 1));
                shade.cursor.setPosition(viewPosition(scripture_.lineEnd(offsets->line)), QTextCursor::KeepAnchor);
                shade.format.setBackground(decoration.shade);
                shades_ << shade;
            }
            if (decoration.note) noteMarkers_.push_back({address, viewPosition(offsets->verse)});
        }
    }
    showExtraSelections();
    viewport()->update();
}

QRect TextView::noteMarkerRect(const text::VerseAddress& address) const {
    for (const NoteMarker& marker : noteMarkers_) {
        if (marker.address != address) continue;
        QTextCursor cursor(document());
        cursor.setPosition(marker.position);
        const QRect line = cursorRect(cursor);
        // In the room the verse line's first tab leaves before the number.
        const int side = std::max(6, std::min(line.height() * 2 / 3, static_cast<int>(tabStopDistance() / 2)));
        const QRect rect(line.left() + 1, line.center().y() - side / 2, side, side);
        return rect.intersects(viewport()->rect()) ? rect : QRect();
    }
    return {};
}

std::optional<text::VerseAddress> TextView::noteMarkerAt(const QPoint& point) const {
    for (const NoteMarker& marker : noteMarkers_) {
        const QRect rect = noteMarkerRect(marker.address);
        if (!rect.isEmpty() && rect.adjusted(-2, -2, 2, 2).contains(point)) return marker.address;
    }
    return std::nullopt;
}

void TextView::paintEvent(QPaintEvent* event) {
    QPlainTextEdit::paintEvent(event);
    if (noteMarkers_.empty()) return;
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ui::currentTheme().accentText;
    for (const NoteMarker& marker : noteMarkers_) {
        const QRect rect = noteMarkerRect(marker.address);
        if (rect.isEmpty()) continue;
        // A folded page: the note's sign, in the theme's accent so it reads on the paper.
        painter.setPen(QPen(ink, 1));
        painter.setBrush(ink);
        const int fold = rect.width() / 3;
        const QPolygon page({rect.topLeft(), QPoint(rect.right() - fold, rect.top()),
                             QPoint(rect.right(), rect.top() + fold), rect.bottomRight(), rect.bottomLeft()});
        painter.drawPolygon(page);
    }
}

bool TextView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && noteTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (const auto address = noteMarkerAt(help->pos())) {
            QToolTip::showText(help->globalPos(), noteTip(*address), viewport(), noteMarkerRect(*address));
            return true;
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QPlainTextEdit::viewportEvent(event);
}

void TextView::showExtraSelections() {
    QList<QTextEdit::ExtraSelection> selections = shades_;  // the reader's colours under everything
    if (landing_) selections << *landing_;                  // under the mark
    if (mark_) selections << *mark_;
    setExtraSelections(selections);
}

void TextView::keyPressEvent(QKeyEvent* event) {
    if (typesCharacter(event))
        event->accept();
    else
        QPlainTextEdit::keyPressEvent(event);
    emit keyDown();
}

void TextView::keyReleaseEvent(QKeyEvent* event) {
    QPlainTextEdit::keyReleaseEvent(event);
    emit keyUp();
}

void TextView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::BackButton || event->button() == Qt::ForwardButton) {
        event->accept();
        if (event->button() == Qt::BackButton)
            emit historyBack();
        else
            emit historyForward();
        return;
    }
    const bool tripleClick =
        event->button() == Qt::LeftButton && sinceDoubleClick_.isValid() &&
        sinceDoubleClick_.elapsed() < QApplication::doubleClickInterval() &&
        (event->position().toPoint() - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance();
    sinceDoubleClick_.invalidate();
    if (event->button() == Qt::LeftButton) {
        if (const auto address = noteMarkerAt(event->position().toPoint())) {
            event->accept();
            emit noteMarkerClicked(*address);
            return;
        }
    }
    QPlainTextEdit::mousePressEvent(event);
    // The view's own triple click takes the whole paragraph, a chapter here: take the line.
    if (tripleClick) selectLineAt(cursorForPosition(event->position().toPoint()).position());
    // A right click places the caret first, so the pop-up menu acts on the pressed word and
    // verse; inside a selection the selection stays.
    if (event->button() == Qt::RightButton) {
        const QTextCursor pressed = cursorForPosition(event->position().toPoint());
        const QTextCursor current = textCursor();
        const bool insideSelection = current.hasSelection() && pressed.position() >= current.selectionStart() &&
                                     pressed.position() <= current.selectionEnd();
        if (!insideSelection) setTextCursor(pressed);
    }
    emit mousePressed();
}

void TextView::resizeEvent(QResizeEvent* event) {
    if (event->oldSize().width() == event->size().width()) {
        QPlainTextEdit::resizeEvent(event);
        showDecorations(false);
        return;
    }
    // The view keeps its top as a line number within a paragraph, which a new width makes
    // another line of the chapter, or one past its end: put the top back by its text.
    const int top = topPosition();
    QPlainTextEdit::resizeEvent(event);
    scrollToTopPosition(top);
    showDecorations(false);
}

void TextView::mouseDoubleClickEvent(QMouseEvent* event) {
    QPlainTextEdit::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton) return;
    doubleClickPoint_ = event->position().toPoint();
    sinceDoubleClick_.start();
}

void TextView::selectLineAt(int position) {
    const int line = scripture_.lineOf(offsetAt(position));
    const text::Offset next = line + 1 < scripture_.lineCount() ? scripture_.line(line + 1).start : scripture_.size();
    QTextCursor cursor(document());
    cursor.setPosition(viewPosition(scripture_.line(line).start));
    cursor.setPosition(viewPosition(next), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

void TextView::wheelEvent(QWheelEvent* event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QPlainTextEdit::wheelEvent(event);
        return;
    }
    // Whole notches only; a touchpad's small deltas add up until they make one.
    zoomDelta_ += event->angleDelta().y();
    const int steps = zoomDelta_ / QWheelEvent::DefaultDeltasPerStep;
    zoomDelta_ -= steps * QWheelEvent::DefaultDeltasPerStep;
    if (steps != 0) emit zoomWheel(steps);
    event->accept();
}

}  // namespace lexaro::reader

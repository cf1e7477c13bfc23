#include "reader/text_view.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include "reader/spaced_text_layout.h"
#include "text/view_position.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

// A key that would type a character; the view discards these.
bool typesCharacter(const QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString typed = event->text();
    return !typed.isEmpty() && typed.at(0).isPrint();
}

}  // namespace

TextView::TextView(const text::Scripture& scripture, QWidget* parent) : QPlainTextEdit(parent), scripture_(scripture) {
    setObjectName(QStringLiteral("r"));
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
    });
}

void TextView::showThemeColours() {
    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Midlight));  // the 3-D light colour
    colours.setColor(QPalette::Text, colours.color(QPalette::WindowText));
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
    const std::u16string viewText = text::viewTextOf(scripture_.text());
    setPlainText(QString::fromUtf16(viewText.data(), static_cast<qsizetype>(viewText.size())));
}

int TextView::viewPosition(text::Offset offset) const { return text::viewPositionOf(scripture_, offset); }

text::Offset TextView::offsetAt(int position) const { return text::offsetOfViewPosition(scripture_, position); }

text::Offset TextView::caretOffset() const { return offsetAt(textCursor().position()); }

text::Offset TextView::selectionStartOffset() const { return offsetAt(textCursor().selectionStart()); }

text::Offset TextView::selectionEndOffset() const { return offsetAt(textCursor().selectionEnd()); }

void TextView::scrollToOffset(text::Offset start, text::Offset end) {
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
    QTextCursor cursor(document());
    cursor.setPosition(viewPosition(offset));
    setTextCursor(cursor);
}

int TextView::topLine() const { return firstVisibleBlock().blockNumber(); }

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
    const QTextCursor place = textCursor();
    const int top = topLine();
    change();
    setTextCursor(place);
    // The scroll bar counts the lines of the laid-out text, a wrapped verse counting several.
    verticalScrollBar()->setValue(document()->findBlockByNumber(top).firstLineNumber());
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

void TextView::showExtraSelections() {
    QList<QTextEdit::ExtraSelection> selections;
    if (landing_) selections << *landing_;  // under the mark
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
    QPlainTextEdit::mousePressEvent(event);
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

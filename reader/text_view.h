#pragma once
// The main text view "r": the whole Bible in one read-only plain-text view, addressed in
// text offsets (a line break counting two) while the view itself counts it as one. The view's
// paragraphs are chapters (see text/view_position.h); its callers speak in text lines.

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <vector>

#include "text/scripture.h"
#include "ui/text_font.h"

namespace lexaro::reader {

class SpacedTextLayout;

class TextView : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextView(const text::Scripture& scripture, QWidget* parent = nullptr);

    // Puts the whole text into the view.
    void loadScripture();

    text::Offset caretOffset() const;
    // Where the caret's line is: the selection's start, or the caret without a selection.
    text::Offset selectionStartOffset() const;
    // The selection's end (excluded); the caret without a selection.
    text::Offset selectionEndOffset() const;

    // Selects start..end with the caret at end and scrolls so that the caret's line is the
    // top line of the view; within the text's last screenful the view stays at the end.
    void scrollToOffset(text::Offset start, text::Offset end);
    // Puts the caret at offset without selecting or scrolling.
    void placeCaret(text::Offset offset);

    // The text line (0-based) shown at the top of the view.
    int topLine() const;

    // Sets the text size; the caret, the selection and the top line of the view stay, unless the
    // caret's line would leave the screen: then the view scrolls as far as it needs.
    void setPointSize(int points);
    // Sets the family, the weight and the line spacing; the place stays as with the size.
    void setTextFont(const ui::TextFontChoice& choice);
    // The line spacing shown, per cent.
    int lineSpacing() const;

    // The found-word mark: the range underlined in the theme's mark colour (red); one at a time.
    void setMark(text::Offset start, text::Offset end);
    void clearMark();

    // The landing highlight: after a jump, the caret's line shaded across the view so the eye
    // finds it, until the caret moves.
    void highlightLanding();
    // The text line shaded, -1 when none.
    int landingLine() const;
    // The theme's shade for it.
    static QColor landingColour();

    // The reader's marks shown over the text: a verse's colour behind its text and a small marker
    // before the number of a verse with a note. Asked a chapter at a time, for the chapters on the
    // screen only, so the marks of the rest are never read.
    struct VerseDecoration {
        int verse = 0;
        QColor shade;  // invalid: none
        bool note = false;
    };
    using ChapterDecorations = std::function<std::vector<VerseDecoration>(int book, int chapter)>;
    void setChapterDecorations(ChapterDecorations decorations);
    // The marks changed: the chapters on the screen are asked again and repainted.
    void refreshDecorations();
    // What the pointer over a note's marker shows: the note's first lines.
    std::function<QString(const text::VerseAddress&)> noteTip;
    // Where the note marker of a verse is drawn in the view; empty when it is not on the screen.
    QRect noteMarkerRect(const text::VerseAddress& address) const;

    // Wide enough for lines of words in the view's font, whatever takes the room beside it; never
    // more than a third of the screen, so that the window still fits on it.
    QSize minimumSizeHint() const override;

signals:
    // A click on a verse's note marker.
    void noteMarkerClicked(const lexaro::text::VerseAddress& address);
    // Ctrl with the wheel over the text: steps up (positive) or down.
    void zoomWheel(int steps);
    // The mouse's back and forward buttons over the text.
    void historyBack();
    void historyForward();
    // On both edges of every key and after every mouse press, once the caret has moved.
    void keyDown();
    void keyUp();
    void mousePressed();
    // Whenever the reader moves the caret or the selection by any means (a drag of the mouse, the
    // menu's "select all", an input method), not when the program itself moves it: a jump
    // announces its place itself, a visited parallel passage deliberately not.
    void caretChangedByReader();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    // While the program moves the caret (a jump, a kept place), the view does not announce it.
    int programMoves_ = 0;
    void announceReaderMove();
    void applyFont(const QFont& textFont);
    // Paper and text from the palette, the marks from the theme.
    void showThemeColours();
    // Runs a change that lays the text out anew and puts the reader's place back.
    void keepPlaceWhile(const std::function<void()>& change);
    bool caretLineShown() const;
    // The view position the top line of the view starts at.
    int topPosition() const;
    // Scrolls so that the view line holding position is the top line.
    void scrollToTopPosition(int position);
    // Selects the text line holding position, its line break included.
    void selectLineAt(int position);
    int viewPosition(text::Offset offset) const;
    text::Offset offsetAt(int viewPosition) const;

    void showExtraSelections();
    // The chapters whose paragraphs show on the screen, asked for their marks if they changed.
    void showDecorations(bool askAgain);
    std::optional<text::VerseAddress> noteMarkerAt(const QPoint& point) const;

    const text::Scripture& scripture_;
    SpacedTextLayout* layout_ = nullptr;
    int zoomDelta_ = 0;  // wheel movement with Ctrl not yet a whole step
    std::optional<QTextEdit::ExtraSelection> mark_;
    std::optional<QTextEdit::ExtraSelection> landing_;
    ChapterDecorations decorations_;
    std::vector<int> decoratedBlocks_;  // the paragraphs whose marks are shown
    QList<QTextEdit::ExtraSelection> shades_;
    struct NoteMarker {
        text::VerseAddress address;
        int position = 0;  // the view position of the TAB that opens the verse's line
    };
    std::vector<NoteMarker> noteMarkers_;
    int landingPosition_ = -1;        // where the caret landed
    QElapsedTimer sinceDoubleClick_;  // a press soon after a double click is a triple click
    QPoint doubleClickPoint_;
};

}  // namespace lexaro::reader

#pragma once
// The text view's layout with line spacing: a plain-text layout lays every line directly under
// the one before and knows no line height of its own, so each line is moved down here.

#include <QPlainTextDocumentLayout>

namespace lexaro::reader {

class SpacedTextLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    explicit SpacedTextLayout(QTextDocument* document);

    // Per cent of the font's own line height, 100 for lines edge to edge.
    void setSpacing(int percent);
    int spacing() const { return spacing_; }

    // The block as laid out, its lines spaced: the view paints, scrolls and hits by this.
    QRectF blockBoundingRect(const QTextBlock& block) const override;

private:
    int spacing_ = 100;
};

}  // namespace lexaro::reader

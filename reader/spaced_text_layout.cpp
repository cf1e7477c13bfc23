#include "reader/spaced_text_layout.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace lexaro::reader {

SpacedTextLayout::SpacedTextLayout(QTextDocument* document) : QPlainTextDocumentLayout(document) {}

void SpacedTextLayout::setSpacing(int percent) {
    if (percent == spacing_) return;
    spacing_ = percent;
    documentChanged(0, 0, document()->characterCount());  // every block laid out anew
    emit documentSizeChanged(documentSize());             // the view measures its scrolling again
}

QRectF SpacedTextLayout::blockBoundingRect(const QTextBlock& block) const {
    const QRectF laid = QPlainTextDocumentLayout::blockBoundingRect(block);  // lays the block out if need be
    if (spacing_ == 100 || !block.isValid() || !block.isVisible()) return laid;
    QTextLayout* layout = block.layout();
    // The lines stand where the plain layout put them, or where this put them before: the same
    // place either way, computed from the lines' own heights.
    const qreal margin = document()->documentMargin();
    qreal top = 0;
    for (int i = 0; i < layout->lineCount(); ++i) {
        QTextLine line = layout->lineAt(i);
        line.setPosition(QPointF(line.position().x(), top));
        top += line.height() * spacing_ / 100.0;
    }
    qreal height = top;
    if (!block.next().isValid()) height += margin;
    return QRectF(0, 0, laid.width(), height);
}

}  // namespace lexaro::reader

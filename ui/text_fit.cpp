#include "ui/text_fit.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <cmath>

namespace lexaro::ui {

QString widestText(const QFontMetricsF& metrics, const QStringList& texts) {
    QString widest;
    qreal widestAdvance = -1;
    for (const QString& text : texts) {
        const qreal advance = metrics.horizontalAdvance(text);
        if (advance > widestAdvance) {
            widest = text;
            widestAdvance = advance;
        }
    }
    return widest;
}

QStringList numberTexts(int last) {
    QStringList texts;
    for (int n = 1; n <= last; ++n) texts << QString::number(n);
    return texts;
}

int labelWidthFor(const QLabel& label, const QString& text) {
    // The label's own measure, so that its frame, margins and indent count as it draws them.
    QLabel probe(text);
    probe.setFont(label.font());
    probe.setTextFormat(label.textFormat());
    probe.setFrameStyle(label.frameStyle());
    probe.setLineWidth(label.lineWidth());
    probe.setMidLineWidth(label.midLineWidth());
    probe.setContentsMargins(label.contentsMargins());
    probe.setMargin(label.margin());
    probe.setIndent(label.indent());
    return probe.sizeHint().width();
}

int listWidthFor(const QListWidget& list, const QString& text) {
    // An item view draws its text this far in from either side of the item.
    const int textMargin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int scrollBar = list.verticalScrollBar()->sizeHint().width();
    // Whole pixels round the text's width down; the item view cuts it at the fraction.
    const int textWidth = static_cast<int>(std::ceil(QFontMetricsF(list.font()).horizontalAdvance(text)));
    return 2 * list.frameWidth() + scrollBar + 2 * list.spacing() + 2 * textMargin + textWidth;
}

int lettersWidth(const QFont& font, int letters) { return QFontMetrics(font).averageCharWidth() * letters; }

}  // namespace lexaro::ui

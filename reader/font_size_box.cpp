#include "reader/font_size_box.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "ui/text_fit.h"

namespace lexaro::reader {

FontSizeBox::FontSizeBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("FontSize"));
    setEditable(false);
    for (int size = 8; size <= 26; ++size) addItem(QString::number(size));
    setCurrentIndex(1);  // "9"
    fitWidth();
    setToolTip(QStringLiteral("Размер шрифта"));
    setFocusPolicy(Qt::StrongFocus);
}

void FontSizeBox::showStoredSize(int size) {
    constexpr int kLargestFontSize = 72;  // a stored size above this (or 0) cannot be a reader's choice
    if (size < 1 || size > kLargestFontSize) return;
    const QString text = QString::number(size);
    if (findText(text) < 0) {  // shown even off the list, in its place among the sizes
        int at = 0;
        while (at < count() && itemText(at).toInt() < size) ++at;
        insertItem(at, text);
        fitWidth();
    }
    setCurrentIndex(findText(text));
}

void FontSizeBox::fitWidth() {
    constexpr int kDesignWidth = 52;
    QStringList sizes;
    for (int row = 0; row < count(); ++row) sizes << itemText(row);
    const QFontMetricsF metrics(font());
    const QSize widest(static_cast<int>(std::ceil(metrics.horizontalAdvance(ui::widestText(metrics, sizes)))),
                       fontMetrics().height());
    QStyleOptionComboBox option;
    initStyleOption(&option);
    setFixedWidth(
        std::max(kDesignWidth, style()->sizeFromContents(QStyle::CT_ComboBox, &option, widest, this).width()));
}

void FontSizeBox::keyPressEvent(QKeyEvent* event) {
    // Typing would pick an item by its first letters; a size comes only from the list.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void FontSizeBox::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

}  // namespace lexaro::reader

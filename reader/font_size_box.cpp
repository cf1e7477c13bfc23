#include "reader/font_size_box.h"

#include <QKeyEvent>

namespace lexaro::reader {

FontSizeBox::FontSizeBox(QWidget* parent) : QComboBox(parent) {
    setObjectName(QStringLiteral("FontSize"));
    setEditable(false);
    for (int size = 8; size <= 26; ++size) addItem(QString::number(size));
    setCurrentIndex(1);  // "9"
    setFixedWidth(52);
    setToolTip(QStringLiteral("Размер шрифта"));
}

void FontSizeBox::keyPressEvent(QKeyEvent* event) {
    // Typing would pick an item by its first letters; a size comes only from the list.
    if (!event->text().isEmpty() && event->text().at(0).isPrint()) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

}  // namespace lexaro::reader

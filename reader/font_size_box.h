#pragma once
// The font-size box: sizes 8 to 26 picked from the list; typed keys are discarded.

#include <QComboBox>

namespace lexaro::reader {

class FontSizeBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontSizeBox(QWidget* parent = nullptr);

    int size() const { return currentText().toInt(); }
    // Shows a stored size, adding it when it is off the list; sizes outside 1..72 are ignored.
    void showStoredSize(int size);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // The wheel changes the size only once the box has the focus, never in passing.
    void wheelEvent(QWheelEvent* event) override;

private:
    // As wide as designed, or as the widest size on the list needs beside the arrow.
    void fitWidth();
};

}  // namespace lexaro::reader

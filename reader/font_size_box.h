#pragma once
// The font-size box: sizes 8 to 26 picked from the list; typed keys are discarded.

#include <QComboBox>

namespace lexaro::reader {

class FontSizeBox : public QComboBox {
    Q_OBJECT
public:
    explicit FontSizeBox(QWidget* parent = nullptr);

    int size() const { return currentText().toInt(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace lexaro::reader

#pragma once
// A line under the bookmark strip telling what was just removed, with "Отменить" to bring it
// back; it stays until used or closed, so a reader who looks up late still finds it.

#include <QFrame>

class QLabel;
class QPushButton;

namespace lexaro::reader {

class UndoNotice : public QFrame {
    Q_OBJECT
public:
    explicit UndoNotice(QWidget* parent = nullptr);

    void tell(const QString& text);

signals:
    void undoClicked();

private:
    QLabel* text_ = nullptr;
};

}  // namespace lexaro::reader

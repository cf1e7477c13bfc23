#pragma once
// The full-screen reading mode: F11 shows the text alone on the whole screen, F11 or Esc brings
// the window back as it was.

#include <QObject>
#include <vector>

class QAction;
class QWidget;

namespace lexaro::reader {

class ReadingMode : public QObject {
    Q_OBJECT
public:
    // chrome: what the mode hides (tool bar, contents panel, bookmark strip, status bar).
    ReadingMode(QWidget* window, std::vector<QWidget*> chrome);

    bool isOn() const { return on_; }
    QAction* toggleAction() const { return toggle_; }

public slots:
    void toggle();

private:
    void enter();
    void leave();

    QWidget* window_;
    std::vector<QWidget*> chrome_;
    std::vector<bool> wasVisible_;
    Qt::WindowStates stateBefore_;
    bool on_ = false;
    QAction* toggle_ = nullptr;
    QAction* leave_ = nullptr;
};

}  // namespace lexaro::reader

/*
 * Moves a window between its ordinary look and a bare full screen. Entering stores the window
 * state and each listed widget's visibility, leaving restores both, and toggle picks the direction
 * from on_.
 */
#include "reader/reading_mode.h"

#include <QAction>
#include <QWidget>

namespace lexaro::reader {

ReadingMode::ReadingMode(QWidget* window, std::vector<QWidget*> chrome)
    : QObject(window), window_(window), chrome_(std::move(chrome)) {
    setObjectName(QStringLiteral("ReadingMode"));
    toggle_ = new QAction(QStringLiteral("Полноэкранное чтение"), window_);
    toggle_->setObjectName(QStringLiteral("FullScreen"));
    toggle_->setShortcut(QKeySequence(Qt::Key_F11));
    toggle_->setShortcutContext(Qt::WindowShortcut);
    window_->addAction(toggle_);
    connect(toggle_, &QAction::triggered, this, &ReadingMode::toggle);
    // Esc belongs to the mode only while it is on.
    leave_ = new QAction(window_);
    leave_->setShortcut(QKeySequence(Qt::Key_Escape));
    leave_->setShortcutContext(Qt::WindowShortcut);
    leave_->setEnabled(false);
    window_->addAction(leave_);
    connect(leave_, &QAction::triggered, this, &ReadingMode::leave);
}

void ReadingMode::toggle() {
    if (on_)
        leave();
    else
        enter();
}

void ReadingMode::enter() {
    on_ = true;
    wasVisible_.clear();
    // The flags are stored in the order of chrome_, and leave() pairs them by index. A panel the
    // reader had already closed is stored as false and stays closed afterwards.
    for (QWidget* part : chrome_) {
        wasVisible_.push_back(part->isVisible());
        part->hide();
    }
    stateBefore_ = window_->windowState();
    // The other state bits stay, so a maximized window becomes maximized plus full screen and
    // later returns to maximized.
    window_->setWindowState((stateBefore_ & ~Qt::WindowMinimized) | Qt::WindowFullScreen);
    leave_->setEnabled(true);
}

void ReadingMode::leave() {
    // Before the first enter() wasVisible_ is empty, and the loop below would index past its end.
    if (!on_) return;
    on_ = false;
    leave_->setEnabled(false);
    window_->setWindowState(stateBefore_);
    for (std::size_t i = 0; i < chrome_.size(); ++i) chrome_[i]->setVisible(wasVisible_[i]);
}

}  // namespace lexaro::reader

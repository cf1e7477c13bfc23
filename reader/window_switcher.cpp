/*
 * Hides the main window together with its secondary windows and brings back those that were open.
 * The tray click, the menu entry and the toggle key meet in minimiseCommand, which picks the
 * direction by whether the window is on screen; the title bar's button arrives through
 * eventFilter. secondaryWereVisible_ links a hide to the next show, and switching_ keeps the
 * filter from answering changes made here. The other hot keys act only while the window is shown.
 */
#include "reader/window_switcher.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "forms/icons.h"
#include "lexaro_version.h"
#include "preferences/keys_page.h"
#include "ui/own_find_key.h"

namespace lexaro::reader {

WindowSwitcher::WindowSwitcher(QWidget* window) : QObject(window), window_(window) {
    setObjectName(QStringLiteral("WindowSwitcher"));
    buildTrayIcon();
    window_->installEventFilter(this);
}

WindowSwitcher::~WindowSwitcher() = default;

void WindowSwitcher::buildTrayIcon() {
    PopupMenu3_ = new QMenu(window_);
    PopupMenu3_->setObjectName(QStringLiteral("PopupMenu3"));
    N1_ = PopupMenu3_->addAction(forms::icon(forms::Icon::Settings), QStringLiteral("Свернуть"), this,
                                 &WindowSwitcher::minimiseCommand);
    N1_->setObjectName(QStringLiteral("N1"));
    N1_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // Keeps the key to the menu: it is shown beside the entry without becoming a shortcut of the
    // whole window.
    N1_->setShortcutContext(Qt::WidgetShortcut);
    QAction* about = PopupMenu3_->addAction(forms::icon(forms::Icon::Help), QStringLiteral("О программе"), this,
                                            &WindowSwitcher::aboutRequested);
    about->setObjectName(QStringLiteral("N4"));
    PopupMenu3_->addSeparator()->setObjectName(QStringLiteral("N5"));
    QAction* quit =
        PopupMenu3_->addAction(forms::icon(forms::Icon::Exit), QStringLiteral("Выйти"), window_, &QWidget::close);
    quit->setObjectName(QStringLiteral("N2"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X));
    quit->setShortcutContext(Qt::WidgetShortcut);
    connect(PopupMenu3_, &QMenu::aboutToShow, this,
            [this] { N1_->setText(windowShown() ? QStringLiteral("Свернуть") : QStringLiteral("Развернуть")); });

    // Without a notification area the window minimises as usual instead of vanishing.
    if (!QSystemTrayIcon::isSystemTrayAvailable()) return;
    // Where the return above was taken trayIcon_ stays null, and the other methods test for that.
    trayIcon_ = new QSystemTrayIcon(forms::icon(forms::Icon::Program), this);
    trayIcon_->setToolTip(QString::fromUtf8(kProgramTitle));
    trayIcon_->setContextMenu(PopupMenu3_);
    connect(trayIcon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger) minimiseCommand();
    });
    trayIcon_->show();
}

void WindowSwitcher::registerHotKeys() {
    hotKeys_.reset();  // the old grabs go before new ones are taken
    hotKeys_ = platform::GlobalHotKeys::registerFor(window_, preferences::hotKeysSystemWide()
                                                                 ? platform::HotKeyScope::SystemWide
                                                                 : platform::HotKeyScope::Application);
    connect(hotKeys_.get(), &platform::GlobalHotKeys::pressed, this, &WindowSwitcher::onHotKey);
}

void WindowSwitcher::hideTrayIcon() {
    if (trayIcon_) trayIcon_->hide();
}

// With no icon, a hidden one or no balloon support, the text is dropped without a sign.
void WindowSwitcher::notify(const QString& text) {
    if (trayIcon_ && trayIcon_->isVisible() && QSystemTrayIcon::supportsMessages())
        trayIcon_->showMessage(QString::fromUtf8(kProgramTitle), text, QSystemTrayIcon::Warning);
}

// Qt still counts a minimised window as visible, so both are asked.
bool WindowSwitcher::windowShown() const { return window_->isVisible() && !window_->isMinimized(); }

void WindowSwitcher::onHotKey(platform::HotKey key) {
    // Comes before the check below, since this key must also work while the window is hidden.
    if (key == platform::HotKey::ToggleWindow) {
        minimiseCommand();
        return;
    }
    if (!windowShown()) return;
    switch (key) {
        case platform::HotKey::Close: emit closeRequested(); break;
        case platform::HotKey::CopyVerse: emit copyVerseRequested(); break;
        case platform::HotKey::Find: {
            // A window with a search of its own (a map and its places) takes the key as typed there.
            QWidget* active = QApplication::activeWindow();
            // An unset property reads as false, so ordinary windows go on to findRequested.
            if (active && active->property(ui::kOwnsFindKey).toBool()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_F, Qt::ControlModifier);
                // sendEvent delivers before it returns, so an event on the stack is enough. The
                // window itself gets the key when nothing in it has focus.
                QApplication::sendEvent(active->focusWidget() ? active->focusWidget() : active, &press);
                break;
            }
            emit findRequested();
            break;
        }
        case platform::HotKey::GoTo: emit gotoRequested(); break;
        case platform::HotKey::ToggleWindow: break;
    }
}

void WindowSwitcher::minimiseCommand() {
    if (windowShown())
        hideWithSecondaryWindows();
    else
        showWithSecondaryWindows();
}

// Notes which secondary windows are open and hides them, then hides the main window, or minimises
// it where there is no tray icon. With three windows, the second closed, the record is true,
// false, true.
void WindowSwitcher::hideWithSecondaryWindows() {
    // showMinimized sends a state change; without this flag the filter would run the method again
    // and record the windows, hidden by now, as closed.
    switching_ = true;
    secondaryWereVisible_.assign(secondaryWindows_.size(), false);
    for (std::size_t i = 0; i < secondaryWindows_.size(); ++i) {
        secondaryWereVisible_[i] = secondaryWindows_[i]->isVisible();
        if (secondaryWereVisible_[i]) secondaryWindows_[i]->hide();
    }
    if (trayIcon_)
        window_->hide();
    else if (!window_->isMinimized())
        window_->showMinimized();
    switching_ = false;
}

void WindowSwitcher::showWithSecondaryWindows() {
    switching_ = true;
    // Clears only the minimised bit, so a maximised window comes back maximised.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
    // The found-word list first, then the other three, all on top.
    for (std::size_t i = 0; i < secondaryWindows_.size() && i < secondaryWereVisible_.size(); ++i) {
        // The record is empty if nothing was hidden from here, and the loop then does nothing.
        if (!secondaryWereVisible_[i]) continue;
        secondaryWindows_[i]->show();
        secondaryWindows_[i]->raise();
    }
    // An empty record tells the filter that no secondary window waits to come back.
    secondaryWereVisible_.clear();
    switching_ = false;
}

// Only watches: the event goes on in either case. Without a tray icon, a window restored from the
// taskbar arrives here with its record still filled, and the secondary windows follow it.
bool WindowSwitcher::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::WindowStateChange && !switching_) {
        const auto* change = static_cast<QWindowStateChangeEvent*>(event);
        const bool wasMinimised = change->oldState() & Qt::WindowMinimized;
        // The title bar's minimise button.
        if (window_->isMinimized() && !wasMinimised)
            hideWithSecondaryWindows();
        else if (!window_->isMinimized() && wasMinimised && !secondaryWereVisible_.empty())
            showWithSecondaryWindows();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lexaro::reader

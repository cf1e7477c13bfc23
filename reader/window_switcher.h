#pragma once
// The main window as a window of the desktop: the notification-area icon and its menu, the
// system-wide hot keys, and hiding and showing the main window with its secondary windows.

#include <QObject>
#include <memory>
#include <vector>

#include "platform/global_hotkeys.h"

class QAction;
class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace lexaro::reader {

class WindowSwitcher : public QObject {
    Q_OBJECT
public:
    // Watches window's state; the tray menu's "О программе" and "Выйти" run about and close.
    explicit WindowSwitcher(QWidget* window);
    ~WindowSwitcher() override;

    // The secondary windows that hide and come back with the main window, in the order
    // found-word list, find dialog, go-to dialog, commentary viewer, readings of the day.
    void setSecondaryWindows(std::vector<QWidget*> windows) { secondaryWindows_ = std::move(windows); }
    // Registers the hot keys; call once the window exists.
    // Takes the hot keys anew, system-wide or for the program's windows only as the preferences say.
    void registerHotKeys();
    bool hotKeysSystemWide() const { return hotKeys_ && hotKeys_->systemWide(); }
    void hideTrayIcon();
    // Tells text in the notification area's balloon, where there is one; nobody need answer it.
    void notify(const QString& text);

    QMenu* PopupMenu3() const { return PopupMenu3_; }

public slots:
    // Hides the main window with its secondary windows, or brings them back.
    void minimiseCommand();
    void onHotKey(lexaro::platform::HotKey key);

signals:
    // The hot keys for the shown window; the one that hides and shows it is handled here.
    void closeRequested();
    void copyVerseRequested();
    void findRequested();
    void gotoRequested();
    void aboutRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTrayIcon();
    void hideWithSecondaryWindows();
    void showWithSecondaryWindows();
    bool windowShown() const;

    QWidget* window_;
    std::vector<QWidget*> secondaryWindows_;
    std::vector<bool> secondaryWereVisible_;
    bool switching_ = false;  // the window itself is hiding or showing
    std::unique_ptr<platform::GlobalHotKeys> hotKeys_;
    QMenu* PopupMenu3_ = nullptr;
    QAction* N1_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
};

}  // namespace lexaro::reader

#pragma once
// The five system-wide hot keys. On X11 they are grabbed on the root window, so they reach the
// program while another one is active; where no grab is possible (Wayland, offscreen) they
// fall back to shortcuts of the application's own windows.

#include <QKeySequence>
#include <QObject>
#include <memory>

class QWidget;

namespace lexaro::platform {

enum class HotKey {
    ToggleWindow,  // Ctrl+O
    Close,         // Ctrl+Alt+X
    Find,          // Ctrl+F
    GoTo,          // Ctrl+G
    CopyVerse,     // Ctrl+Alt+C
};

// The key combination of a hot key, as the tool bar's hints name it.
QKeySequence hotKeySequence(HotKey key);

// Where the keys work: everywhere (grabbed where the platform allows), or only while one of the
// program's windows is active, leaving them to other programs the rest of the time.
enum class HotKeyScope { SystemWide, Application };

class GlobalHotKeys : public QObject {
    Q_OBJECT
public:
    // Registers all five for window; a key another program holds is silently left out.
    static std::unique_ptr<GlobalHotKeys> registerFor(QWidget* window, HotKeyScope scope = HotKeyScope::SystemWide);
    ~GlobalHotKeys() override;

    // Whether the keys are grabbed system-wide (true on X11).
    virtual bool systemWide() const = 0;

signals:
    void pressed(lexaro::platform::HotKey key);

protected:
    GlobalHotKeys() = default;
};

}  // namespace lexaro::platform

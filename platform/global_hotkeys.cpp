/*
 * Turns five Ctrl combinations into one pressed signal, by one of two routes. registerFor picks
 * X11 key grabs when system-wide scope is asked for and Qt offers an X11 display and connection,
 * and application shortcuts otherwise. Both routes build their keys from the kKeys table, so a
 * changed combination is edited there once. Registration happens in the constructors and is undone
 * in the destructors, so the keys work as long as the returned object lives.
 */
#include "platform/global_hotkeys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>
#include <array>
#include <vector>

#if LEXARO_HAVE_X11
#include <xcb/xcb.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace lexaro::platform {
namespace {

// The letter must be a capital from A to Z, since both routes use its distance from 'A'.
struct KeyBinding {
    HotKey key;
    bool alt;
    char letter;  // with Ctrl always
};

// In the order the keys are recognised.
constexpr std::array<KeyBinding, 5> kKeys = {{
    {HotKey::Close, true, 'X'},
    {HotKey::CopyVerse, true, 'C'},
    {HotKey::ToggleWindow, false, 'O'},
    {HotKey::Find, false, 'F'},
    {HotKey::GoTo, false, 'G'},
}};

QKeySequence sequenceOf(const KeyBinding& binding) {
    const Qt::KeyboardModifiers modifiers = Qt::ControlModifier | (binding.alt ? Qt::AltModifier : Qt::NoModifier);
    // Qt numbers its letter keys consecutively: 'F' - 'A' is 5, and Key_A + 5 is Key_F.
    return QKeySequence(QKeyCombination(modifiers, Qt::Key(Qt::Key_A + (binding.letter - 'A'))));
}

// Application shortcuts: the keys work while one of the program's windows is active.
class ShortcutHotKeys : public GlobalHotKeys {
public:
    explicit ShortcutHotKeys(QWidget* window) {
        for (const KeyBinding& binding : kKeys) {
            auto* shortcut = new QShortcut(sequenceOf(binding), window);
            // The default context would tie the key to this one window; this one covers the
            // program's other windows too.
            shortcut->setContext(Qt::ApplicationShortcut);
            const HotKey key = binding.key;
            connect(shortcut, &QShortcut::activated, this, [this, key] { emit pressed(key); });
            shortcuts_.push_back(shortcut);
        }
    }
    ~ShortcutHotKeys() override {
        // The window is also the parent of these shortcuts and deletes them with itself, so this
        // object has to be destroyed before the window.
        for (QShortcut* shortcut : shortcuts_) delete shortcut;
    }
    bool systemWide() const override { return false; }

private:
    std::vector<QShortcut*> shortcuts_;
};

#if LEXARO_HAVE_X11
// Passive grabs on the root window, read back as key presses from the X server.
class X11HotKeys : public GlobalHotKeys, public QAbstractNativeEventFilter {
public:
    X11HotKeys(Display* display, xcb_connection_t* connection) : connection_(connection) {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        for (const KeyBinding& binding : kKeys) {
            // Keysyms of the Latin letters are consecutive as well: 'X' gives XK_a + 23, which is
            // XK_x. A keycode is needed because grabs and key events name physical keys.
            const KeySym symbol = XK_a + (binding.letter - 'A');
            Grab grab{binding.key, XKeysymToKeycode(display, symbol),
                      static_cast<std::uint16_t>(XCB_MOD_MASK_CONTROL | (binding.alt ? XCB_MOD_MASK_1 : 0))};
            // Zero means the keyboard map has no key for the letter. It must not reach the grab
            // request, where zero stands for any key.
            if (grab.keycode == 0) continue;
            // The same key with NumLock and CapsLock on, which the server counts as modifiers.
            bool any = false;
            for (std::uint16_t locks : lockVariants()) {
                // The checked form lets the error be collected right here instead of arriving
                // later in the event queue.
                const auto cookie = xcb_grab_key_checked(connection_, 1, root_, grab.modifiers | locks, grab.keycode,
                                                         XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
                if (xcb_generic_error_t* error = xcb_request_check(connection_, cookie)) {
                    free(error);  // held by another program: that key stays unavailable
                } else {
                    any = true;
                }
            }
            // One successful lock variant is enough to keep the key.
            if (any) grabs_.push_back(grab);
        }
        xcb_flush(connection_);
        // Needs a living application object, as does the destructor.
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~X11HotKeys() override {
        QCoreApplication::instance()->removeNativeEventFilter(this);
        // Releases all four variants although some may have been refused; ungrabbing a combination
        // this client does not hold has no effect.
        for (const Grab& grab : grabs_)
            for (std::uint16_t locks : lockVariants())
                xcb_ungrab_key(connection_, grab.keycode, root_, grab.modifiers | locks);
        xcb_flush(connection_);
    }

    bool systemWide() const override { return true; }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // The top bit marks an event made with SendEvent and is not part of the type.
        if ((event->response_type & ~0x80) != XCB_KEY_PRESS) return false;
        auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        // Lock bits are dropped so that Ctrl+F with NumLock on, state 0x14, compares as 0x04.
        // Shift and Super are kept, so Ctrl+Shift+F does not count as Ctrl+F.
        const std::uint16_t modifiers =
            press->state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_4);
        for (const Grab& grab : grabs_) {
            if (press->detail == grab.keycode && modifiers == grab.modifiers) {
                emit pressed(grab.key);
                // Returning true ends the event's handling, so Qt does not deliver the press to a
                // widget as well.
                return true;
            }
        }
        return false;
    }

private:
    struct Grab {
        HotKey key;
        xcb_keycode_t keycode;
        // Without lock bits: they are added when grabbing and masked off when a press is compared.
        std::uint16_t modifiers;
    };

    static std::array<std::uint16_t, 4> lockVariants() {
        return {0, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2 | XCB_MOD_MASK_LOCK};
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    std::vector<Grab> grabs_;  // in the order the keys are recognised
};
#endif

}  // namespace

QKeySequence hotKeySequence(HotKey key) {
    for (const KeyBinding& binding : kKeys)
        if (binding.key == key) return sequenceOf(binding);
    return {};
}

GlobalHotKeys::~GlobalHotKeys() = default;

std::unique_ptr<GlobalHotKeys> GlobalHotKeys::registerFor(QWidget* window, HotKeyScope scope) {
#if LEXARO_HAVE_X11
    // The interface is null when Qt runs on another platform, such as Wayland.
    auto* x11 =
        scope == HotKeyScope::SystemWide ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (x11) {
        if (x11->display() && x11->connection()) return std::make_unique<X11HotKeys>(x11->display(), x11->connection());
    }
#endif
    return std::make_unique<ShortcutHotKeys>(window);
}

}  // namespace lexaro::platform

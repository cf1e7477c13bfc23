// The atlas's one export. The program calls it with a map name and its main window.

#include <QApplication>
#include <QWidget>
#include <type_traits>

#include "commentary/module_abi.h"
#include "modules/atlas/map_window.h"

extern "C" __attribute__((visibility("default"))) void _ShowMap(const char* name, void* owner) {
    static_assert(std::is_same_v<decltype(&_ShowMap), LexaroShowMap>);
    if (!name || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;  // no window to show in
    try {
        lexaro::atlas::showMap(QString::fromLatin1(name), static_cast<QWidget*>(owner));
    } catch (...) {
        // Nothing may escape into the program.
    }
}

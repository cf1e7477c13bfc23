// The atlas's one export. The program calls it with a map name and its main window.

#include <QApplication>
#include <QLoggingCategory>
#include <QWidget>
#include <exception>
#include <type_traits>

#include "commentary/module_abi.h"
#include "modules/atlas/map_window.h"

namespace {
// The module is loaded into the program, so it logs under the program's category for modules.
Q_LOGGING_CATEGORY(logModules, "lexaro.modules", QtWarningMsg)
}  // namespace

extern "C" __attribute__((visibility("default"))) void _ShowMap(const char* name, void* owner) {
    static_assert(std::is_same_v<decltype(&_ShowMap), LexaroShowMap>);
    if (!name || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;  // no window to show in
    try {
        lexaro::atlas::showMap(QString::fromLatin1(name), static_cast<QWidget*>(owner));
    } catch (const std::exception& error) {  // nothing may escape into the program
        qCWarning(logModules) << "The atlas could not show the map" << name << ':' << error.what();
    } catch (...) {
        qCWarning(logModules) << "The atlas could not show the map" << name;
    }
}

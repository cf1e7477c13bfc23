#pragma once
// The program's logging categories: silent by default, shown with QT_LOGGING_RULES, e.g.
//   QT_LOGGING_RULES="lexaro.*.debug=true" lexaro

#include <QLoggingCategory>

namespace lexaro::ui {

Q_DECLARE_LOGGING_CATEGORY(logModules)  // "lexaro.modules": loading modules, opening their texts and maps
Q_DECLARE_LOGGING_CATEGORY(logStorage)  // "lexaro.storage": Settings.dat and BibleBookmarks.dat
Q_DECLARE_LOGGING_CATEGORY(logSearch)   // "lexaro.search": the search index and engine

}  // namespace lexaro::ui

/*
 * Defines the three logging categories, each letting through warnings and worse until logging
 * rules change it.
 */
#include "ui/log.h"

namespace lexaro::ui {

Q_LOGGING_CATEGORY(logModules, "lexaro.modules", QtWarningMsg)
Q_LOGGING_CATEGORY(logStorage, "lexaro.storage", QtWarningMsg)
Q_LOGGING_CATEGORY(logSearch, "lexaro.search", QtWarningMsg)

}  // namespace lexaro::ui

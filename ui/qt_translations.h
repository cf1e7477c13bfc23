#pragma once
// Qt's own texts (the colour dialog, the message boxes' buttons) in Russian, from the
// translations Qt installs (Debian's qt6-translations-l10n).

class QCoreApplication;

namespace lexaro::ui {

// Installs Qt's Russian translation into the application; false when none is installed, and
// Qt's dialogs then speak English.
bool installQtRussian(QCoreApplication& application);

}  // namespace lexaro::ui

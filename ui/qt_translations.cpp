/*
 * Loads Qt's Russian base translation from Qt's own translations folder and installs it in the
 * application.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "ui/log.h"

namespace lexaro::ui {

bool installQtRussian(QCoreApplication& application) {
    // Installing does not hand over ownership, so the application is made the parent and keeps the
    // translator alive.
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"), QStringLiteral("_"),
                          folder)) {
        qCInfo(logStorage) << "No Russian translation of Qt in" << folder;
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace lexaro::ui

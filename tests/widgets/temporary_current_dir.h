#pragma once
// The program reads and writes its two files in the current directory: each test suite
// works in a fresh, empty one, and keeps its preferences there too.

#include <QDir>
#include <QTemporaryDir>

#include "ui/preferences.h"

class TemporaryCurrentDir {
public:
    TemporaryCurrentDir() : previous_(QDir::currentPath()) {
        QDir::setCurrent(directory_.path());
        lexaro::ui::usePreferencesFile(directory_.filePath(QStringLiteral("preferences.ini")));
    }
    ~TemporaryCurrentDir() { QDir::setCurrent(previous_); }
    QString path() const { return directory_.path(); }

private:
    QString previous_;
    QTemporaryDir directory_;
};

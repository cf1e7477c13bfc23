#pragma once
// The program reads and writes its two files in the current directory: each test suite
// works in a fresh, empty one.

#include <QDir>
#include <QTemporaryDir>

class TemporaryCurrentDir {
public:
    TemporaryCurrentDir() : previous_(QDir::currentPath()) { QDir::setCurrent(directory_.path()); }
    ~TemporaryCurrentDir() { QDir::setCurrent(previous_); }
    QString path() const { return directory_.path(); }

private:
    QString previous_;
    QTemporaryDir directory_;
};

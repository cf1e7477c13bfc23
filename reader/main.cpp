// Lexaro: starts the reader.

#include <QApplication>

#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "reader/splash_screen.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);

    auto* splash = new lexaro::reader::SplashScreen;
    splash->showNow();
    QApplication::setApplicationName(QStringLiteral("Lexaro"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lexaro 1.4"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexaro.Lexaro"));  // the desktop entry's name

    lexaro::reader::ReaderWindows windows;
    lexaro::reader::MainForm& mainForm = windows.mainForm();
    mainForm.attachSplash(splash);
    // Closing the main window ends the program, also when it closes from the notification area.
    QObject::connect(&mainForm, &lexaro::reader::MainForm::windowClosed, &application, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    mainForm.showMaximized();
    splash->raise();
    return QApplication::exec();
}

// Lexaro: starts the reader.

#include <QApplication>
#include <QTimer>
#include <cstdlib>
#include <memory>

#include "program/program_data.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "reader/splash_screen.h"
#include "ui/accessibility.h"
#include "ui/focus_ring.h"
#include "ui/qt_translations.h"
#include "ui/theme.h"

namespace {

// Qt ends the program with exit() when the X server goes away; the files are still written then.
lexaro::reader::MainForm* formAtExit = nullptr;
void saveAtExit() {
    if (formAtExit) formAtExit->saveBeforeExit();
}

// The windows are built once the splash is on the screen, so it shows while the text loads.
constexpr int kLatestStartMs = 500;  // should the splash never be painted (no compositor, say)

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lexaro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.lexaro.Lexaro"));  // the desktop entry's name
    lexaro::ui::installQtRussian(application);
    lexaro::ui::nameStandardParts(application);
    lexaro::ui::showFocusRings(application);
    lexaro::ui::applyStoredTheme();  // before any window shows

    auto* splash = new lexaro::reader::SplashScreen;
    std::unique_ptr<const lexaro::ProgramData> data;  // made once, read by every window
    std::unique_ptr<lexaro::reader::ReaderWindows> windows;
    auto start = [&] {
        if (windows) return;
        data = std::make_unique<const lexaro::ProgramData>();
        windows = std::make_unique<lexaro::reader::ReaderWindows>(*data);
        windows->closeOnTerminationSignals();
        lexaro::reader::MainForm& mainForm = windows->mainForm();
        mainForm.attachSplash(splash);
        // Closing the main window ends the program, also when it closes from the notification area.
        QObject::connect(&mainForm, &lexaro::reader::MainForm::windowClosed, &application, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        formAtExit = &mainForm;
        std::atexit(saveAtExit);  // registered late, so that the Qt objects it reads are still there
        if (mainForm.opensMaximised())
            mainForm.showMaximized();
        else
            mainForm.show();
        windows->showStartWindows();
        splash->raise();
    };
    QObject::connect(splash, &lexaro::reader::SplashScreen::firstPainted, &application, start, Qt::QueuedConnection);
    QTimer::singleShot(kLatestStartMs, &application, start);
    splash->showNow();
    const int status = QApplication::exec();
    formAtExit = nullptr;
    windows.reset();  // before the application object goes, and before the data they read
    data.reset();
    return status;
}

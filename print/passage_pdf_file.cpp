#include "print/passage_pdf_file.h"

#include <QGuiApplication>
#include <cstdio>

#include "print/passage_pages.h"

namespace lexaro::print {
namespace {

bool write(const text::Scripture& scripture, const std::vector<navigation::VerseRange>& ranges,
           const std::string& utf8Path, std::string* utf8Error) {
    QString error;
    if (writePassagePdf(QString::fromStdString(utf8Path), printedChapters(scripture, ranges), defaultPageStyle(),
                        &error))
        return true;
    if (utf8Error) *utf8Error = error.toStdString();
    return false;
}

}  // namespace

bool writePdfWithoutDisplay(const text::Scripture& scripture, const std::vector<navigation::VerseRange>& ranges,
                            const std::string& utf8Path, std::string* utf8Error) {
    if (QGuiApplication::instance()) return write(scripture, ranges, utf8Path, utf8Error);
    // Fonts and painting need a GUI application, but never a display: a terminal may have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no XDG_RUNTIME_DIR in a bare terminal, say) are no concern of
    // a command that tells its own failures; only what stops Qt gets through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) fprintf(stderr, "%s\n", qPrintable(message));
    });
    int argc = 1;
    char name[] = "lexaro-cli";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return write(scripture, ranges, utf8Path, utf8Error);
}

}  // namespace lexaro::print

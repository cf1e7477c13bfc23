// The PDF writer module: the page layout of the reader's PDF, behind a plain C entry.

#include <QGuiApplication>
#include <cstdio>
#include <cstring>

#include "print/passage_pages.h"
#include "print/pdf_module_abi.h"

namespace {

std::vector<lexaro::print::PrintedChapter> chaptersOf(const LexaroPdfChapter* chapters, int count) {
    std::vector<lexaro::print::PrintedChapter> copied;
    for (int c = 0; c < count; ++c) {
        lexaro::print::PrintedChapter chapter;
        chapter.heading = chapters[c].heading;
        for (int v = 0; v < chapters[c].verseCount; ++v)
            chapter.verses.push_back({chapters[c].verses[v].number, chapters[c].verses[v].body});
        copied.push_back(std::move(chapter));
    }
    return copied;
}

int write(const LexaroPdfChapter* chapters, int count, const char* utf8Path, char* error, int errorSize) {
    QString reason;
    if (lexaro::print::writePassagePdf(QString::fromUtf8(utf8Path), chaptersOf(chapters, count),
                                       lexaro::print::defaultPageStyle(), &reason))
        return 1;
    if (error && errorSize > 0) {
        const QByteArray utf8 = reason.toUtf8();
        // Cut at a character's start, so that the reason stays valid UTF-8.
        qsizetype length = std::min<qsizetype>(utf8.size(), errorSize - 1);
        while (length > 0 && length < utf8.size() && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80)
            --length;
        std::memcpy(error, utf8.constData(), static_cast<std::size_t>(length));
        error[length] = '\0';
    }
    return 0;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) int lexaro_write_pdf(const LexaroPdfChapter* chapters,
                                                                       int chapterCount, const char* utf8Path,
                                                                       char* error, int errorSize) {
    if (QGuiApplication::instance()) return write(chapters, chapterCount, utf8Path, error, errorSize);
    // Fonts and painting need a GUI application, but never a display: a terminal may have none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the session (no XDG_RUNTIME_DIR in a bare terminal, say) are no concern of
    // a command that tells its own failures; only what stops Qt gets through.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    int argc = 1;
    char name[] = "lexaro-cli";
    char* argv[] = {name, nullptr};
    const QGuiApplication application(argc, argv);
    return write(chapters, chapterCount, utf8Path, error, errorSize);
}

#include "reader/help_page.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include "ui/message_box.h"

namespace lexaro::reader {

bool openWithDesktop(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

void openHelpPage(QWidget* parent, const OpenHelpFile& open) {
    for (const QString& folder : {QDir::currentPath(), QCoreApplication::applicationDirPath()}) {
        const QString path = QDir(folder).filePath(QStringLiteral("Lexaro.html"));
        if (QFileInfo(path).isFile()) {
            open(path);
            return;
        }
    }
    ui::showMessage(parent, QStringLiteral("Не удается обнаружить файл помощи Lexaro.html"));
}

}  // namespace lexaro::reader

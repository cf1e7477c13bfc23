#include "reader/help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QUrl>

#include "ui/message_box.h"
#include "ui/window_keys.h"

namespace lexaro::reader {
namespace {

// The page is set for lines of about 46 em; the window leaves room for them and for a screenful.
constexpr int kWidthInEm = 50;
constexpr int kHeightInLines = 36;

}  // namespace

HelpPage::HelpPage(QWidget* owner) : QTextBrowser(owner) {
    setObjectName(QStringLiteral("HelpPage"));
    setWindowFlags(Qt::Window);
    ui::closeOnEscape(this);
    setReadOnly(true);
    setOpenLinks(true);
    setOpenExternalLinks(true);
    QSize size(QFontInfo(font()).pixelSize() * kWidthInEm, fontMetrics().lineSpacing() * kHeightInLines);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
    move(owner->geometry().center() - rect().center());
    // The page names itself; no caption of the program's own is made up for it.
    connect(this, &QTextBrowser::sourceChanged, this, [this] { setWindowTitle(documentTitle()); });
}

void HelpPage::showPage(const QString& path) {
    setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

void showInHelpWindow(QWidget* owner, const QString& path) {
    auto* page = owner->findChild<HelpPage*>(QStringLiteral("HelpPage"), Qt::FindDirectChildrenOnly);
    if (!page) page = new HelpPage(owner);
    page->showPage(path);
}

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

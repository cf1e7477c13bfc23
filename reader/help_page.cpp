#include "reader/help_page.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QUrl>

#include "storage/file_io.h"
#include "ui/message_box.h"
#include "ui/window_keys.h"

namespace lexaro::reader {
namespace {

// The page is set for lines of about 46 em; the window leaves room for them and for a screenful.
constexpr int kWidthInEm = 50;
constexpr int kHeightInLines = 36;

}  // namespace

QByteArray helpResource(const QString& folder, const QUrl& url) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty()) return {};
    const QUrl resolved = url.isRelative() ? QUrl::fromLocalFile(root + u'/').resolved(url) : url;
    if (!resolved.isLocalFile()) return {};
    // Links resolved, so that one inside the folder to /dev/zero is outside it.
    const QString file = QFileInfo(resolved.toLocalFile()).canonicalFilePath();
    if (file.isEmpty() || !file.startsWith(root + u'/')) return {};
    const auto read = storage::readWholeFile(QFile::encodeName(file).toStdString(), kLargestHelpResource);
    if (read.status != storage::ReadStatus::Read) return {};
    return QByteArray(read.bytes.data(), static_cast<qsizetype>(read.bytes.size()));
}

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
    folder_ = QFileInfo(path).absolutePath();
    setSource(QUrl::fromLocalFile(path));
    show();
    raise();
    activateWindow();
}

QVariant HelpPage::loadResource(int type, const QUrl& name) {
    const QByteArray bytes = helpResource(folder_, name);
    if (type != QTextDocument::ImageResource) return bytes;  // never an empty QVariant: see below
    // Qt reads a picture's file itself, unchecked, when it is given none it can decode: a refused
    // or undecodable one is a blank point instead.
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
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

/*
 * Carries bookmarks between the bar and an XBEL file chosen by the reader. Export copies the bar's
 * slots and writes them out. Import goes through size check, reading and parsing, and touches the
 * bar only in its last step, so a failure at an earlier one leaves the bookmarks as they were.
 * Both ask chooseFile for the path, and an empty path ends them without a message.
 */
#include "reader/bookmark_exchange.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "reader/bookmark_bar.h"
#include "storage/file_io.h"
#include "ui/log.h"
#include "ui/message_box.h"

namespace lexaro::reader {
namespace {

// Runs the dialog modally and returns one path; a cancelled dialog and an empty selection both
// come back as an empty string.
QString chooseWithDialog(QWidget* parent, bool saving) {
    QFileDialog dialog(parent, saving ? QStringLiteral("Экспорт закладок") : QStringLiteral("Импорт закладок"),
                       QDir::homePath());
    dialog.setObjectName(QStringLiteral("BookmarkFileDialog"));
    dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters({QStringLiteral("Закладки XBEL (*.xbel)"), QStringLiteral("Все файлы (*)")});
    // Added when the typed name has no suffix: "Мои" becomes "Мои.xbel".
    dialog.setDefaultSuffix(QStringLiteral("xbel"));
    if (saving) dialog.selectFile(QStringLiteral("Закладки.xbel"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

// Converts the path to the byte encoding the system uses for file names, as the storage functions
// take std::string.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

BookmarkExchange::BookmarkExchange(const text::Scripture& scripture, BookmarkBar& bar, QWidget* dialogParent)
    : QObject(&bar), chooseFile(chooseWithDialog), scripture_(scripture), bar_(bar), dialogParent_(dialogParent) {
    setObjectName(QStringLiteral("BookmarkExchange"));
    ExportZakl_ = new QAction(QStringLiteral("Экспорт закладок…"), this);
    ExportZakl_->setObjectName(QStringLiteral("ExportZakl"));
    connect(ExportZakl_, &QAction::triggered, this, &BookmarkExchange::ExportZaklClick);
    ImportZakl_ = new QAction(QStringLiteral("Импорт закладок…"), this);
    ImportZakl_->setObjectName(QStringLiteral("ImportZakl"));
    connect(ImportZakl_, &QAction::triggered, this, &BookmarkExchange::ImportZaklClick);
}

// The number added is always told, even 0; the other two only when above 0. With 3 added, 2
// already there and none left over, the report has two sentences.
QString BookmarkExchange::importReport(const storage::ImportCount& count) {
    QString report = QStringLiteral("Добавлено закладок: %1.").arg(count.added);
    if (count.alreadyThere > 0) report += QStringLiteral(" Уже были среди закладок: %1.").arg(count.alreadyThere);
    if (count.didNotFit > 0)
        report += QStringLiteral(" Не поместилось (заняты все 150 мест): %1.").arg(count.didNotFit);
    return report;
}

void BookmarkExchange::ExportZaklClick() {
    const QString path = chooseFile(dialogParent_, true);
    if (path.isEmpty()) return;
    const storage::BookmarkStore& store = bar_.bookmarks();
    std::vector<storage::BookmarkRecord> shown;  // the tabs, in order; what the strip keeps unseen stays home
    // Slots count from 1. The records are copied, so the store stays untouched.
    for (int slot = 1; slot <= store.count(); ++slot) shown.push_back(store.slot(slot));
    // Success is silent; only a failed write is logged and told.
    if (!storage::replaceFile(localPath(path), storage::writeXbel(scripture_, shown))) {
        qCWarning(ui::logStorage) << "could not write the bookmarks to" << path;
        ui::showMessage(dialogParent_, QString::fromUtf16(kNotWrittenNotice));
    }
}

void BookmarkExchange::ImportZaklClick() {
    const QString path = chooseFile(dialogParent_, false);
    if (path.isEmpty()) return;
    // Refused before reading: a file this size is no bookmark file, whatever it holds.
    if (QFileInfo(path).size() > static_cast<qint64>(storage::kLargestXbelFile)) {
        ui::showMessage(dialogParent_, QString::fromUtf16(kTooLargeNotice));
        return;
    }
    // The limit is passed again because the file may have grown since its size was checked.
    const storage::ReadResult read = storage::readWholeFile(localPath(path), storage::kLargestXbelFile);
    if (read.status != storage::ReadStatus::Read) {
        qCWarning(ui::logStorage) << "could not read bookmarks from" << path << read.problem.c_str();
        ui::showMessage(dialogParent_, QString::fromUtf16(kUnreadableNotice));
        return;
    }
    const storage::XbelReading reading = storage::readXbel(scripture_, read.bytes);
    // The exact problem goes to the log, while the reader gets a fixed notice. Nothing from a
    // refused reading may reach the bar, so this must stay ahead of addBookmarks.
    if (!reading.ok()) {
        qCWarning(ui::logStorage) << "refused the bookmarks of" << path << reading.problem.c_str();
        ui::showMessage(dialogParent_, QString::fromUtf16(kRefusedNotice));
        return;
    }
    // The argument is evaluated first: the new tabs are in place before the message opens.
    ui::showMessage(dialogParent_, importReport(bar_.addBookmarks(reading.bookmarks)));
}

}  // namespace lexaro::reader

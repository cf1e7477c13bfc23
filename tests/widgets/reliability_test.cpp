// The reader against a careless system: termination signals, and data files it cannot read.

#include <QSignalSpy>
#include <QtTest>
#include <csignal>

#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "storage/bookmark_file.h"
#include "storage/file_io.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "ui/message_box.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;

namespace {

QByteArray fileBytes(const char* name) {
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ReliabilityTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir directory;
    QStringList messages;

private slots:
    void init() {
        QFile::remove(lexaro::storage::kSettingsFileName);
        QFile::remove(lexaro::storage::kBookmarksFileName);
        messages.clear();
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    void cleanup() { lexaro::ui::setMessageSink({}); }

    void terminationSignalsCloseTheWindowAndKeepTheNewBookmark() {
        for (int signalNumber : {SIGTERM, SIGHUP}) {
            QFile::remove(lexaro::storage::kBookmarksFileName);
            lexaro::reader::ReaderWindows windows;
            windows.closeOnTerminationSignals();
            MainForm& form = windows.mainForm();
            form.show();
            form.ZakladkaClick();
            QSignalSpy closed(&form, &MainForm::windowClosed);
            std::raise(signalNumber);  // without the handler the test process would end here
            QTRY_COMPARE(closed.count(), 1);
            const auto records = lexaro::storage::parseBookmarks(fileBytes(lexaro::storage::kBookmarksFileName).toStdString());
            QCOMPARE(records.size(), std::size_t{1});
        }
    }
};

QTEST_MAIN(ReliabilityTest)
#include "reliability_test.moc"

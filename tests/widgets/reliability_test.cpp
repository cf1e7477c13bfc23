// The reader against a careless system: termination signals, and data files it cannot read.

#include <QSignalSpy>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "storage/bookmark_file.h"
#include "storage/file_io.h"
#include "storage/settings_file.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "ui/message_box.h"
#include "ui/preferences.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;

namespace {

// Puts the program before files it cannot read or write and before termination signals, and checks
// that nothing of the reader's is lost or overwritten and that each problem is told once. The
// tests prepare files in a temporary current folder, run a MainForm or ReaderWindows in an inner
// block so that it is gone before the files are examined, and then read the disk again. Message
// boxes are diverted into a list that init() empties. The preferences are one object for the whole
// process, so a test that points them at another file has to point them back.
QByteArray fileBytes(const char* name) {
    QFile file(QString::fromLatin1(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class ReliabilityTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir directory;
    // Texts the program would have shown in message boxes, in order, since the last init().
    QStringList messages;

private slots:
    // Qt Test runs this before each test and each data row. Without the data files the program
    // starts on its defaults, and the sink keeps a modal box from stopping the test with nobody to
    // press its button.
    void init() {
        QFile::remove(lexaro::storage::kSettingsFileName);
        QFile::remove(lexaro::storage::kBookmarksFileName);
        messages.clear();
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    // The sink's lambda holds this object, so it is taken away after each test, failed ones
    // included.
    void cleanup() { lexaro::ui::setMessageSink({}); }

    // Files that exist but cannot be read used to be replaced at close (three bookmarks lost).
    void unreadableFilesAreNamedOnceAndNeverWrittenOver() {
        QVERIFY(::mkfifo(lexaro::storage::kSettingsFileName, 0600) == 0);  // would block a plain open
        // A folder under the file's name exists but cannot be read as a file, which gives the
        // second kind of unreadable file beside the pipe.
        QVERIFY(QDir().mkdir(QString::fromLatin1(lexaro::storage::kBookmarksFileName)));
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            // The message comes once the event loop runs, hence the repeated try. Both files must
            // be named in that one message.
            QTRY_COMPARE(messages.size(), 1);
            QVERIFY(messages[0].contains("Settings.dat"));
            QVERIFY(messages[0].contains("BibleBookmarks.dat"));
            QCOMPARE(parts(form).FontSize()->currentText(), QString("9"));  // the defaults
            // A new bookmark gives the close something to save, so the test would notice if the
            // folder were replaced.
            form.ZakladkaClick();
            form.close();
        }
        QCOMPARE(messages.size(), 1);  // nothing more at close
        // A save that renames a new file into place would leave a regular file here instead of the
        // pipe.
        QVERIFY(QFileInfo(QString::fromLatin1(lexaro::storage::kSettingsFileName)).isFile() == false);
        QVERIFY(QFileInfo(QString::fromLatin1(lexaro::storage::kBookmarksFileName)).isDir());
        QFile::remove(lexaro::storage::kSettingsFileName);
        // The cleaning in init() removes files and cannot remove a folder, so the test has to do
        // it or the later ones would inherit it.
        QDir().rmdir(QString::fromLatin1(lexaro::storage::kBookmarksFileName));
    }

    // Equal colours would hide the text. The view must choose a visible one for showing, while the
    // reader's own choice stays in the file.
    void aTextColourEqualToTheBackgroundFallsBackAndStaysStored() {
        lexaro::storage::SettingsRecord record;
        record.background = 0x00102030;
        record.textColour = 0x00102030;
        record.fontSize = 12;
        const std::string bytes = lexaro::storage::serializeSettings(record);
        QVERIFY(lexaro::storage::replaceFile(lexaro::storage::kSettingsFileName, bytes));
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            const QPalette colours = parts(form).r()->palette();
            QVERIFY(colours.color(QPalette::Text) != colours.color(QPalette::Base));
            // Closing saves the settings; this is the moment when the substitute colour could slip
            // into the file.
            form.close();
        }
        const auto stored = lexaro::storage::parseSettings(fileBytes(lexaro::storage::kSettingsFileName).toStdString());
        QVERIFY(stored.has_value());
        QCOMPARE(stored->textColour, 0x00102030u);
    }

    // The first two names have the leading dot, a data file's name and six characters at the end,
    // and must go. The third ends in eight characters and the fourth lacks the dot, so both could
    // be somebody else's and must stay.
    void theStartRemovesOurStaleTemporariesOnly() {
        const QStringList names{".Settings.dat.tmp-Ab12Cd", ".BibleBookmarks.dat.tmp-xY34zW",
                                ".Settings.dat.tmp-toolong1", "Settings.dat.tmp-Ab12Cd"};
        for (const QString& name : names) {
            QFile file(name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        { MainForm form(lexaro::testing::bibleData()); }
        QVERIFY(!QFile::exists(names[0]));
        QVERIFY(!QFile::exists(names[1]));
        QVERIFY(QFile::exists(names[2]));
        QVERIFY(QFile::exists(names[3]));
        for (const QString& name : names) QFile::remove(name);
    }

    void preferencesOutliveTheProcessButNeverReplaceAnUnreadableFile() {
        using lexaro::ui::Preferences;
        const QString path = directory.path() + QStringLiteral("/kept.ini");
        // The object lives for this one statement. The next line builds another, so the 14 it
        // returns has come from the disk, as it would in a new process.
        Preferences(path).setValue(QStringLiteral("test/size"), 14);
        QCOMPARE(Preferences(path).value(QStringLiteral("test/size")).toInt(), 14);
        QCOMPARE(Preferences(path).problem(), Preferences::Problem::None);

        // A folder where the file should be cannot be read: the choice lasts for the session only.
        const QString folder = directory.path() + QStringLiteral("/folder.ini");
        QVERIFY(QDir().mkdir(folder));
        Preferences unreadable(folder);
        QCOMPARE(unreadable.problem(), Preferences::Problem::Unreadable);
        QVERIFY(unreadable.problemNotice().contains(folder));
        unreadable.setValue(QStringLiteral("test/size"), 20);
        // The default of 9 is passed to show the difference: 20 proves that the choice is held in
        // memory although it could not be stored.
        QCOMPARE(unreadable.value(QStringLiteral("test/size"), 9).toInt(), 20);
        QVERIFY(QFileInfo(folder).isDir());
        // A new object on the same path knows nothing of the 20, which confirms that it went no
        // further than the session.
        QCOMPARE(Preferences(folder).value(QStringLiteral("test/size"), 9).toInt(), 9);

        // A file that cannot be parsed gives the defaults and stays until the reader changes a choice.
        const QString damagedPath = directory.path() + QStringLiteral("/damaged.ini");
        // The section's bracket is not closed and the last bytes are not valid UTF-8. The line
        // with 30 looks readable, yet the default of 9 is expected below: a damaged file is not
        // used in part.
        const QByteArray damagedBytes("[test\nsize=30\n\xff\xfe");
        {
            QFile file(damagedPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damagedBytes);
        }
        Preferences damaged(damagedPath);
        QCOMPARE(damaged.problem(), Preferences::Problem::Damaged);
        QCOMPARE(damaged.value(QStringLiteral("test/size"), 9).toInt(), 9);
        QFile file(damagedPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Opening the damaged file and reading a value from it must leave its bytes as they were.
        QCOMPARE(file.readAll(), damagedBytes);
        file.close();
        // The first changed choice is what replaces the damaged file; from then on a new object
        // finds no problem and reads the 16 back.
        damaged.setValue(QStringLiteral("test/size"), 16);
        QCOMPARE(Preferences(damagedPath).problem(), Preferences::Problem::None);
        QCOMPARE(Preferences(damagedPath).value(QStringLiteral("test/size")).toInt(), 16);
    }

    void anUnreadablePreferencesFileIsNamedAtStart() {
        const QString folder = directory.path() + QStringLiteral("/preferences-folder.ini");
        QVERIFY(QDir().mkdir(folder));
        // Changes the preferences for the whole process, and must come before the form is made, as
        // the form reports the problem at its start.
        lexaro::ui::usePreferencesFile(folder);
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            QTRY_COMPARE(messages.size(), 1);
            QVERIFY(messages[0].contains(folder));
        }
        // Back to an ordinary file before the folder goes, since the tests that follow use the
        // same preferences.
        lexaro::ui::usePreferencesFile(directory.path() + QStringLiteral("/preferences.ini"));
        QDir().rmdir(folder);
    }

    // The start message promises a damaged file stays until a choice changes: a start and a
    // SIGTERM must not rewrite it. A choice then writes through the link to its target, which
    // keeps its mode, owner and group.
    void aDamagedPreferencesFileStaysAndIsWrittenThroughItsLink() {
        const QString target = directory.path() + QStringLiteral("/kept-preferences.ini");
        const QString link = directory.path() + QStringLiteral("/linked-preferences.ini");
        const QByteArray damaged("[layout\nx=1\n\xff\xfe");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        QVERIFY(QFile::link(target, link));
        // 0640 differs from the 0644 that a new file gets under the common umask of 022, so a
        // replacement that forgot to carry the mode over would show.
        QVERIFY(::chmod(QFile::encodeName(target).constData(), 0640) == 0);
        // Giving a file away takes root's rights. For other users the comparison of owner and
        // group below is made with the ids of the test itself.
        if (::geteuid() == 0) QVERIFY(::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0);
        // Taken after the mode and the owner are set, so it records what the write must preserve.
        struct stat before {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &before) == 0);
        lexaro::ui::usePreferencesFile(link);
        {
            lexaro::reader::ReaderWindows windows;
            // Must come before the signal is raised: by default SIGTERM ends the process, and the
            // test with it.
            windows.closeOnTerminationSignals();
            MainForm& form = windows.mainForm();
            form.show();
            QTRY_COMPARE(messages.size(), 1);  // the promise
            QSignalSpy closed(&form, &MainForm::windowClosed);
            std::raise(SIGTERM);
            // The close is waited for through the event loop, as the signal need not have closed
            // the window by the time raise() returns.
            QTRY_COMPARE(closed.count(), 1);
        }
        QVERIFY(QFileInfo(link).isSymLink());
        // Reading through the link reaches the target, so this compares the target's bytes after a
        // whole run of the program.
        QCOMPARE(fileBytes(QFile::encodeName(link).constData()), damaged);
        lexaro::ui::preferences().setValue(QStringLiteral("test/size"), 17);
        // A new file renamed over the link's own path would have turned it into a regular file and
        // left the target old.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(lexaro::ui::Preferences(target).value(QStringLiteral("test/size")).toInt(), 17);
        struct stat after {};
        QVERIFY(::stat(QFile::encodeName(target).constData(), &after) == 0);
        QCOMPARE(after.st_mode, before.st_mode);
        QCOMPARE(after.st_uid, before.st_uid);
        QCOMPARE(after.st_gid, before.st_gid);
        lexaro::ui::usePreferencesFile(directory.path() + QStringLiteral("/preferences.ini"));
    }

    // Where the folder cannot be made (or, for anyone but root, is read-only), the window says
    // once that the choices are not saved, and where.
    void preferencesThatCannotBeSavedAreToldOnce_data() {
        // Each row names a folder that cannot take the file. In the first, "a-file" is a regular
        // file, so no folder "config" can be made under it. Root is not held back by permissions,
        // so the second row would not fail for it.
        QTest::addColumn<QString>("folder");
        QTest::newRow("under a file") << QStringLiteral("a-file/config");
        if (::geteuid() != 0) QTest::newRow("read-only") << QStringLiteral("read-only");
    }
    void preferencesThatCannotBeSavedAreToldOnce() {
        QFETCH(QString, folder);
        QFile file(directory.path() + QStringLiteral("/a-file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QDir(directory.path()).mkdir(QStringLiteral("read-only"));
        // Reading and entering are allowed but not writing, so the path can be examined while no
        // file can be created in it.
        QFile::setPermissions(directory.path() + QStringLiteral("/read-only"),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        const QString path = directory.path() + u'/' + folder + QStringLiteral("/preferences.ini");
        lexaro::ui::usePreferencesFile(path);
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // A missing file is no problem in itself; the message is due when a choice first fails
            // to be saved.
            QVERIFY(messages.isEmpty());
            lexaro::ui::preferences().setValue(QStringLiteral("test/size"), 12);
            // A second failed save, to show that the message is not repeated; the newer value must
            // still win in memory.
            lexaro::ui::preferences().setValue(QStringLiteral("test/size"), 13);
            QTRY_COMPARE(messages.size(), 1);
            QVERIFY2(messages[0].contains(path), qPrintable(messages[0]));
            QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("test/size")).toInt(), 13);  // for the session
            form.close();
        }
        QCOMPARE(messages.size(), 1);
        lexaro::ui::usePreferencesFile(directory.path() + QStringLiteral("/preferences.ini"));
    }

    // Data files that cannot be written at the close must not hold a termination signal up with
    // message boxes nobody may be there to answer: the problem goes to the log, and the window
    // closes; a further signal ends the program at once.
    void aTerminationSignalNeverWaitsForAPerson() {
        for (int signalNumber : {SIGTERM, SIGHUP}) {
            lexaro::reader::ReaderWindows windows;
            windows.closeOnTerminationSignals();
            MainForm& form = windows.mainForm();
            form.show();
            QVERIFY(QTest::qWaitForWindowExposed(&form));
            // Now no regular file can take their place.
            for (const char* name : {lexaro::storage::kSettingsFileName, lexaro::storage::kBookmarksFileName}) {
                QFile::remove(name);
                // The folders appear after the start, so the start has nothing to report and the
                // failure belongs to the save at the close.
                QVERIFY(QDir().mkdir(QString::fromLatin1(name)));
            }
            // Both warnings must be announced before the signal is raised. Qt Test also fails the
            // test if an announced one does not arrive, so these lines check the log as well as
            // silence it.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Не удается записать информацию о закладках"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Не удается записать информацию о настройках"));
            QSignalSpy closed(&form, &MainForm::windowClosed);
            std::raise(signalNumber);
            QTRY_COMPARE(closed.count(), 1);
            // Anything in the list would have been a box waiting for an answer.
            QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'|')));
            for (const char* name : {lexaro::storage::kSettingsFileName, lexaro::storage::kBookmarksFileName})
                QDir().rmdir(QString::fromLatin1(name));
        }
    }

    void terminationSignalsCloseTheWindowAndKeepTheNewBookmark() {
        for (int signalNumber : {SIGTERM, SIGHUP}) {
            // Each pass starts without bookmarks, so the count of one at the end cannot include
            // the bookmark of the pass before.
            QFile::remove(lexaro::storage::kBookmarksFileName);
            lexaro::reader::ReaderWindows windows;
            windows.closeOnTerminationSignals();
            MainForm& form = windows.mainForm();
            form.show();
            form.ZakladkaClick();
            QSignalSpy closed(&form, &MainForm::windowClosed);
            std::raise(signalNumber);  // without the handler the test process would end here
            QTRY_COMPARE(closed.count(), 1);
            // Read from the disk while the windows still exist: the bookmark must be stored by the
            // time the close is announced and not wait for the destructor.
            const auto records =
                lexaro::storage::parseBookmarks(fileBytes(lexaro::storage::kBookmarksFileName).toStdString());
            QCOMPARE(records.size(), std::size_t{1});
        }
    }
};

LEXARO_WIDGET_TEST_MAIN(ReliabilityTest)
#include "reliability_test.moc"

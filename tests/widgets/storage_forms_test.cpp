// Bookmarks and settings through the main window: the strip, start-up and close.

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionTab>
#include <QtTest>
#include <optional>

#include "reader/bookmark_strip.h"
#include "reader/font_size_box.h"
#include "reader/main_form.h"
#include "reader/status_panels.h"
#include "reader/text_view.h"
#include "storage/bookmark_file.h"
#include "storage/settings_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::text::Scripture;

namespace {

// A file that cannot be opened gives the same empty array as a file of zero bytes. A test that
// expects an empty file therefore has to check separately that it exists, as the first-run test
// does with QFile::exists.
QByteArray fileBytes(const char* name) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncate drops earlier contents, so a shorter file leaves no old tail behind. The QFile closes
// when the function returns, which puts the bytes on disk before the caller builds a MainForm that
// reads them. A failed QVERIFY here records the failure but returns from this helper alone, and
// the calling test goes on.
void writeFile(const char* name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A caret placed as the reader places it: a jump, then a press in the view there.
void placeAndPress(MainForm& form, lexaro::text::Offset offset) {
    // Both arguments are the same offset, so the jump asks for a caret with no selection. The
    // callers run ZakladkaClick() straight afterwards to bookmark the place set here.
    parts(form).navigator()->ScrollToOffset(offset, offset);
    parts(form).navigator()->ShowPosition();
    form.setClickOffset(offset);
}

// Sends a mouse event to the centre of the tab instead of calling a selection method, so the
// strip's own handling of the button decides whether to select, jump or both. The index counts
// tabs from 0, while the bookmark slots checked elsewhere count from 1. The strip should be
// showing: tests that start from a written bookmark file call HideZaklClick() first.
void clickTab(MainForm& form, int index, Qt::MouseButton button = Qt::LeftButton) {
    auto* strip = parts(form).Zakl();
    QTest::mouseClick(strip, button, {}, strip->tabRect(index).center());
}

// Which tabs a tab bar draws as selected, in the order it draws them.
class SelectedTabs : public QProxyStyle {
public:
    // Mutable because drawControl() is const in QStyle and still has to record what passes through
    // it.
    mutable QList<QString> drawn;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // The cast gives null for an option that is not a tab's, so other controls go straight to
        // the base style. The test for CE_TabBarTab matters as well: a style may draw a tab's
        // shape and label as elements of their own, and recording those would list one tab several
        // times.
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option);
            tab && element == CE_TabBarTab && (tab->state & State_Selected))
            drawn << tab->text;
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    // grab() renders the widget into a pixmap before it returns, so the drawing passes through
    // drawControl() during this call and no paint event has to be awaited. Clearing first keeps
    // the names of an earlier rendering out of the answer. The strip must already use this style,
    // or the list stays empty.
    QList<QString> of(QWidget* strip) {
        drawn.clear();
        strip->grab();
        return drawn;
    }
};

}  // namespace

// The storage names carry no folder, so they resolve against the current directory, and workDir
// gives the whole class a temporary one. The tests share that directory. What keeps them apart is
// init(), which removes the two files before each test.
class StorageFormsTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    // Qt Test calls this before each test function, but not between the passes of a loop inside
    // one. The tests that loop over their own cases call it by hand, to start each case with no
    // files and no messages.
    void init() {
        QFile::remove(lexaro::storage::kSettingsFileName);
        QFile::remove(lexaro::storage::kBookmarksFileName);
        messages.clear();
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    // The sink set in init() captures this object, so it is taken away again once the test is
    // over.
    void cleanup() { lexaro::ui::setMessageSink({}); }

    void aFirstRunWritesTheDesignSettingsAndAnEmptyBookmarkFile() {
        {
            // The inner block destroys the window before the files are read, so what is checked
            // afterwards is what close() and the destructor left on disk.
            MainForm form(lexaro::testing::bibleData());
            form.show();
            QVERIFY(!parts(form).Zakl()->isVisible());
            QCOMPARE(parts(form).FontSize()->currentText(), QString("9"));
            form.close();
        }
        const QByteArray settings = fileBytes(lexaro::storage::kSettingsFileName);
        QCOMPARE(settings.size(), 16);
        const auto record = lexaro::storage::parseSettings(settings.toStdString());
        QVERIFY(record.has_value());
        QCOMPARE(record->background, lexaro::storage::k3DLightColour);
        QCOMPARE(record->textColour, 0u);
        QCOMPARE(record->fontSize, 9);
        QCOMPARE(record->parallelPanel, 0);
        QCOMPARE(record->caret, 0);
        // Existence is checked apart from size, because fileBytes() would also report 0 bytes for
        // a file that was never written.
        QVERIFY(QFile::exists(lexaro::storage::kBookmarksFileName));
        QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName).size(), 0);
        QVERIFY(messages.isEmpty());
    }

    void storedSettingsComeBackAfterARestart() {
        const auto& bible = Scripture::bible();
        const lexaro::text::Offset caret = bible.line(20000).start;
        lexaro::storage::SettingsRecord stored;
        // The stored colour keeps red in its lowest byte. 0x00336699 therefore has red 0x99, green
        // 0x66 and blue 0x33, which is the QColor expected below, and 0x00102030 becomes (0x30,
        // 0x20, 0x10) in the same way. Three different bytes make a swap of red and blue show up.
        stored.background = 0x00336699;
        stored.fontSize = 14;
        stored.parallelPanel = 1;
        // These two bytes stand for no setting that the window shows. They are given distinct
        // values so that the comparison of whole records at the end fails if a load and save
        // clears or swaps them.
        stored.gap = {0xAB, 0xCD};
        stored.textColour = 0x00102030;
        stored.caret = caret;
        writeFile(lexaro::storage::kSettingsFileName,
                  QByteArray::fromStdString(lexaro::storage::serializeSettings(stored)));
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            QCOMPARE(parts(form).FontSize()->currentText(), QString("14"));
            QCOMPARE(parts(form).r()->font().pointSize(), 14);
            QVERIFY(parts(form).ParalBut()->isChecked());
            QVERIFY(parts(form).Prl()->isVisible());
            QCOMPARE(parts(form).r()->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
            QCOMPARE(parts(form).Prl()->palette().color(QPalette::Base), QColor(0x99, 0x66, 0x33));
            QCOMPARE(parts(form).r()->palette().color(QPalette::Text), QColor(0x30, 0x20, 0x10));
            QCOMPARE(parts(form).r()->caretOffset(), caret);
            QCOMPARE(parts(form).r()->topLine(), 20000);
            QCOMPARE(parts(form).history().slot(0), caret);
            form.close();
        }
        const auto saved = lexaro::storage::parseSettings(fileBytes(lexaro::storage::kSettingsFileName).toStdString());
        QVERIFY(saved.has_value());
        QCOMPARE(*saved, stored);  // the gap bytes too
    }

    void aShortOrStrangeSettingsFileChangesNothing() {
        // The length is passed explicitly, so the array holds exactly these three bytes. The
        // window is neither shown nor closed here: the settings have been applied once the
        // constructor returns, and the message and the rewriting of the file are left to the tests
        // that follow.
        writeFile(lexaro::storage::kSettingsFileName, QByteArray("\x01\x02\x03", 3));
        MainForm form(lexaro::testing::bibleData());
        QCOMPARE(parts(form).FontSize()->currentText(), QString("9"));
        QCOMPARE(parts(form).r()->caretOffset(), 0);
    }

    void eachLimitIsToldInOneShortMessageWhenItMatters() {
        const QString damaged =
            "Файл настроек Settings.dat поврежден: используются настройки по умолчанию, при "
            "закрытии программы он будет записан заново.";
        const QString overfull =
            "В файле закладок BibleBookmarks.dat больше 150 закладок: показаны первые 150, остальные остаются в файле.";
        const QString full = "Все 150 закладок заняты: новая закладка не добавлена.";
        // Makes records at offsets 0, 10, 20 and so on, all with the same label. Only their number
        // matters to the cases below.
        auto bookmarks = [](int count) {
            std::vector<lexaro::storage::BookmarkRecord> records;
            for (int i = 0; i < count; ++i) records.push_back({i * 10, "b"});
            return QByteArray::fromStdString(lexaro::storage::serializeBookmarks(records));
        };
        struct Case {
            const char* name;
            // The optional separates two starts that differ: no value means the file is not
            // written at all, while an engaged empty QByteArray means a file of zero bytes. The
            // first counts as an ordinary first run, the second as a damaged settings file.
            std::optional<QByteArray> settings, bookmarkFile;
            QStringList atStart;  // then one more bookmark is set
            QStringList afterSetting;
        };
        const QList<Case> cases = {
            {"empty settings", QByteArray(), {}, {damaged}, {}},
            {"151 records", {}, bookmarks(151), {overfull}, {full}},
            {"150 records", {}, bookmarks(150), {}, {full}},
            {"149 records", {}, bookmarks(149), {}, {}},
        };
        for (const Case& test : cases) {
            init();
            if (test.settings) writeFile(lexaro::storage::kSettingsFileName, *test.settings);
            if (test.bookmarkFile) writeFile(lexaro::storage::kBookmarksFileName, *test.bookmarkFile);
            {
                MainForm form(lexaro::testing::bibleData());
                form.show();
                // Lets work queued by the constructor or by show() run before the messages are
                // compared, so that a start-up message delivered through the event loop is counted
                // and an unexpected one is noticed.
                QCoreApplication::processEvents();
                QVERIFY2(messages == test.atStart, test.name);
                QCOMPARE(parts(form).FontSize()->currentText(), QString("9"));  // defaults for a damaged file
                messages.clear();
                form.ZakladkaClick();
                QVERIFY2(messages == test.afterSetting, test.name);
                // A record takes 260 bytes, and at most 150 are shown. For 151 records the file
                // has 39260 bytes, which gives 151, cut to 150, and the added bookmark finds no
                // room. For 149 records one more fits and the strip reaches 150. Without a
                // bookmark file the count goes from 0 to 1.
                const int loaded = test.bookmarkFile ? std::min(int(test.bookmarkFile->size() / 260), 150) : 0;
                QCOMPARE(parts(form).Zakl()->count(), std::min(loaded + 1, 150));
                messages.clear();
                form.close();
            }
            QVERIFY2(messages.isEmpty(), test.name);
            QCOMPARE(fileBytes(lexaro::storage::kSettingsFileName).size(), 16);  // a damaged file is repaired
            // The expected sizes are 39260 bytes for 151 records, unchanged, and 39000 for 150.
            // The case of 149 starts at 38740 bytes and grows to 39000 by the one bookmark that
            // was accepted, which is why the larger of the two numbers is right in each case.
            if (test.bookmarkFile)  // records past the slots stay in the file; a refused one is not added
                QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName).size(),
                         std::max<int>(test.bookmarkFile->size(), 150 * 260));
        }
    }

    void aSecondReaderInTheFolderSaysSoAndNeverWritesOverTheFirst() {
        const QString second =
            "Программа уже запущена в этой папке: закладки и настройки этого сеанса не будут сохранены.";
        {
            MainForm first(lexaro::testing::bibleData());
            first.show();
            QCoreApplication::processEvents();
            QVERIFY(messages.isEmpty());
            MainForm other(lexaro::testing::bibleData());
            other.show();
            // The notice is waited for, since it need not be there when show() returns. Comparing
            // the whole list also proves that the first window added no message of its own.
            QTRY_COMPARE(messages, QStringList{second});
            // The comma joins both calls into one loop body, so each place is bookmarked before
            // the next is set. The first window gets two bookmarks and the other three, so the
            // number of records in the file tells whose list was saved.
            for (const int offset : {1000, 2000}) placeAndPress(first, offset), first.ZakladkaClick();
            for (const int offset : {3000, 4000, 5000}) placeAndPress(other, offset), other.ZakladkaClick();
            // The first window closes while the other is still open, and its files are captured at
            // that moment. The other closes afterwards with different bookmarks in memory, and
            // both files must still equal the captured bytes.
            first.close();
            const QByteArray saved = fileBytes(lexaro::storage::kBookmarksFileName);
            const QByteArray settings = fileBytes(lexaro::storage::kSettingsFileName);
            QCOMPARE(lexaro::storage::parseBookmarks(saved.toStdString()).size(), 2u);
            other.close();
            QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName), saved);
            QCOMPARE(fileBytes(lexaro::storage::kSettingsFileName), settings);
        }
        // The notice of the second window is still in the list and has to go before the check that
        // a new window starts silently. Both earlier windows were destroyed at the end of the
        // block.
        messages.clear();
        MainForm next(lexaro::testing::bibleData());  // the first has gone: the folder is free again
        next.show();
        QCoreApplication::processEvents();
        QVERIFY(messages.isEmpty());
        QCOMPARE(parts(next).Zakl()->count(), 2);
    }

    void aFileOfTheWrongSizeIsKeptAsideBeforeTheCloseRepairsIt() {
        // Two whole records and 129 stray bytes make 2 * 260 + 129 = 649 bytes, which is no
        // multiple of 260. The whole records survive the repair, so the saved file must have 520
        // bytes.
        const QByteArray twoAndAPart =
            QByteArray::fromStdString(lexaro::storage::serializeBookmarks({{15, "a"}, {25, "b"}})) +
            QByteArray(129, 'x');
        lexaro::storage::SettingsRecord record;
        record.fontSize = 12;
        const QByteArray settings = QByteArray::fromStdString(lexaro::storage::serializeSettings(record));
        struct Case {
            const char* file;
            QByteArray bytes;
            QString notice;  // before the copy's name
            int savedSize;
        };
        // The second case is 16 + 4 = 20 bytes and the third is 9, so the settings file is tried
        // both too long and too short. The long one is still read from its first 16 bytes, while
        // the short one falls back to the defaults. In both cases the close writes 16 bytes again.
        const QList<Case> cases = {
            {lexaro::storage::kBookmarksFileName, twoAndAPart,
             "Файл закладок BibleBookmarks.dat поврежден (его длина не кратна 260 байтам): при закрытии программы он "
             "будет записан заново из целых записей. Прежний файл сохранен как ",
             520},
            {lexaro::storage::kSettingsFileName, settings + "tail",
             "Файл настроек Settings.dat длиннее 16 байт: прочитаны первые 16, при закрытии программы он будет "
             "записан заново. Прежний файл сохранен как ",
             16},
            {lexaro::storage::kSettingsFileName, settings.left(9),
             "Файл настроек Settings.dat поврежден: используются настройки по умолчанию, при закрытии программы он "
             "будет записан заново. Прежний файл сохранен как ",
             16},
        };
        for (const Case& test : cases) {
            init();
            // init() removes the two storage files but not the copies set aside. Two of the cases
            // damage the same settings file, so a copy left from the earlier one would break the
            // count of exactly one below.
            for (const QString& old : QDir().entryList({"*.damaged-*"}, QDir::Files | QDir::Hidden)) QFile::remove(old);
            writeFile(test.file, test.bytes);
            {
                MainForm form(lexaro::testing::bibleData());
                form.show();
                QTRY_COMPARE(messages.size(), 1);
                form.close();
            }
            const QStringList copies = QDir().entryList({QString(test.file) + ".damaged-*"}, QDir::Files);
            QCOMPARE(copies.size(), 1);
            // The dot in the file's name is escaped so that it matches only a dot. The copy's
            // suffix must be eight digits, a hyphen and six digits.
            QVERIFY2(QRegularExpression(QString(test.file).replace(".", "\\.") + "\\.damaged-\\d{8}-\\d{6}")
                         .match(copies[0])
                         .hasMatch(),
                     qPrintable(copies[0]));
            // The name in the message is compared with the name found in the folder, so the reader
            // is told where the old bytes really are. The next check proves that the copy holds
            // those bytes unchanged.
            QCOMPARE(messages[0], test.notice + copies[0] + ".");
            QCOMPARE(fileBytes(qPrintable(copies[0])), test.bytes);
            QCOMPARE(fileBytes(test.file).size(), test.savedSize);
        }
    }

    void threeBookmarksSurviveARestartAndDeletingKeepsThePairs() {
        const auto& bible = Scripture::bible();
        // Four characters into the line, so this bookmark lies inside a verse and not at its
        // start. The other two offsets cover the opening of a book, where there is a heading and
        // the caption has no verse number, and the last line of the text.
        const lexaro::text::Offset verse = bible.line(2).start + 4;
        const lexaro::text::Offset exodus = bible.books().start(2);
        const lexaro::text::Offset revelation = bible.line(bible.lineCount() - 1).start;
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            for (auto offset : {verse, exodus, revelation}) {
                placeAndPress(form, offset);
                form.ZakladkaClick();
            }
            QVERIFY(parts(form).Zakl()->isVisible());
            QCOMPARE(parts(form).Zakl()->count(), 3);
            QCOMPARE(parts(form).Zakl()->tabText(0), QString("Быт. 1  :1"));
            QCOMPARE(parts(form).Zakl()->tabText(1), QString("Исх. 1:"));  // on a heading
            QCOMPARE(parts(form).Zakl()->tabText(2), QString("Откр. 22 :21"));
            QCOMPARE(parts(form).Zakl()->selectedTab(), 2);
            QCOMPARE(parts(form).r()->caretOffset(), revelation);  // setting one does not move the view
            form.close();
        }
        QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName).size(), 3 * 260);

        MainForm form(lexaro::testing::bibleData());
        form.show();
        QVERIFY(parts(form).Zakl()->isVisible());  // the strip comes back as it was left
        QCOMPARE(parts(form).Zakl()->count(), 3);
        QCOMPARE(parts(form).Zakl()->selectedTab(), -1);
        QCOMPARE(parts(form).Zakl()->tabText(1), QString("Исх. 1:"));

        // After a restart no tab is selected, so there is nothing to delete. The command has to
        // answer with a message and leave the three bookmarks alone.
        parts(form).bookmarkBar()->DelZaklClick();  // nothing selected yet
        QCOMPARE(messages, QStringList{"Необходимо прежде выбрать закладку"});
        QCOMPARE(parts(form).Zakl()->count(), 3);

        clickTab(form, 1);
        QCOMPARE(parts(form).r()->caretOffset(), exodus + 1);  // one character selected at the mark
        QCOMPARE(parts(form).r()->selectionStartOffset(), exodus);
        QCOMPARE(parts(form).SB()->panelText(0), QString("Исх."));
        QCOMPARE(parts(form).history().newest(), 0);  // bookmarks are not recorded

        // Tabs count from 0 and slots from 1, so deleting tab 1 removes slot 2. The last bookmark
        // moves from slot 3 to slot 2, and its label and offset must move together. The click on
        // the new tab 1 proves it by landing at the moved offset.
        parts(form).bookmarkBar()->DelZaklClick();
        QCOMPARE(parts(form).Zakl()->count(), 2);
        QCOMPARE(parts(form).bookmarks().slot(1).offset, verse);
        QCOMPARE(parts(form).bookmarks().slot(2).offset, revelation);
        clickTab(form, 1);
        QCOMPARE(parts(form).r()->selectionStartOffset(), revelation);

        // A bookmark added after a deletion goes to the end, into slot 3, although its place in
        // the text comes before the last one. The strip keeps the order of setting, not the order
        // of the text.
        placeAndPress(form, bible.line(3).start);
        form.ZakladkaClick();
        QCOMPARE(parts(form).bookmarks().count(), 3);
        QCOMPARE(parts(form).bookmarks().slot(3).offset, bible.line(3).start);
        QCOMPARE(parts(form).Zakl()->tabText(2), QString("Быт. 1  :2"));
    }

    void aRightPressSelectsItsTabForTheMenuAndNoneIsDrawnSelectedUntilChosen() {
        const auto& bible = Scripture::bible();
        const std::vector<lexaro::storage::BookmarkRecord> stored = {
            {bible.books().start(1), "A"}, {bible.books().start(2), "B"}, {bible.books().start(3), "C"}};
        writeFile(lexaro::storage::kBookmarksFileName,
                  QByteArray::fromStdString(lexaro::storage::serializeBookmarks(stored)));
        SelectedTabs style;  // outlives the window that draws with it
        MainForm form(lexaro::testing::bibleData());
        form.show();
        auto* strip = parts(form).Zakl();
        // setStyle() does not take ownership, so the style stays a local object. It is declared
        // before the window to be destroyed after it, and the last line of the test detaches it as
        // well.
        strip->setStyle(&style);
        parts(form).bookmarkBar()->HideZaklClick();
        QCOMPARE(style.of(strip), QList<QString>{});  // after start-up nothing is selected, nor drawn so

        clickTab(form, 0);
        QCOMPARE(style.of(strip), QList<QString>{"A"});
        const auto caret = parts(form).r()->caretOffset();
        clickTab(form, 1, Qt::RightButton);  // the strip's menu opens over B
        QCOMPARE(strip->selectedTab(), 1);
        QCOMPARE(style.of(strip), QList<QString>{"B"});
        QCOMPARE(parts(form).r()->caretOffset(), caret);  // a right press never jumps
        // The menu's command names no tab and works on the selected one. It is the right press
        // that made B the selected tab, and without that A would have been deleted.
        parts(form).DelZakl()->trigger();
        QCOMPARE(strip->count(), 2);
        QCOMPARE(strip->tabText(0), QString("A"));
        QCOMPARE(strip->tabText(1), QString("C"));
        QCOMPARE(parts(form).bookmarks().slot(2).offset, bible.books().start(3));
        QCOMPARE(style.of(strip), QList<QString>{});  // deleted: none selected again
        QVERIFY(messages.isEmpty());
        strip->setStyle(nullptr);
    }

    void aBookmarkIsRenamedFromItsMenuADoubleClickOrF2AndTheFileKeepsItsFormat() {
        const auto& bible = Scripture::bible();
        const std::vector<lexaro::storage::BookmarkRecord> stored = {
            {bible.books().start(1), "A"}, {bible.books().start(2), "B"}, {bible.books().start(3), "C"}};
        writeFile(lexaro::storage::kBookmarksFileName,
                  QByteArray::fromStdString(lexaro::storage::serializeBookmarks(stored)));
        struct Case {
            const char* how;
            int tab;
            QString typed;
            int finish;  // Enter keeps the new name, Esc the old one
            QString shown;
        } cases[] = {
            {"the menu", 1, QStringLiteral("Нагорная проповедь"), Qt::Key_Return, QStringLiteral("Нагорная проповедь")},
            {"a double click", 0, QStringLiteral("Начало"), Qt::Key_Return, QStringLiteral("Начало")},
            {"F2", 2, QStringLiteral("Левит"), Qt::Key_Escape, QStringLiteral("C")},
            {"an empty name", 2, QString(), Qt::Key_Return, QStringLiteral("Лев. 1:")},  // its place's caption
        };
        // Starts as a copy of the stored records and receives each new label as the cases run. At
        // the end it describes the whole file, so the comparison also catches an offset changed by
        // a rename.
        std::vector<lexaro::storage::BookmarkRecord> expected = stored;
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            form.activateWindow();
            // The checks below depend on keyboard focus and on a shortcut key, and both need the
            // window to be the active one.
            QVERIFY(QTest::qWaitForWindowActive(&form));
            parts(form).bookmarkBar()->HideZaklClick();
            auto* strip = parts(form).Zakl();
            for (const Case& c : cases) {
                const QString how = QString::fromLatin1(c.how);
                if (how == "a double click") {
                    QTest::mouseDClick(strip, Qt::LeftButton, {}, strip->tabRect(c.tab).center());
                } else {
                    // The right press selects the tab to be renamed. F2 is then sent to the
                    // reading view and not to the strip, so the key has to find the selected tab
                    // from there. The case of the empty name takes the menu path too.
                    clickTab(form, c.tab, Qt::RightButton);
                    if (how == "F2")
                        QTest::keyClick(parts(form).r(), Qt::Key_F2);
                    else
                        parts(form).action("RenZakl")->trigger();
                }
                auto* name = strip->findChild<QLineEdit*>(QStringLiteral("ZaklName"));
                QVERIFY2(name && name->isVisible() && name->hasFocus(), c.how);
                QCOMPARE(name->text(), strip->tabText(c.tab));
                QVERIFY(name->hasSelectedText());  // typing replaces the old name
                // The old name is selected as a whole, so one Backspace empties the field. The
                // case that types nothing needs this, because it must press Enter on an empty
                // field.
                QTest::keyClick(name, Qt::Key_Backspace);
                for (const QChar letter : c.typed) {
                    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
                    QApplication::sendEvent(name, &press);
                }
                QTest::keyClick(name, static_cast<Qt::Key>(c.finish));
                QVERIFY2(!name->isVisible(), c.how);
                QCOMPARE(strip->tabText(c.tab), c.shown);
                QCOMPARE(strip->tabToolTip(c.tab), c.shown);
                QCOMPARE(lexaro::ui::toQString(parts(form).bookmarks().slot(c.tab + 1).label), c.shown);
                // The label goes back to the file's encoding, CP1251, before it is expected there.
                // For the empty name this is the generated caption, so the file holds the caption
                // and not an empty label.
                expected[static_cast<std::size_t>(c.tab)].label = lexaro::ui::toCp1251(c.shown);
            }
            QVERIFY(messages.isEmpty());
            form.close();
        }
        QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName),
                 QByteArray::fromStdString(lexaro::storage::serializeBookmarks(expected)));
    }

    void aDeletedBookmarkComesBackByCtrlZOrTheMessagesUndoAndTheFileIsAsBefore() {
        const auto& bible = Scripture::bible();
        const std::vector<lexaro::storage::BookmarkRecord> stored = {
            {bible.books().start(1), "A"}, {bible.books().start(2), "B"}, {bible.books().start(3), "C"}};
        const QByteArray before = QByteArray::fromStdString(lexaro::storage::serializeBookmarks(stored));
        writeFile(lexaro::storage::kBookmarksFileName, before);
        struct Case {
            const char* how;
            // The middle, the first and the last tab are deleted in turn, so an undo that simply
            // appended the bookmark would pass only for the last. Each pass starts from three
            // bookmarks again because the one before it was undone.
            int tab;
        } cases[] = {{"Ctrl+Z", 1}, {"the message's button", 0}, {"Ctrl+Z", 2}};
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            parts(form).bookmarkBar()->HideZaklClick();
            auto* strip = parts(form).Zakl();
            auto* notice = find<QWidget>(form, "ZaklUndo");
            QVERIFY(!notice->isVisible());
            for (const Case& c : cases) {
                const QString label = strip->tabText(c.tab);
                clickTab(form, c.tab, Qt::RightButton);
                parts(form).DelZakl()->trigger();
                QCOMPARE(strip->count(), 2);
                QVERIFY2(notice->isVisible(), c.how);
                QCOMPARE(find<QLabel>(*notice, "ZaklUndoText")->text(), QString("Закладка «%1» удалена.").arg(label));
                auto* undo = find<QPushButton>(*notice, "ZaklUndoButton");
                QCOMPARE(undo->text(), QString("Отменить"));
                QVERIFY(!undo->accessibleName().isEmpty());
                if (QString::fromLatin1(c.how) == "Ctrl+Z")
                    QTest::keyClick(parts(form).r(), Qt::Key_Z, Qt::ControlModifier);
                else
                    QTest::mouseClick(undo, Qt::LeftButton);
                QCOMPARE(strip->count(), 3);
                QCOMPARE(strip->tabText(c.tab), label);
                QCOMPARE(strip->selectedTab(), c.tab);  // back where it was, and chosen
                QVERIFY2(!notice->isVisible(), c.how);
                // Whole records are compared after each undo, so offsets, labels and order all
                // have to be back, not just the text on the tab.
                QCOMPARE(parts(form).bookmarks().records(), stored);
            }
            // Nothing left to undo: Ctrl+Z changes nothing.
            QTest::keyClick(parts(form).r(), Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(parts(form).bookmarks().records(), stored);
            QVERIFY(messages.isEmpty());
            form.close();
        }
        QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName), before);  // byte for byte
    }

    void withOneBookmarkEveryLeftClickJumpsAndARightPressNever() {
        const auto& bible = Scripture::bible();
        writeFile(lexaro::storage::kBookmarksFileName,
                  QByteArray::fromStdString(lexaro::storage::serializeBookmarks({{bible.books().start(5), "Втор."}})));
        MainForm form(lexaro::testing::bibleData());
        form.show();
        parts(form).bookmarkBar()->HideZaklClick();
        // With a single tab, a later click cannot change which tab is selected. A jump tied to a
        // change of selection would be missed here: the right press selects the tab without
        // moving, and the left click on the same tab must still jump.
        clickTab(form, 0, Qt::RightButton);
        QCOMPARE(parts(form).r()->caretOffset(), 0);
        clickTab(form, 0);
        QCOMPARE(parts(form).r()->selectionStartOffset(), bible.books().start(5));
        // Moves the view away from the bookmark, so that the second left click has something to do
        // and its jump can be seen.
        parts(form).navigator()->ScrollToOffset(0, 0);
        clickTab(form, 0);
        QCOMPARE(parts(form).r()->selectionStartOffset(), bible.books().start(5));
    }

    void odditiesInTheBookmarkFileLoadSafely() {
        // An empty label gets the caption of its place, an offset far outside the text is
        // clamped when used, and 151 records show 150 tabs while all are written back.
        std::vector<lexaro::storage::BookmarkRecord> records = {{15, ""}, {1 << 30, "far"}};
        // Two odd records and 149 plain ones make 151, one more than the strip can show.
        for (int i = 0; i < 149; ++i) records.push_back({i, "b"});
        const std::string bytes = lexaro::storage::serializeBookmarks(records);
        writeFile(lexaro::storage::kBookmarksFileName, QByteArray::fromStdString(bytes));
        MainForm form(lexaro::testing::bibleData());
        form.show();
        parts(form).bookmarkBar()->HideZaklClick();
        QCOMPARE(parts(form).Zakl()->count(), 150);
        QCOMPARE(parts(form).Zakl()->tabText(0), QString("Быт. 1  :1"));
        form.ZakladkaClick();  // no 151st slot
        QCOMPARE(parts(form).Zakl()->count(), 150);
        // The offset 1 << 30 is 1073741824, far past the end of the text. The jump must end in the
        // last book, which the first panel of the status bar shows.
        clickTab(form, 1);
        QCOMPARE(parts(form).SB()->panelText(0), QString("Откр."));
        form.close();
        QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName).size(), static_cast<int>(151 * 260));
    }

    void aFailedSaveSaysSoAndLeavesTheOldFilesAsTheyWere() {
        const QByteArray oldBookmarks = QByteArray::fromStdString(lexaro::storage::serializeBookmarks({{15, "old"}}));
        writeFile(lexaro::storage::kBookmarksFileName, oldBookmarks);
        lexaro::storage::SettingsRecord oldSettings;
        oldSettings.fontSize = 12;
        const QByteArray oldSettingsBytes = QByteArray::fromStdString(lexaro::storage::serializeSettings(oldSettings));
        writeFile(lexaro::storage::kSettingsFileName, oldSettingsBytes);
        {
            MainForm form(lexaro::testing::bibleData());
            form.show();
            placeAndPress(form, 5000);
            form.ZakladkaClick();
            // The limit begins after the window has started and the bookmark is set, so it affects
            // the saving at close and not the start. It is declared after the window and therefore
            // ends before the window is destroyed.
            lexaro::testing::FileSizeLimit limit(10);
            form.close();
        }
        // The order is checked too: the bookmarks are reported before the settings. Both messages
        // must appear, so a failure with the first file does not stop the attempt at the second.
        QCOMPARE(messages, (QStringList{"Не удается записать информацию о закладках",
                                        "Не удается записать информацию о настройках"}));
        QCOMPARE(fileBytes(lexaro::storage::kBookmarksFileName), oldBookmarks);
        QCOMPARE(fileBytes(lexaro::storage::kSettingsFileName), oldSettingsBytes);
    }

private:
    // Filled by the sink that init() installs, in the order the messages are given. Tests clear it
    // themselves when they want to look at one stage alone.
    QStringList messages;
};

LEXARO_WIDGET_TEST_MAIN(StorageFormsTest)
#include "storage_forms_test.moc"

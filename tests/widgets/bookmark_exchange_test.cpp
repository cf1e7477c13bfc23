// The bookmarks to and from an XBEL file through the main window: what goes out comes back on
// another profile, and a file that is damaged, foreign or too big changes nothing.

#include "reader/bookmark_exchange.h"

#include <QFile>
#include <QtTest>
#include <memory>

#include "storage/bookmark_file.h"
#include "storage/xbel.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "text/scripture.h"
#include "ui/message_box.h"
#include "widget_test_main.h"

using lexaro::reader::BookmarkExchange;
using lexaro::reader::MainForm;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::storage::BookmarkRecord;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

// Drives the main form's ImportZakl and ExportZakl actions and compares the list of bookmarks
// before and after. The path that a file dialog would give comes from the field chosen, and the
// notices that would go to the screen collect in messages, so a test sets the first, triggers an
// action and reads the second. Bookmarks are set through the form's own handlers, at verses looked
// up in the text or taken from its beginning. The bookmarks file on disk carries state from one
// form to the next, which is why it is removed before a form that must start empty.
const Scripture& bible() { return Scripture::bible(); }

// The abbreviation arrives as UTF-8 and is converted to the CP1251 the book table is searched in.
// The result is dereferenced unchecked, so the verse must exist in the text.
Offset verseStart(const char* book, int chapter, int verse) {
    const int number = bible().books().bookOfAbbreviation(lexaro::cp1251::fromUtf8(book));
    return bible().offsetsOf({number, chapter, verse})->caret;
}

// The first count verses of the text as bookmarks, each at its own place.
std::vector<BookmarkRecord> verseBookmarks(int count) {
    // The title is the line's number, so no two records are alike. A shorter list is the beginning
    // of a longer one: the two records for count 2 are also the first two for count 200.
    std::vector<BookmarkRecord> records;
    for (int line = 0; line < bible().lineCount() && static_cast<int>(records.size()) < count; ++line)
        if (lexaro::text::isVerse(bible().line(line).kind))
            records.push_back({bible().line(line).start, std::to_string(line)});
    return records;
}

// The file is closed when the function returns, so the bytes are on disk before the import reads
// them. A failed open marks the test as failed but returns from this helper alone.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QString notice(const char16_t* text) { return QString::fromUtf16(text); }

}  // namespace

class BookmarkExchangeTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;
    QStringList messages;
    // Read at the moment an action asks for a file, so a test may change it after the form is
    // made. Empty means the dialog was cancelled.
    QString chosen;  // what the file dialog would have answered

    std::unique_ptr<MainForm> freshForm() {
        auto form = std::make_unique<MainForm>(lexaro::testing::bibleData());
        // The bool argument is ignored: import and export get the same path, which lets one test
        // read back what it has just written.
        find<BookmarkExchange>(*form, "BookmarkExchange")->chooseFile = [this](QWidget*, bool) { return chosen; };
        return form;
    }
    static void setBookmarkAt(MainForm& form, Offset offset) {
        parts(form).navigator()->ScrollToOffset(offset, offset);
        parts(form).navigator()->ShowPosition();
        form.setClickOffset(offset);
        form.ZakladkaClick();
    }
    static std::vector<BookmarkRecord> shown(const MainForm& form) {
        const auto& store = parts(form).bookmarks();
        std::vector<BookmarkRecord> records;
        // Slots are numbered from 1, so the last one is count() itself.
        for (int slot = 1; slot <= store.count(); ++slot) records.push_back(store.slot(slot));
        return records;
    }

private slots:
    // Runs before each test function. Neither a bookmarks file nor an exchange file is left from
    // the test before, and the notices start empty.
    void init() {
        QFile::remove(lexaro::storage::kBookmarksFileName);
        messages.clear();
        chosen = workDir.path() + QStringLiteral("/carried.xbel");
        QFile::remove(chosen);
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    // The sink holds a lambda that captures this object, so it is replaced as soon as the test is
    // over.
    void cleanup() { lexaro::ui::setMessageSink({}); }

    void exportThenImportOnAFreshProfileRestoresTheBookmarks() {
        // Declared outside the block because it must outlive the first form, which is gone before
        // the second one starts.
        std::vector<BookmarkRecord> original;
        {
            auto form = freshForm();
            setBookmarkAt(*form, verseStart("Ин.", 3, 16));
            setBookmarkAt(*form, verseStart("Быт.", 5, 3));
            setBookmarkAt(*form, verseStart("Пс.", 151, 1));
            original = shown(*form);
            QCOMPARE(original.size(), std::size_t{3});
            parts(*form).action("ExportZakl")->trigger();
            QVERIFY(messages.isEmpty());
            // Closing writes the bookmarks file. It has to come before the removal below, or the
            // file would be written again after it.
            form->close();
        }
        QVERIFY(QFile::exists(chosen));
        QVERIFY(QFile::remove(lexaro::storage::kBookmarksFileName));  // a profile without bookmarks

        auto form = freshForm();
        QVERIFY(shown(*form).empty());
        parts(*form).action("ImportZakl")->trigger();
        // The whole list is compared, so a second notice would fail the test as well.
        QCOMPARE(messages, QStringList{QStringLiteral("Добавлено закладок: 3.")});
        QCOMPARE(shown(*form), original);
        QCOMPARE(parts(*form).Zakl()->count(), 3);
        QVERIFY(!parts(*form).Zakl()->isHidden());

        // Again: every one is there already.
        parts(*form).action("ImportZakl")->trigger();
        // The notices were not cleared, so the list now holds two and the last one belongs to this
        // import.
        QCOMPARE(messages.last(), QStringLiteral("Добавлено закладок: 0. Уже были среди закладок: 3."));
        QCOMPARE(shown(*form), original);

        // And they are written with the others at close.
        form->close();
        QFile file(lexaro::storage::kBookmarksFileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The second import added nothing, so the file holds three records, in the same order as
        // at the export.
        QCOMPARE(lexaro::storage::parseBookmarks(file.readAll().toStdString()), original);
    }

    void aTamperedFileIsRefusedOrTrimmedAndNothingIsLost() {
        const std::string valid = lexaro::storage::writeXbel(bible(), verseBookmarks(3));
        QByteArray wrongPlace = QByteArray::fromStdString(valid);
        const qsizetype hash = wrongPlace.indexOf('#');
        // Only the first bookmark is changed, for example #57 to #157. The other two stay good,
        // yet the file is expected to be refused as a whole.
        wrongPlace.insert(hash + 1, "1");  // the offset no longer lies in the verse the address names
        struct Case {
            const char* name;
            QByteArray document;
            QString message;
            int shownAfter;
        };
        // One byte above the limit. Spaces are no XML either, so the separate notice shows that
        // the size is judged before the content.
        const QByteArray tooBig = QByteArray(static_cast<qsizetype>(lexaro::storage::kLargestXbelFile) + 1, ' ');
        // Each form starts with two bookmarks, so 2 afterwards means nothing was added. In the
        // last case 200 less the 2 already there leaves 198; 150 places less 2 taken leaves 148
        // free, and 198 less 148 gives the 50 that did not fit.
        const Case cases[] = {
            {"bad XML", QByteArray::fromStdString(valid).left(static_cast<qsizetype>(valid.size()) / 2),
             notice(BookmarkExchange::kRefusedNotice), 2},
            {"a place that does not exist",
             "<?xml version=\"1.0\"?><xbel version=\"1.0\"><bookmark href=\"lexaro:Ин.30:1#123\"><title>x</title>"
             "</bookmark></xbel>",
             notice(BookmarkExchange::kRefusedNotice), 2},
            {"an offset the address does not name", wrongPlace, notice(BookmarkExchange::kRefusedNotice), 2},
            {"a browser's bookmarks",
             "<?xml version=\"1.0\"?><xbel version=\"1.0\"><bookmark href=\"https://example.org/\"><title>x</title>"
             "</bookmark></xbel>",
             notice(BookmarkExchange::kRefusedNotice), 2},
            {"10,000 bookmarks", QByteArray::fromStdString(lexaro::storage::writeXbel(bible(), verseBookmarks(10000))),
             notice(BookmarkExchange::kRefusedNotice), 2},
            {"larger than a bookmark file can be", tooBig, notice(BookmarkExchange::kTooLargeNotice), 2},
            {"200 good bookmarks, two of them there already",
             QByteArray::fromStdString(lexaro::storage::writeXbel(bible(), verseBookmarks(200))),
             QStringLiteral("Добавлено закладок: 148. Уже были среди закладок: 2. Не поместилось (заняты все 150 "
                            "мест): 50."),
             150},
        };
        for (const Case& test : cases) {
            QFile::remove(lexaro::storage::kBookmarksFileName);
            auto form = freshForm();
            // The same two places as the first two records of every longer list, which is what
            // makes them duplicates in the last case.
            const auto first = verseBookmarks(2);
            for (const auto& bookmark : first) setBookmarkAt(*form, bookmark.offset);
            const auto before = shown(*form);
            writeFile(chosen, test.document);
            messages.clear();
            parts(*form).action("ImportZakl")->trigger();
            QVERIFY2(messages == QStringList{test.message},
                     qPrintable(QString::fromUtf8(test.name) + ": " + messages.join(u'|')));
            const auto after = shown(*form);
            QVERIFY2(static_cast<int>(after.size()) == test.shownAfter, test.name);
            // Reads as many records from after as before holds, so the size check must come first.
            // It also shows that the old bookmarks keep their slots at the front.
            QVERIFY2(std::equal(before.begin(), before.end(), after.begin()), test.name);
        }
    }

    void aMissingFileOrACancelledDialogChangesNothing() {
        auto form = freshForm();
        setBookmarkAt(*form, verseStart("Ин.", 3, 16));
        const auto before = shown(*form);
        chosen = workDir.path() + QStringLiteral("/no-such.xbel");
        parts(*form).action("ImportZakl")->trigger();
        QCOMPARE(messages, QStringList{notice(BookmarkExchange::kUnreadableNotice)});
        // The folder does not exist, so the file cannot be created there.
        chosen = workDir.path() + QStringLiteral("/no-such-folder/out.xbel");
        parts(*form).action("ExportZakl")->trigger();
        QCOMPARE(messages.last(), notice(BookmarkExchange::kNotWrittenNotice));
        // With no path both actions must end silently, which is why the earlier notices are
        // cleared first.
        chosen.clear();
        messages.clear();
        parts(*form).action("ImportZakl")->trigger();
        parts(*form).action("ExportZakl")->trigger();
        QVERIFY(messages.isEmpty());
        QCOMPARE(shown(*form), before);
    }
};

LEXARO_WIDGET_TEST_MAIN(BookmarkExchangeTest)
#include "bookmark_exchange_test.moc"

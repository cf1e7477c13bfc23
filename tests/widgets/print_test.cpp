// Printing and PDF from the reader: what the question offers, and the PDF that "Сохранить в PDF…"
// writes of the chapter, the selection or the search results.

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>
#include <optional>
#include <sys/stat.h>

#include "print/passage_printer.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "search/book_bar_chart.h"
#include "search/find_form.h"
#include "search/gb_edit.h"
#include "search/word_search_panel.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "text/scripture.h"
#include "ui/message_box.h"
#include "widget_test_main.h"

using lexaro::print::PassageOffer;
using lexaro::print::PassagePrinter;
using lexaro::print::PassageSource;
using lexaro::reader::ReaderWindows;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::search::WordSearchPanel;

namespace {

const lexaro::text::Scripture& bible() { return lexaro::text::Scripture::bible(); }

// Looks John's number up by its abbreviation, which the book list takes in CP1251, so the UTF-8
// literal is converted first. The result of offsetsOf() is used unchecked: ask only for a chapter
// and verse that John has.
lexaro::text::Offset verseStart(int chapter, int verse) {
    const int john = bible().books().bookOfAbbreviation(lexaro::cp1251::fromUtf8("Ин."));
    return bible().offsetsOf({john, chapter, verse})->caret;
}

// The PDF's text as pdftotext gives it, its blanks and line breaks each one blank.
QString pdfText(const QString& path) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    // Covers a program that cannot start, a timeout and a nonzero exit alike. An empty text fails
    // a check that words are present but passes one that words are absent, so pair the second kind
    // with the first.
    if (!pdftotext.waitForFinished(30000) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

// Reads the number from the "Pages:" row of pdfinfo's report, so "Pages: 12" gives 12. A failed
// run or a report without that row gives 0.
int pdfPages(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0) return 0;
    const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

}  // namespace

// init() builds the real reader windows at John 3:16 and replaces the question with a function
// that records the offers and returns answer. savePdf() replaces the file dialog in the same way
// and triggers the window's own action, so neither waits for a user. The finished PDF is then read
// back with pdfText() or pdfPages().
class PrintTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;
    std::optional<ReaderWindows> windows;
    // Empty means that no question was asked. Place 0 is the chapter, 1 the selection and 2 the
    // search results; an empty "what" marks something that is not on offer.
    std::optional<std::array<PassageOffer, 3>> offered;  // what the last question offered
    // init() does not reset this, so a test that expects the question sets it before calling
    // savePdf().
    PassageSource answer = PassageSource::Chapter;

    PassagePrinter& printer() { return windows->mainForm().passagePrinter(); }

    // "Сохранить в PDF…" from the window's own action, to a file in the test's folder.
    QString savePdf(const char* name) {
        const QString path = QDir(workDir.path()).filePath(QString::fromLatin1(name));
        printer().askPdfPath = [path](const QString&) { return path; };
        // The tests look at the file as soon as savePdf() returns, so they count on the action
        // finishing its writing inside trigger(). The path comes back even when nothing was
        // written.
        parts(windows->mainForm()).action("SavePassagePdf")->trigger();
        return path;
    }

private slots:
    void init() {
        windows.emplace();
        offered.reset();
        printer().choose = [this](const QString&, const QString&, const std::array<PassageOffer, 3>& offers) {
            offered = offers;
            return std::optional(answer);
        };
        windows->mainForm().show();
        // Equal ends select nothing, so a test starts with John 3 as the open chapter and only the
        // chapter to print.
        parts(windows->mainForm()).navigator()->ScrollToOffset(verseStart(3, 16), verseStart(3, 16));
    }
    void cleanup() { windows.reset(); }

    void theTextMenuOffersBothAndCtrlPPrints() {
        const auto& form = windows->mainForm();
        // The items the menu shows, not children of it: the window's actions.
        const auto* menu = parts(form).textMenu();
        QVERIFY(menu->menuItem("PrintPassage") && menu->menuItem("SavePassagePdf"));
        QCOMPARE(menu->menuItem("PrintPassage")->text(), QStringLiteral("Печать…"));
        QCOMPARE(menu->menuItem("PrintPassage")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
        QCOMPARE(menu->menuItem("SavePassagePdf")->text(), QStringLiteral("Сохранить в PDF…"));
        QVERIFY(form.actions().contains(parts(form).action("PrintPassage")));  // the key works window-wide
    }

    void theChapterGoesToPdfWithoutAQuestion() {
        const QString text = pdfText(savePdf("chapter.pdf"));
        QVERIFY(!offered);  // the chapter alone is on offer: nothing to ask
        QVERIFY2(text.contains(QStringLiteral("Евангелие от Иоанна, глава 3")), qPrintable(text.left(300)));
        QVERIFY(text.contains(QStringLiteral("Ибо так возлюбил Бог мир")));
        QVERIFY(text.contains(QStringLiteral("Между фарисеями был некто")));      // 3:1
        QVERIFY(!text.contains(QStringLiteral("ибо Сам знал, что в человеке")));  // 2:25, the chapter before
    }

    void theSelectionIsOfferedAndPrintedAlone() {
        // The end lies three past the start of verse 18, so only that verse's beginning is
        // selected. The offer still names 16–18, and the PDF must carry words from further on in
        // verse 18: printing goes by verses, not by the exact selection.
        parts(windows->mainForm()).r()->scrollToOffset(verseStart(3, 16), verseStart(3, 18) + 3);
        answer = PassageSource::Selection;
        const QString text = pdfText(savePdf("selection.pdf"));
        QVERIFY(offered);
        QCOMPARE((*offered)[0].what, QStringLiteral("Евангелие от Иоанна, глава 3"));
        QCOMPARE((*offered)[1].what, QStringLiteral("Ин. 3:16–18"));
        QVERIFY((*offered)[2].what.isEmpty());  // no search is open
        QVERIFY(text.contains(QStringLiteral("Ибо так возлюбил Бог мир")));
        QVERIFY(text.contains(QStringLiteral("Верующий в Него не судится")));  // 3:18
        QVERIFY(!text.contains(QStringLiteral("Между фарисеями был некто")));
    }

    void theFindDialogsHitsAreTheSearchResults() {
        // This local name hides the find<>() helper for the rest of the test.
        auto& find = windows->findForm();
        find.showDialog();
        find.E()->setText(QStringLiteral("возлюбил Бог мир"));
        QTest::mouseClick(find.B1(), Qt::LeftButton);
        answer = PassageSource::SearchResults;
        const QString text = pdfText(savePdf("found.pdf"));
        QVERIFY(offered);
        QCOMPARE((*offered)[2].what, QStringLiteral("1 стих"));
        QVERIFY(text.contains(QStringLiteral("Ибо так возлюбил Бог мир")));
        QVERIFY(!text.contains(QStringLiteral("Между фарисеями был некто")));
    }

    void theWordSearchPanelsVersesAreTheSearchResults() {
        auto& form = windows->mainForm();
        parts(form).action("OpenWordSearch")->trigger();
        auto* panel = find<WordSearchPanel>(form, "WordSearchPanel");
        auto* scope = find<QComboBox>(*panel, "scope");
        scope->setCurrentIndex(scope->findText(QStringLiteral("Евангелия")));
        // Qt emits activated only for a user's choice, not for setCurrentIndex(), so the test
        // emits it to make the panel take the new scope.
        emit scope->activated(scope->currentIndex());
        auto* query = find<QLineEdit>(*panel, "query");
        query->setText(QStringLiteral("любовь"));
        QTest::keyClick(query, Qt::Key_Return);
        answer = PassageSource::SearchResults;
        QString text = pdfText(savePdf("words.pdf"));
        QVERIFY(offered);
        QCOMPARE((*offered)[2].what, QStringLiteral("9 стихов"));
        QVERIFY2(text.contains(QStringLiteral("во многих охладеет любовь")), qPrintable(text.left(300)));  // Мф. 24:12
        QVERIFY(text.contains(QStringLiteral("Иисус же преуспевал в премудрости")));                       // Лк. 2:52
        QVERIFY(!text.contains(QStringLiteral("Ибо так возлюбил Бог мир")));

        // What the list shows is what is printed: narrowed to one book, that book's verses.
        QTest::mouseClick(find<lexaro::search::BookBarChart>(*panel, "bookChart")->bar(54), Qt::LeftButton);
        text = pdfText(savePdf("words-john.pdf"));
        // Bar 54 is John's: of the nine verses six remain, and the one from Matthew is gone.
        QCOMPARE((*offered)[2].what, QStringLiteral("6 стихов"));
        QVERIFY(!text.contains(QStringLiteral("во многих охладеет любовь")));
        // And Ctrl+P from the panel's list prints the same: its menu offers both.
        auto* results = find<QAbstractItemView>(*panel, "results");
        QVERIFY(results->actions().contains(parts(form).action("PrintPassage")));
        QVERIFY(results->actions().contains(parts(form).action("SavePassagePdf")));

        panel->close();  // a closed panel has no results on screen
        // The earlier offers are still recorded; unless they are dropped here, the check below
        // would fail although no question was asked.
        offered.reset();
        text = pdfText(savePdf("closed.pdf"));
        QVERIFY(!offered);  // the chapter alone: nothing to ask
    }

    void thePagesTakeTheReadersTextSize() {
        parts(windows->mainForm()).r()->setPointSize(8);
        const int small = pdfPages(savePdf("small.pdf"));
        parts(windows->mainForm()).r()->setPointSize(20);
        const int large = pdfPages(savePdf("large.pdf"));
        // pdfPages() gives 0 on failure, and 0 would let the comparison below pass for any larger
        // count.
        QVERIFY(small >= 1);
        QVERIFY2(large > small, qPrintable(QStringLiteral("%1 pages at 8 points, %2 at 20").arg(small).arg(large)));
    }

    void theTextColourPrintsUnlessTooPaleForPaper() {
        using lexaro::print::inkOnWhite;
        // Dark inks come back unchanged and pale ones become black. The last case is not pure
        // white, so the rule has to judge paleness and not just compare with white.
        QCOMPARE(inkOnWhite(QColor(128, 0, 0)), QColor(128, 0, 0));
        QCOMPARE(inkOnWhite(QColor(0, 0, 0)), QColor(0, 0, 0));
        QCOMPARE(inkOnWhite(QColor(255, 255, 255)), QColor(Qt::black));
        QCOMPARE(inkOnWhite(QColor(230, 230, 200)), QColor(Qt::black));  // a dark theme's text
    }

    void aPdfIsNeverWrittenOverAFifo() {
        const QString fifo = QDir(workDir.path()).filePath(QStringLiteral("f.pdf"));
        // This is the same folder and name that savePdf("f.pdf") builds. Opening a FIFO for
        // writing can block until something reads it, so the refusal has to come before the write.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QStringList told;
        lexaro::ui::setMessageSink([&told](const QString& text) { told << text; });
        savePdf("f.pdf");
        // The sink refers to the local list, so it is removed before the checks below, which leave
        // the test at once when they fail.
        lexaro::ui::setMessageSink({});
        struct stat found {};
        // lstat looks at the entry itself without following a link; still finding a FIFO shows
        // that no ordinary file was put in its place.
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &found), 0);
        QVERIFY(S_ISFIFO(found.st_mode));
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front().contains(QStringLiteral("не обычный файл")), qPrintable(told.front()));
    }

    void aCancelledQuestionWritesNothing() {
        // A selection is needed so that there is a choice to ask about; with the chapter alone the
        // question, and so the cancelling, would never come up.
        parts(windows->mainForm()).r()->scrollToOffset(verseStart(3, 16), verseStart(3, 17));
        printer().choose = [](const QString&, const QString&, const std::array<PassageOffer, 3>&) {
            return std::optional<PassageSource>();
        };
        QVERIFY(!QFile::exists(savePdf("cancelled.pdf")));
    }

    // The message names the system's reason in Russian words, not Qt's English one.
    void aFailedWriteSaysWhyInRussian() {
        QStringList messages;
        lexaro::ui::setMessageSink([&messages](const QString& text) { messages << text; });
        const QString path = savePdf("no/such/folder/chapter.pdf");
        lexaro::ui::setMessageSink({});
        QVERIFY(!QFile::exists(path));
        QCOMPARE(messages,
                 QStringList(QStringLiteral("Не удается записать файл %1: Нет такого файла или каталога").arg(path)));
    }
};

LEXARO_WIDGET_TEST_MAIN(PrintTest)
#include "print_test.moc"

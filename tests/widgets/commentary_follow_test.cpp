// Commentaries that follow the reader: the viewer opened at the caret's verse, the panel
// "Толкование" following the caret, and the references inside the texts as links.

#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

#include "commentary/commentary_page.h"
#include "commentary/commentary_panel.h"
#include "commentary/commentary_sections.h"
#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/reference_links.h"
#include "commentary/tolkov_form.h"
#include "navigation/reference_place.h"
#include "reader/contents_tree.h"
#include "reader/main_form.h"
#include "reader/navigator.h"
#include "reader/reader_windows.h"
#include "reader/text_menu.h"
#include "reader/text_view.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/shown_form.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/reference.h"
#include "text/scripture.h"
#include "text/typed_reference.h"
#include "ui/qt_text.h"
#include "widget_test_main.h"

using lexaro::commentary::CommentaryPanel;
using lexaro::commentary::TolkovForm;
using lexaro::reader::MainForm;
using lexaro::reader::ReaderWindows;
using lexaro::reader::test::parts;
namespace commentary = lexaro::commentary;

using lexaro::reader::test::openFromTree;

namespace {

const lexaro::text::Scripture& bible() { return lexaro::text::Scripture::bible(); }

lexaro::navigation::ReferencePlace placeOf(const char* reference) {
    return lexaro::navigation::locateReference(bible(), lexaro::text::readTypedReference(bible().books(), reference));
}

void goTo(MainForm& form, const char* reference) {
    const auto place = placeOf(reference);
    QVERIFY2(place.ok(), reference);
    parts(form).navigator()->goToPlace(place.caret, place.caret);
}

QString headingAtCaret(const QTextBrowser* view) { return view->textCursor().block().text(); }

// The caret's heading stands in the upper part of the view, where the eye starts reading.
bool headingOnTop(const QTextBrowser* view) {
    const QRect caret = view->cursorRect();
    return caret.top() >= 0 && caret.top() < view->viewport()->height() / 3;
}

std::string textOf(const commentary::TextEntry& entry) {
    return commentary::readModuleText(LEXARO_MODULE_DIR, entry.module, entry.exportName).text;
}

// The heading the core chooses for the caret's verse, as the viewer shows it.
QString expectedHeading(int book, int chapter, int verse) {
    const commentary::TextEntry* entry = commentary::commentaryOnBook(book);
    const std::string html = textOf(*entry);
    const auto sections = commentary::sectionsOf(bible().books(), html);
    const int at = commentary::sectionAt(sections, book, chapter, verse);
    return at < 0 ? QString() : QString::fromStdString(sections[static_cast<std::size_t>(at)].heading);
}

// The point of the view over a text that it shows.
QPoint pointOver(QTextBrowser* view, const QString& text) {
    QTextCursor found = view->document()->find(text);
    if (found.isNull()) return {};
    view->setTextCursor(found);
    view->ensureCursorVisible();
    QTextCursor middle(view->document());
    middle.setPosition(found.selectionStart() + 2);
    return view->cursorRect(middle).center();
}

}  // namespace

class CommentaryFollowTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

    struct Reader {
        ReaderWindows windows;
        MainForm& form = windows.mainForm();
        TolkovForm& viewer = windows.tolkovForm();
        CommentaryPanel* panel = form.findChild<CommentaryPanel*>("CommentaryPanel");
        Reader() {
            form.setModuleDirectory(LEXARO_MODULE_DIR);
            form.show();
        }
        QTextBrowser* panelText() const { return panel->findChild<QTextBrowser*>("commentaryText"); }
    };

private slots:
    void openingACommentaryWhileReadingItsBookShowsTheCaretsVerse() {
        Reader reader;
        goTo(reader.form, "Ин. 3:16");
        openFromTree(reader.form, "Толкование на Евангелие от Иоанна");
        QCOMPARE(headingAtCaret(reader.viewer.TolR()), QString("Ин. 3:16"));  // after "Ин. 3:1–21"
        QVERIFY(headingOnTop(reader.viewer.TolR()));
        QVERIFY(reader.viewer.TolR()->verticalScrollBar()->value() > 0);

        goTo(reader.form, "Быт. 1:1");  // another book: from the first line, as before
        openFromTree(reader.form, "Толкование на Евангелие от Иоанна");
        QCOMPARE(reader.viewer.TolR()->textCursor().position(), 0);
        QCOMPARE(reader.viewer.TolR()->verticalScrollBar()->value(), 0);
    }

    // Over all 27 commentaries: each heading's first verse opens at the heading the text's order
    // chooses for it (that heading, or a later one that holds the verse too).
    void everyHeadingOfEveryCommentaryIsWhereItsVersesOpen() {
        Reader reader;
        int commentaries = 0;
        int headings = 0;
        for (const commentary::TextEntry& entry : commentary::texts()) {
            if (entry.book == 0) continue;
            ++commentaries;
            reader.viewer.openText(lexaro::ui::toQString(entry.label), entry.module, entry.exportName, Qt::white);
            const std::string html = textOf(entry);
            const auto sections = commentary::sectionsOf(bible().books(), html);
            for (const commentary::Section& section : sections) {
                ++headings;
                const auto& range = section.range;
                const int at = commentary::sectionAt(sections, entry.book, range.firstChapter, range.firstVerse);
                QVERIFY(reader.viewer.page()->showVerse(range.firstChapter, range.firstVerse));
                QCOMPARE(headingAtCaret(reader.viewer.TolR()),
                         QString::fromStdString(sections[static_cast<std::size_t>(at)].heading));
            }
        }
        QCOMPARE(commentaries, 27);
        QVERIFY(headings > 3500);
    }

    void aHoverOverAReferenceShowsItsVersesAndAClickGoesThere() {
        Reader reader;
        goTo(reader.form, "Ин. 1:1");
        openFromTree(reader.form, "Толкование на Евангелие от Иоанна");
        QTextBrowser* view = reader.viewer.TolR();
        QVERIFY(QTest::qWaitForWindowExposed(&reader.viewer));
        const QPoint over = pointOver(view, "1:12–13");  // bare, in the commentary on John
        QVERIFY(!over.isNull());
        QTest::mouseMove(view->viewport(), over);
        QTRY_VERIFY(QToolTip::isVisible());
        QVERIFY2(QToolTip::text().contains("[Ин.1:12-13]"), qPrintable(QToolTip::text()));
        QVERIFY(QToolTip::text().contains("верующим во имя Его"));

        const auto historyBefore = parts(reader.form).history().newest();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, over);
        QCOMPARE(parts(reader.form).r()->selectionStartOffset(), placeOf("Ин. 1:12").caret);
        QCOMPARE(parts(reader.form).history().newest(), static_cast<std::uint8_t>(historyBefore + 1));
        QVERIFY(parts(reader.form).r()->landingLine() >= 0);

        // A reference of another book, and plain text where no verse is named.
        const QPoint genesis = pointOver(view, "Бытие 1:1");
        QVERIFY(!genesis.isNull());
        QCOMPARE(view->anchorAt(genesis), QString("verses:1.1.1-1.1"));
        QVERIFY(view->anchorAt(pointOver(view, "Ин. 1:1–18")).isEmpty());  // a heading stays a heading
    }

    void thePanelFollowsTheCaretThroughAChapterAndKeepsStillWhenScrolledByHand() {
        Reader reader;
        QVERIFY(!reader.panel->isVisible());
        QVERIFY(parts(reader.form).textMenu()->PopupMenu1()->actions().contains(reader.panel->toggleViewAction()));
        reader.form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&reader.form));
        QTest::keyClick(parts(reader.form).r(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(reader.panel->isVisible());

        goTo(reader.form, "Ин. 3:1");
        // Where the text comes from stands above it, as under the viewer's caption.
        auto* source = reader.panel->findChild<QLabel*>("commentarySource");
        QVERIFY(source && source->isVisible());
        QVERIFY2(source->text().contains("протестантское издание"), qPrintable(source->text()));
        for (int step = 0; step < 300; ++step) {  // a verse may take several lines
            const auto& current = reader.form.reference().current();
            const int chapter = std::atoi(current.chapter.c_str());
            const int verse = std::atoi(current.verse.c_str());
            QCOMPARE(chapter, 3);
            QCOMPARE(headingAtCaret(reader.panelText()), expectedHeading(54, chapter, verse));
            QVERIFY2(headingOnTop(reader.panelText()), qPrintable(QString::number(verse)));
            if (verse == 36) break;
            QTest::keyClick(parts(reader.form).r(), Qt::Key_Down);
        }
        QCOMPARE(std::atoi(reader.form.reference().current().verse.c_str()), 36);

        // Scrolled by hand, it stays while the caret stays on its verse, and follows it again after.
        reader.panelText()->verticalScrollBar()->setValue(0);
        parts(reader.form).navigator()->ShowPosition();  // the same verse announced again
        QCOMPARE(reader.panelText()->verticalScrollBar()->value(), 0);
        QTest::keyClick(parts(reader.form).r(), Qt::Key_Up);
        QVERIFY(reader.panelText()->verticalScrollBar()->value() > 0);

        goTo(reader.form, "Быт. 1:1");  // no commentary on Genesis: a quiet sentence
        auto* none = reader.panel->findChild<QLabel*>("noCommentary");
        QVERIFY(none->isVisible());
        QCOMPARE(none->text(), QString("К этой книге толкования нет."));
        goTo(reader.form, "Рим. 8:28");
        QVERIFY(!none->isVisible());
        QCOMPARE(headingAtCaret(reader.panelText()), expectedHeading(63, 8, 28));
    }
};

LEXARO_WIDGET_TEST_MAIN(CommentaryFollowTest)
#include "commentary_follow_test.moc"

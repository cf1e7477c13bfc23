// The parallel texts beside the main view: verse level with the caret's, the text's own numbers,
// a verse a text lacks, clicks that move the caret, copies that name the text, right to left, the
// choice kept in the preferences, and the verse compared in every text.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>
#include <QtTest>

#include "reader/main_form.h"
#include "tests/support/fixture_bible_texts.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "text/view_position.h"
#include "texts/compare_verse_dialog.h"
#include "texts/parallel_column.h"
#include "texts/parallel_texts_panel.h"
#include "ui/preferences.h"
#include "ui/theme.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::testing::FixtureShelf;
using lexaro::testing::kFixtureJohn;
using lexaro::testing::kFixturePsalms;
using lexaro::text::VerseAddress;
using lexaro::texts::ParallelColumn;
using lexaro::texts::ParallelTextsPanel;

namespace {

// Checks the columns of other Bible texts beside the main view: choosing them, keeping verses
// level, clicks, copies, colours and the comparison dialog. Reader builds a window over a fixture
// shelf, works the panel's own controls, and gives the tests the columns and the caret's place.
// Tests move the main view or act on a column, then compare verse tops in screen coordinates or
// read the column's document, where block n holds the verse at index n of versesShown. The choice
// of texts and the panel's open state live in preferences that outlast a window, so init clears
// them before each test.
const lexaro::text::Scripture& bible() { return lexaro::text::Scripture::bible(); }

struct Reader {
    // Declared before the form, so it is built first and destroyed last and outlives the window
    // that uses it.
    FixtureShelf shelf{bible()};
    MainForm form{lexaro::testing::bibleData()};

    // The window with the texts given, the panel shown with the names chosen through its own controls.
    explicit Reader(const QStringList& names = {}, bool open = true) {
        form.resize(1200, 700);
        form.attachTextShelf(shelf);
        form.show();
        // Positions on the screen mean little until the window is exposed. A QVERIFY here would
        // only leave the constructor and let the test run on, so failure ends the program instead.
        if (!QTest::qWaitForWindowExposed(&form)) qFatal("the window was not shown");
        // With open false the names are ignored and the panel stays as the preferences left it,
        // which the test of the kept choice relies on.
        if (!open) return;
        // The action toggles: it opens the panel only because init has stored it as closed.
        parts(form).action("ParallelTexts")->trigger();
        for (const QString& name : names) choose(name);
    }
    ParallelTextsPanel* panel() const { return lexaro::reader::test::find<ParallelTextsPanel>(form, "ParallelTexts"); }
    // Looks the name up in the item's data, not in its visible label, then selects it and presses
    // the button. A name that is not on offer ends the program, so a misspelt fixture cannot pass
    // as an empty column.
    void choose(const QString& name) const {
        auto* offer = lexaro::reader::test::find<QComboBox>(*panel(), "ParallelTextOffer");
        const int index = offer->findData(name);
        if (index < 0) qFatal("the panel does not offer %s", qPrintable(name));
        offer->setCurrentIndex(index);
        auto* add = lexaro::reader::test::find<QPushButton>(*panel(), "AddParallelText");
        QTest::mouseClick(add, Qt::LeftButton);
    }
    // Searches the panel's present columns on each call, so tests can ask again after the columns
    // change instead of holding a pointer.
    ParallelColumn* column(const QString& name) const {
        for (ParallelColumn* column : panel()->columns())
            if (QString::fromStdString(column->bibleText().info().name) == name) return column;
        qFatal("no column %s among %s", qPrintable(name), qPrintable(panel()->chosen().join(u',')));
    }
    // The main view's caret line's top on the screen.
    int caretTop() const {
        const auto* view = parts(form).r();
        QTextCursor cursor = view->textCursor();
        cursor.movePosition(QTextCursor::StartOfBlock);
        // With a selection, its start counts, as in caretVerse. StartOfLine then takes the wrapped
        // line on the screen rather than the start of the paragraph.
        cursor.setPosition(view->textCursor().selectionStart());
        cursor.movePosition(QTextCursor::StartOfLine);
        // The view and a column have viewports of their own, so their heights can be compared only
        // in screen coordinates.
        return view->viewport()->mapToGlobal(view->cursorRect(cursor).topLeft()).y();
    }
    std::optional<VerseAddress> caretVerse() const {
        return bible().addressAt(parts(form).r()->selectionStartOffset());
    }
};

// The top of a verse in a column, on the screen.
int verseTop(const ParallelColumn* column, const VerseAddress& address) {
    return column->viewport()->mapToGlobal(column->verseRect(address).topLeft()).y();
}

// An address outside the chapter shown gives an empty string, while a verse the text lacks gives
// the column's note, so the two cases can be told apart.
QString verseText(const ParallelColumn* column, const VerseAddress& address) {
    const auto& verses = column->versesShown();
    for (std::size_t i = 0; i < verses.size(); ++i)
        if (verses[i].address == address) return column->document()->findBlockByNumber(int(i)).text();
    return {};
}

// The verse's words start after its number and blank.
QString withoutIsolates(QString text) { return text.remove(QChar(0x2066)).remove(QChar(0x2069)); }

}  // namespace

class ParallelTextsTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    // Qt Test runs this before each test function and each data row. Both settings are reset
    // before a Reader exists, so its form starts with the panel closed and no texts chosen.
    void init() {
        lexaro::ui::preferences().setValue(ParallelTextsPanel::kChosenKey, QStringList());
        lexaro::ui::preferences().setValue(QStringLiteral("parallelTexts/open"), false);
    }

    void theShelfIsLeftAloneUntilThePanelOpens() {
        Reader reader({}, false);
        // The shelf counts the requests made to it: building and showing the window must make
        // none, and opening the panel must make the first.
        QCOMPARE(reader.shelf.asked, 0);
        QVERIFY(!reader.panel()->isVisible());
        reader.form.activateWindow();
        // The key below needs an active window, and activation arrives through the event loop, so
        // it is polled for.
        QTRY_VERIFY(reader.form.isActiveWindow());
        QTest::keyClick(parts(reader.form).r(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(reader.panel()->isVisible());
        // Opened empty, the choice of a text takes the keys.
        QCOMPARE(QApplication::focusWidget(),
                 lexaro::reader::test::find<QComboBox>(*reader.panel(), "ParallelTextOffer"));
        QVERIFY(parts(reader.form).action("ParallelTexts")->isChecked());
        QVERIFY(reader.shelf.asked > 0);
    }

    void columnsFollowTheCaretWithTheVerseLevel() {
        Reader reader({"FixSlavonic", "FixHebrew"});
        auto* navigator = parts(reader.form).navigator();
        // Every way of moving: a jump, the keys, the next chapter.
        navigator->GoToChapterVerse({kFixturePsalms, 50, 3});
        const VerseAddress psalm{kFixturePsalms, 50, 3};
        // Both columns are asked for the verse by the main text's numbering, 50:3, even though the
        // Hebrew one prints it as 51:3.
        for (const char* name : {"FixSlavonic", "FixHebrew"}) {
            const ParallelColumn* column = reader.column(name);
            QCOMPARE(column->chapterShown(), std::pair(kFixturePsalms, 50));
            QCOMPARE(column->markedVerse(), std::optional(psalm));
            // One pixel of difference is allowed between the two tops.
            QVERIFY2(std::abs(verseTop(column, psalm) - reader.caretTop()) <= 1, name);
        }
        // Down moves by one line on the screen, so it is repeated until the caret's verse changes;
        // the limit of 40 keeps a stuck caret from looping forever.
        for (int line = 0; line < 40 && reader.caretVerse() == psalm; ++line)  // the verse wraps over lines
            QTest::keyClick(parts(reader.form).r(), Qt::Key_Down);
        const auto moved = reader.caretVerse();
        QVERIFY(moved && moved->verse > 3);
        // From here the checks poll, because the column may catch up only after the event loop has
        // run.
        QTRY_COMPARE(reader.column("FixHebrew")->markedVerse(), moved);
        QTRY_VERIFY(std::abs(verseTop(reader.column("FixHebrew"), *moved) - reader.caretTop()) <= 1);
        parts(reader.form).ToolButton4()->trigger();
        QCOMPARE(reader.column("FixSlavonic")->chapterShown(), std::pair(kFixturePsalms, 51));
        // The next chapter puts the caret on its first verse, so the column must both change
        // chapter and move its mark.
        QCOMPARE(reader.column("FixSlavonic")->markedVerse(), std::optional(VerseAddress{kFixturePsalms, 51, 1}));
        // The same background as the main view's landing shade.
        const auto& verses = reader.column("FixSlavonic")->versesShown();
        // The marked verse 1 is the first block, whose background is compared next; an empty page
        // would make that comparison meaningless.
        QVERIFY(!verses.empty());
        QCOMPARE(reader.column("FixSlavonic")->document()->firstBlock().blockFormat().background().color(),
                 lexaro::reader::TextView::landingColour());
    }

    void scrollingTheMainViewScrollsTheColumns() {
        Reader reader({"FixSlavonic"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 1});
        QScrollBar* bar = parts(reader.form).r()->verticalScrollBar();
        // The steps add up: the bar goes 400, then 407, then 410 past its start, as far as its
        // range allows, so a large move and small ones are both tried.
        for (const int lines : {400, 7, 3}) {
            bar->setValue(bar->value() + lines);  // the caret far above the view's top
            const ParallelColumn* column = reader.column("FixSlavonic");
            // The first verse that shows in the main view stands level in the column.
            const auto* view = parts(reader.form).r();
            // Gives a line's top within the view's page: zero is the page's top edge, and a
            // negative value lies above it.
            auto lineTop = [&](int line) {
                QTextCursor cursor(view->document());
                cursor.setPosition(lexaro::text::viewPositionOf(bible(), bible().line(line).start));
                return view->cursorRect(cursor).topLeft();
            };
            // The verse at the page's top edge counts though it starts above it.
            int line = bible().lineOf(
                lexaro::text::offsetOfViewPosition(bible(), view->cursorForPosition(QPoint(0, 0)).position()));
            while (!bible().addressOfLine(line) || lineTop(line + 1).y() <= 0) ++line;
            // The loop stops at the first line that is a verse and whose next line starts below
            // the top edge: with tops at -30, -5 and 12 it takes the second, which still shows.
            const auto first = bible().addressOfLine(line);
            const QPoint top = lineTop(line);
            // A column shows one chapter at a time, so it must have changed chapter before the
            // verse's height can be asked for.
            QTRY_COMPARE(column->chapterShown(), std::pair(first->book, first->chapter));
            QTRY_VERIFY(std::abs(verseTop(column, *first) - view->viewport()->mapToGlobal(top).y()) <= 1);
        }
    }

    // A window no wider than the screen, three texts and both docks: the main view keeps lines
    // of words, the columns scroll sideways, and the window still fits on the screen.
    void theMainViewKeepsAReadableWidthBesideManyTexts() {
        Reader reader({"FixSlavonic", "FixHebrew", "FixGreek"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 16});
        parts(reader.form).action("ShowStudyPanel")->trigger();
        parts(reader.form).action("NoteToVerse")->trigger();
        const int screenWidth = reader.form.screen()->availableGeometry().width();
        // The minimum size hint is the least the layouts accept; were it wider than the screen, no
        // resize could make the window fit.
        QVERIFY2(reader.form.minimumSizeHint().width() <= screenWidth,
                 qPrintable(QStringLiteral("%1 > %2").arg(reader.form.minimumSizeHint().width()).arg(screenWidth)));
        // Takes 850 where the screen has room and less where it has not: 850 on a screen 1920
        // wide, 800 on one 800 wide.
        reader.form.resize(std::min(screenWidth, 850), reader.form.height());
        auto* view = parts(reader.form).r();
        // The bound is twenty average characters of the view's own font: at 8 pixels each, 160
        // pixels. The columns below need only eight of theirs.
        const int readable = 20 * QFontMetrics(view->font()).averageCharWidth();
        QTRY_VERIFY2(view->width() >= readable, qPrintable(QStringLiteral("%1 < %2").arg(view->width()).arg(readable)));
        for (const ParallelColumn* column : reader.panel()->columns())
            QVERIFY(column->width() >= 8 * QFontMetrics(column->font()).averageCharWidth());
        // The room follows the text's size.
        view->setPointSize(8);
        // Kept so that the larger size can be compared with it: the minimum must be worked out
        // from the current font, not fixed once.
        const int small = view->minimumSizeHint().width();
        view->setPointSize(14);
        QVERIFY2(view->minimumSizeHint().width() > small, qPrintable(QString::number(small)));
        // The columns stand level with the caret still.
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 5});
        QTRY_VERIFY(std::abs(verseTop(reader.column("FixSlavonic"), {kFixtureJohn, 3, 5}) - reader.caretTop()) <= 1);
        QVERIFY(reader.panel()->columnsTop() == reader.column("FixSlavonic")->viewport()->mapToGlobal(QPoint()).y());
    }

    void theWheelOverAColumnScrollsEveryText() {
        Reader reader({"FixSlavonic"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 1});
        QScrollBar* bar = parts(reader.form).r()->verticalScrollBar();
        const int before = bar->value();
        QWidget* page = reader.column("FixSlavonic")->viewport();
        const QPoint at = page->rect().center();
        // An angle delta of -120 is one notch of an ordinary wheel, turned so that the text moves
        // on.
        QWheelEvent turn(at, page->mapToGlobal(at), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // The event goes straight to the column's viewport and is handled before the call returns,
        // so the main view's bar can be read at once.
        QCoreApplication::sendEvent(page, &turn);
        QVERIFY(bar->value() > before);
    }

    void theColumnsTakeTheMainViewsColours() {
        Reader reader({"FixSlavonic"});
        auto* view = parts(reader.form).r();
        QCOMPARE(reader.column("FixSlavonic")->palette().color(QPalette::Base), view->palette().color(QPalette::Base));
        QPalette chosen = view->palette();  // as the reader's own background and text colours set it
        chosen.setColor(QPalette::Base, QColor(0x20, 0x30, 0x40));
        chosen.setColor(QPalette::Text, QColor(0xf0, 0xe0, 0xd0));
        // Only the main view is given the palette; the column has to pick up the change by itself.
        view->setPalette(chosen);
        QCOMPARE(reader.column("FixSlavonic")->palette().color(QPalette::Base), QColor(0x20, 0x30, 0x40));
        QCOMPARE(reader.column("FixSlavonic")->palette().color(QPalette::Text), QColor(0xf0, 0xe0, 0xd0));
    }

    void aLackingVerseLeavesAQuietPlace() {
        Reader reader({"FixGreek", "FixHebrew"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 16});
        const VerseAddress verse{kFixtureJohn, 3, 16};
        QCOMPARE(verseText(reader.column("FixGreek"), verse), QString::fromUtf16(ParallelColumn::kLackingVerse));
        // Direction marks in the text would keep startsWith from matching, so they are removed.
        // The lacking verse 16 keeps its place, and verse 17 still follows with its own number.
        QVERIFY(withoutIsolates(verseText(reader.column("FixGreek"), {kFixtureJohn, 3, 17})).startsWith("17 FixGreek"));
        // A text without the New Testament lacks every verse of it, never shows another book's.
        QCOMPARE(verseText(reader.column("FixHebrew"), verse), QString::fromUtf16(ParallelColumn::kLackingVerse));
        // The empty place stands level too.
        QVERIFY(std::abs(verseTop(reader.column("FixGreek"), verse) - reader.caretTop()) <= 1);
    }

    // Quiet, yet legible on the column's paper in every theme.
    void theLackingVersesNoteIsLegibleInEveryTheme_data() {
        // One row for each theme, with its title as the row's name, so a failure says which theme
        // is hard to read.
        QTest::addColumn<QString>("theme");
        for (const lexaro::ui::Theme& theme : lexaro::ui::themes()) QTest::newRow(qPrintable(theme.title)) << theme.key;
    }
    void theLackingVersesNoteIsLegibleInEveryTheme() {
        QFETCH(QString, theme);
        // Applied before the window is built, so the column takes its colours from this theme from
        // the start.
        lexaro::ui::applyTheme(theme);
        Reader reader({"FixGreek"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 16});
        const ParallelColumn* column = reader.column("FixGreek");
        const auto& verses = column->versesShown();
        const auto at = std::find_if(verses.begin(), verses.end(), [](const auto& verse) {
            return verse.address == VerseAddress{kFixtureJohn, 3, 16};
        });
        QVERIFY(at != verses.end());
        // The distance from the start of versesShown is the verse's block number.
        const QTextBlock block = column->document()->findBlockByNumber(int(at - verses.begin()));
        QCOMPARE(block.text(), QString::fromUtf16(ParallelColumn::kLackingVerse));
        // The note carries its own colour in the text's format, so it is read from the block's
        // first fragment and not from the widget's palette.
        const QColor ink = block.begin().fragment().charFormat().foreground().color();
        const QPalette& paper = column->palette();
        const double ratio = lexaro::ui::contrastRatio(ink, paper.color(QPalette::Base));
        // The classic theme goes back before the two checks below, because a failing check leaves
        // the function at once and the next test would inherit the theme.
        lexaro::ui::applyTheme(lexaro::ui::kClassicTheme);
        QVERIFY2(ratio >= lexaro::ui::kLegibleContrast,
                 qPrintable(QStringLiteral("%1 on %2: %3")
                                .arg(ink.name(QColor::HexArgb), paper.color(QPalette::Base).name())
                                .arg(ratio, 0, 'f', 2)));
        // rgb() leaves transparency out, so the colour itself must differ from that of the verses.
        QVERIFY2(ink.rgb() != paper.color(QPalette::Text).rgb(), "the note is as loud as the verses");
    }

    void eachVerseShowsTheTextsOwnNumbers() {
        Reader reader({"FixSlavonic", "FixHebrew"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixturePsalms, 50, 3});
        const VerseAddress verse{kFixturePsalms, 50, 3};
        // Where a text's chapter number differs, the chapter is printed with the verse, as "51:3";
        // where it agrees, the verse number stands alone, as "3".
        QVERIFY(withoutIsolates(verseText(reader.column("FixHebrew"), verse)).startsWith("51:3 FixHebrew 51:3"));
        QVERIFY(withoutIsolates(verseText(reader.column("FixSlavonic"), verse)).startsWith("3 FixSlavonic 50:3"));
    }

    void aClickInAColumnMovesTheCaretThereWithOneHistoryEntry() {
        Reader reader({"FixSlavonic"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 1});
        const int places = parts(reader.form).history().newest();
        ParallelColumn* column = reader.column("FixSlavonic");
        const VerseAddress target{kFixtureJohn, 3, 5};
        const QRect rect = column->verseRect(target);
        // The verse must be in sight, since a click outside the viewport would reach nothing.
        QVERIFY(column->viewport()->rect().contains(rect.center()));
        QTest::mouseClick(column->viewport(), Qt::LeftButton, {}, rect.center());
        QCOMPARE(reader.caretVerse(), std::optional(target));
        QCOMPARE(parts(reader.form).history().newest(), places + 1);
        QCOMPARE(column->markedVerse(), std::optional(target));
        // Enter on the column's caret verse does the same.
        column->setFocus();
        // Blocks count from zero and the chapter starts at verse 1, so verse 7 is block 6.
        QTextCursor cursor(column->document()->findBlockByNumber(6));  // verse 7
        column->setTextCursor(cursor);
        QTest::keyClick(column, Qt::Key_Return);
        QCOMPARE(reader.caretVerse(), std::optional(VerseAddress{kFixtureJohn, 3, 7}));
        QCOMPARE(parts(reader.form).history().newest(), places + 2);
    }

    void copiesNameTheTextInTheReference() {
        Reader reader({"FixSlavonic"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 16});
        ParallelColumn* column = reader.column("FixSlavonic");
        column->setFocus();
        // The selection's words, without the verse numbers, and the reference of their verses.
        QTextCursor cursor(column->document()->findBlockByNumber(15));
        // The cursor starts at block 15, verse 16. The next block's start alone would leave verse
        // 17 out, so the selection is carried on to that block's end.
        cursor.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        column->setTextCursor(cursor);
        QTest::keyClick(column, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        // A copied selection has the reference on a line of its own, while the passage copy below
        // puts it on the same line as the words.
        QVERIFY2(copied.startsWith("[Ин.3:16-17, FixSlavonic]\nFixSlavonic 3:16 слово"), qPrintable(copied));
        QVERIFY2(copied.contains("\nFixSlavonic 3:17 слово"), qPrintable(copied));
        // The passage copy: the verse under the caret whole.
        column->setTextCursor(QTextCursor(column->document()->findBlockByNumber(15)));
        QTest::keyClick(column, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY2(QApplication::clipboard()->text().startsWith("[Ин.3:16, FixSlavonic] FixSlavonic 3:16 слово"),
                 qPrintable(QApplication::clipboard()->text()));
    }

    void theChoiceIsKeptInThePreferences() {
        {
            Reader reader({"FixSlavonic", "FixHebrew", "FixGreek"});
            QToolButton* left = nullptr;
            // The buttons of all columns share one object name, so the right one is told by the
            // text's name at the end of its accessible name.
            for (QToolButton* button : reader.panel()->findChildren<QToolButton*>(QStringLiteral("MoveTextLeft")))
                if (button->accessibleName().endsWith("FixGreek")) left = button;
            QVERIFY(left);
            QTest::mouseClick(left, Qt::LeftButton);
            // One click moves a text one place: Slavonic, Hebrew, Greek becomes Slavonic, Greek,
            // Hebrew.
            QCOMPARE(reader.panel()->chosen(), QStringList({"FixSlavonic", "FixGreek", "FixHebrew"}));
            for (QToolButton* button : reader.panel()->findChildren<QToolButton*>(QStringLiteral("RemoveText")))
                if (button->accessibleName().endsWith("FixSlavonic")) QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(reader.panel()->chosen(), QStringList({"FixGreek", "FixHebrew"}));
            // A text taken off the panel is offered again, so it can be added back.
            QVERIFY(reader.panel()->findChildren<QComboBox*>().value(0)->findData("FixSlavonic") >= 0);
        }
        QCOMPARE(lexaro::ui::preferences().value(ParallelTextsPanel::kChosenKey).toStringList(),
                 QStringList({"FixGreek", "FixHebrew"}));
        // The panel open as it was left, with the texts in their order.
        Reader again({}, false);
        // This Reader did not touch the action and init does not run within a test, so the open
        // panel can come only from what the first window stored.
        QVERIFY(again.panel()->isVisible());
        QCOMPARE(again.panel()->chosen(), QStringList({"FixGreek", "FixHebrew"}));
    }

    void aHebrewColumnRunsRightToLeftInItsScript() {
        Reader reader({"FixHebrew", "FixSlavonic"});
        parts(reader.form).navigator()->GoToChapterVerse({kFixturePsalms, 50, 3});
        const ParallelColumn* hebrew = reader.column("FixHebrew");
        QCOMPARE(hebrew->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(reader.column("FixSlavonic")->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(hebrew->font().families().value(0), QString("Ezra SIL"));
        const QTextBlock block = hebrew->document()->findBlockByNumber(2);
        QCOMPARE(block.textDirection(), Qt::RightToLeft);
        // The number stands at the right edge, where the line starts.
        const QTextLine first = block.layout()->lineAt(0);
        // A greater x lies further right, so the first character stands right of the last. The
        // block's length counts the paragraph's end, hence the minus one.
        QVERIFY(first.cursorToX(0) > first.cursorToX(block.length() - 1));
        // Being right to left is not enough: the line must also start in the right half of the
        // page.
        QVERIFY(first.cursorToX(0) > hebrew->viewport()->width() / 2);
    }

    void aShadeColoursTheVersesItNames() {
        Reader reader({"FixSlavonic"});
        // The function is asked by address and may answer with no colour. It is set before the
        // jump, so the chapter is shown with it in force.
        reader.panel()->setShade([](const VerseAddress& address) -> std::optional<QColor> {
            if (address.verse == 2) return QColor(Qt::yellow);
            return std::nullopt;
        });
        // The caret goes to verse 5 so that its own shade does not cover verses 2 and 3, which are
        // checked below.
        parts(reader.form).navigator()->GoToChapterVerse({kFixtureJohn, 3, 5});
        const QTextDocument* page = reader.column("FixSlavonic")->document();
        QCOMPARE(page->findBlockByNumber(1).blockFormat().background().color(), QColor(Qt::yellow));
        QCOMPARE(page->findBlockByNumber(2).blockFormat().background().style(), Qt::NoBrush);
    }

    // A verse the reader highlights in the main view shows its colour behind the same verse in a
    // column, and loses it there when the highlight is taken back.
    void theReadersHighlightsShowInTheColumns() {
        Reader reader({"FixSlavonic"});
        auto& navigator = *parts(reader.form).navigator();
        navigator.GoToChapterVerse({kFixtureJohn, 3, 2});
        parts(reader.form).action("Highlight_yellow")->trigger();
        navigator.GoToChapterVerse({kFixtureJohn, 3, 5});  // the caret's own shade off verse 2
        const QTextDocument* page = reader.column("FixSlavonic")->document();
        // The yellow highlight is the first of the current theme's highlight colours, so the
        // expected value follows the theme.
        QCOMPARE(page->findBlockByNumber(1).blockFormat().background().color(),
                 lexaro::ui::currentTheme().highlights[0]);
        QCOMPARE(page->findBlockByNumber(2).blockFormat().background().style(), Qt::NoBrush);
        // Removing works on the caret's verse, so the caret returns to verse 2 first, then leaves
        // again so that its own shade does not hide the result.
        navigator.GoToChapterVerse({kFixtureJohn, 3, 2});
        parts(reader.form).action("RemoveHighlight")->trigger();
        navigator.GoToChapterVerse({kFixtureJohn, 3, 5});
        QCOMPARE(page->findBlockByNumber(1).blockFormat().background().style(), Qt::NoBrush);
    }

    void compareVerseShowsTheVerseInEveryText() {
        // The panel stays closed: comparing a verse needs the shelf but no chosen columns.
        Reader reader({}, false);
        parts(reader.form).navigator()->GoToChapterVerse({kFixturePsalms, 50, 3});
        parts(reader.form).action("CompareVerse")->trigger();
        auto* dialog = reader.form.findChild<lexaro::texts::CompareVerseDialog*>();
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->isVisible());
        const auto& verses = dialog->verses();
        // The main text comes first, followed by the three fixture texts.
        QCOMPARE(int(verses.size()), 4);
        QCOMPARE(verses[0].name, QString("Синодальный"));
        QCOMPARE(verses[0].reference, QString("Пс.50:3"));
        QCOMPARE(verses[2].name, QString("FixHebrew"));
        QCOMPARE(verses[2].reference, QString("Пс.51:3"));
        QVERIFY(verses[2].rightToLeft);
        // A text without the verse keeps its row, with an empty reference, so the count stays the
        // same for any verse.
        QCOMPARE(verses[3].reference, QString());  // the Greek New Testament has no psalms
        dialog->copyAll();
        const QStringList lines = QApplication::clipboard()->text().split(u'\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[0].startsWith("[Пс.50:3, Синодальный] Помилуй"));
        QVERIFY(lines[2].startsWith("[Пс.51:3, FixHebrew] FixHebrew 51:3"));
        // With no reference to put in brackets, the copied line gives the text's name and says
        // that the verse is not in it.
        QCOMPARE(lines[3], QString("FixGreek: нет в этом тексте"));
        dialog->close();
    }
};

LEXARO_WIDGET_TEST_MAIN(ParallelTextsTest)
#include "parallel_texts_test.moc"

// The go-to dialog and the chapter buttons, driven as a reader drives them.

#include "goto/goto_form.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QtTest>
#include <cmath>

#include "reader/main_form.h"
#include "reader/navigator.h"
#include "reader/reader_windows.h"
#include "reader/status_panels.h"
#include "reader/text_view.h"
#include "tests/support/reader_parts.h"
#include "tests/support/typing.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "widget_test_main.h"

using lexaro::reader::ReaderWindows;
using lexaro::reader::test::parts;
using lexaro::text::Scripture;

namespace {

// The three status texts in order: book, chapter and verse. The chapter is filled up with blanks
// to six characters, as in "Гл.1  " and "Гл.50 ", and the expected values have to contain those
// blanks.
QStringList panels(const lexaro::reader::MainForm& form) {
    return {parts(form).SB()->panelText(0), parts(form).SB()->panelText(1), parts(form).SB()->panelText(2)};
}

// Scrolls first, because a click can reach only a row that is in view. The click goes to the
// viewport, which is the widget that receives the mouse in a list.
void clickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// A real double click begins with an ordinary one, so that is sent first; it selects the row, and
// the second event then acts on it.
void doubleClickRow(QListWidget* list, int row) {
    list->scrollToItem(list->item(row));
    const QPoint point = list->visualItemRect(list->item(row)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, point);
}

}  // namespace

// Drives the dialog and the chapter buttons with clicks and keys, and reads the outcome from the
// status texts, the caret and the number of the newest history entry. Rows count from 0 while
// books, chapters and verses count from 1, so Psalms is row 21 in the list and book 22 in a jump.
class GotoFormTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;  // no stray Settings.dat or BibleBookmarks.dat

private slots:
    void opensWithGenesisAndGoesToItsFirstVerse() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        auto& dialog = windows.gotoForm();
        form.show();
        QVERIFY(!dialog.isVisible());
        parts(form).action("ToolButton11")->trigger();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QString("Перейти к ..."));
        QVERIFY(dialog.width() >= 355);  // wider where this platform's fonts need it
        QCOMPARE(dialog.height(), 230);
        QCOMPARE(dialog.kniga()->count(), 77);
        QCOMPARE(dialog.kniga()->item(5)->text(), QString("Иисус Навин"));
        QCOMPARE(dialog.glava()->count(), 50);
        QCOMPARE(dialog.stih()->count(), 31);
        QCOMPARE(dialog.kniga()->currentRow(), 0);
        QCOMPARE(dialog.glava()->currentRow(), 0);
        QCOMPARE(dialog.stih()->currentRow(), 0);

        QTest::mouseClick(dialog.GO(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The expected offset is taken from the Bible's own table of lines and not written as a
        // number.
        QCOMPARE(parts(form).r()->caretOffset(), Scripture::bible().line(2).start);
        QCOMPARE(panels(form), (QStringList{"Быт.", "Гл.1  ", "Ст.1"}));
        // A reader that has just started has 0 here, so the jump was recorded once.
        QCOMPARE(parts(form).history().newest(), 1);
    }

    // Ctrl+G opens on the caret's verse with the focus in the books; letters typed pick a book.
    void opensOnTheCaretsVerseReadyForTyping() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        auto& dialog = windows.gotoForm();
        form.show();
        form.activateWindow();
        QTRY_VERIFY(form.isActiveWindow());
        // Book 22, chapter 90, verse 5: none of them is the first of its list, so the dialog can't
        // pass by showing its starting rows.
        parts(form).navigator()->GoToChapterVerse({22, 90, 5});
        QCOMPARE(panels(form), (QStringList{"Пс.", "Пс.90 ", "Ст.5"}));
        QTest::keyClick(parts(form).r(), Qt::Key_G, Qt::ControlModifier);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.kniga()->currentItem()->text(), QString("Псалтырь"));
        QCOMPARE(dialog.glava()->currentItem()->text(), QString("90"));
        QCOMPARE(dialog.stih()->currentItem()->text(), QString("5"));
        // The focus has to be in the list of books when the dialog opens, since the letters typed
        // next go to whatever widget has it.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.kniga()));

        lexaro::test::type(QApplication::focusWidget(), "Иез");
        QCOMPARE(dialog.kniga()->currentItem()->text(), QString("Иезекииль"));
        // The letters do more than move the selection: the chapters are those of the book found,
        // as after a click.
        QCOMPARE(dialog.glava()->count(), 48);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // no button takes it
        QVERIFY(dialog.isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(panels(form), (QStringList{"Иез.", "Гл.1  ", "Ст.1"}));

        // From a heading: the book's first verse.
        parts(form).navigator()->ScrollToOffset(0, 0);
        parts(form).navigator()->ShowPosition();
        QTest::keyClick(parts(form).r(), Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(dialog.kniga()->currentRow(), 0);
        QCOMPARE(dialog.glava()->currentRow(), 0);
        QCOMPARE(dialog.stih()->currentRow(), 0);
    }

    // The lists depend on one another from left to right: a book fills the chapters and a chapter
    // fills the verses, and each refilled list goes back to its first row.
    void choosingABookResetsChapterAndVerse() {
        ReaderWindows windows;
        auto& dialog = windows.gotoForm();
        dialog.showDialog();
        // Chapter 5 and verse 10 are chosen first, so that the return to the first rows can be
        // seen.
        clickRow(dialog.glava(), 4);
        clickRow(dialog.stih(), 9);
        clickRow(dialog.kniga(), 21);            // Псалтырь
        QCOMPARE(dialog.glava()->count(), 151);  // the last psalm stands under the inner heading
        QCOMPARE(dialog.glava()->currentRow(), 0);
        QCOMPARE(dialog.stih()->count(), 6);
        QCOMPARE(dialog.stih()->currentRow(), 0);
        clickRow(dialog.glava(), 117);
        // Row 117 is Psalm 118, with 176 verses; one row further down, Psalm 119 has 7.
        QCOMPARE(dialog.stih()->count(), 176);
        // Moving with the keys counts as choosing too.
        QTest::keyClick(dialog.glava(), Qt::Key_Down);
        QCOMPARE(dialog.glava()->currentRow(), 118);
        QCOMPARE(dialog.stih()->count(), 7);
    }

    // Psalms offers chapters up to 150 and Psalm 118 verses up to 176: every entry shows whole in its
    // list's font, every heading in its own, and every control lies inside its panel.
    void everyEntryAndHeadingShowsWhole() {
        ReaderWindows windows;
        auto& dialog = windows.gotoForm();
        dialog.showDialog();
        // Sizes are measured below, and they are final only when the window has been laid out and
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickRow(dialog.kniga(), 21);
        clickRow(dialog.glava(), 117);
        QCOMPARE(dialog.glava()->item(149)->text(), QString("150"));
        QCOMPARE(dialog.stih()->item(175)->text(), QString("176"));
        for (QListWidget* list : {dialog.kniga(), dialog.glava(), dialog.stih()}) {
            const QFontMetricsF metrics(list->font());  // the view cuts a text at its fraction of a pixel
            // The space an item view leaves on each side of its text: the style's focus margin and
            // one pixel more.
            const int textMargin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            for (int row = 0; row < list->count(); ++row) {
                const QListWidgetItem* item = list->item(row);
                const QRect shown = list->visualItemRect(item);
                const QString where = list->objectName() + ": " + item->text();
                // The width is rounded up before the margins are added. With a focus margin of 2,
                // textMargin is 3, so a text 20.4 pixels wide needs 21 + 6 = 27 pixels.
                QVERIFY2(std::ceil(metrics.horizontalAdvance(item->text())) + 2 * textMargin <= shown.width(),
                         qPrintable(where));
                // A row wider than the viewport would pass the check above and still be cut off at
                // the list's edge.
                QVERIFY2(shown.width() <= list->viewport()->width(), qPrintable(where));
                QVERIFY2(metrics.height() <= shown.height(), qPrintable(where));
            }
        }
        for (const char* name : {"StaticText2", "StaticText1", "StaticText3"}) {
            const auto* heading = dialog.findChild<QLabel*>(name);
            const QFontMetrics metrics(heading->font());
            // A label with a frame and no indent of its own moves its text in by half the width of
            // an "x", which has to be added to the text's width.
            const int indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;  // a framed label's own
            QVERIFY2(metrics.horizontalAdvance(heading->text().trimmed()) + indent <= heading->contentsRect().width(),
                     name);
        }
        // Takes in nested widgets as well, each measured against its own parent. Windows are left
        // out because their geometry is given in screen coordinates.
        for (const QWidget* control : dialog.findChildren<QWidget*>()) {
            if (control->isVisible() && !control->isWindow())
                QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                         qPrintable(control->objectName()));
        }
    }

    void doubleClickAndEnterGoAndEscOnlyHides() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        auto& dialog = windows.gotoForm();
        form.show();
        dialog.showDialog();

        doubleClickRow(dialog.kniga(), 1);  // Исход 1:1
        QVERIFY(!dialog.isVisible());
        // A double click on a book goes to its first verse, without a chapter or verse being
        // chosen.
        QCOMPARE(panels(form), (QStringList{"Исх.", "Гл.1  ", "Ст.1"}));

        dialog.showDialog();
        QCOMPARE(dialog.kniga()->currentRow(), 1);  // the selection survives hiding
        // Rows 2 and 4 stand for chapter 3 and verse 5, which the status texts show after Enter.
        clickRow(dialog.glava(), 2);
        clickRow(dialog.stih(), 4);
        const auto before = parts(form).history().newest();
        QTest::keyClick(dialog.stih(), Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(panels(form), (QStringList{"Исх.", "Гл.3  ", "Ст.5"}));
        const auto jumps = parts(form).history().newest();
        // Enter could be answered both by the list and by the dialog's button; exactly one new
        // entry shows that only one jump was made.
        QCOMPARE(jumps, before + 1);  // one jump for one Enter

        dialog.showDialog();
        clickRow(dialog.kniga(), 76);
        QTest::keyClick(dialog.kniga(), Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(panels(form), (QStringList{"Исх.", "Гл.3  ", "Ст.5"}));
        // Esc leaves the chosen row in the dialog but changes neither the place in the text nor
        // the history.
        QCOMPARE(parts(form).history().newest(), jumps);
        dialog.showDialog();
        QCOMPARE(dialog.kniga()->currentRow(), 76);

        QTest::mouseClick(dialog.BitBtn2(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(parts(form).history().newest(), jumps);
    }

    void chapterButtonsStepAcrossBooks() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        parts(form).ToolButton2()->trigger();  // Genesis heading: previous does nothing
        QCOMPARE(parts(form).r()->caretOffset(), 0);
        QCOMPARE(parts(form).history().newest(), 0);

        parts(form).ToolButton4()->trigger();  // a heading counts as chapter 1
        parts(form).ToolButton4()->trigger();  // two quick clicks, two chapters on
        // From the heading, taken as chapter 1, the first click leads to chapter 2 and the second
        // to chapter 3, with one history entry for each.
        QCOMPARE(panels(form), (QStringList{"Быт.", "Гл.3  ", "Ст.1"}));
        QCOMPARE(parts(form).history().newest(), 2);

        // Starts in the middle of the first chapter: the step back goes to the last chapter of the
        // book before, not to the beginning of the current one.
        parts(form).navigator()->GoToChapterVerse({2, 1, 7});
        parts(form).ToolButton2()->trigger();
        QCOMPARE(panels(form), (QStringList{"Быт.", "Гл.50 ", "Ст.1"}));

        parts(form).navigator()->GoToChapterVerse({77, 22, 3});
        // Read after the jump to the last chapter, which has made an entry of its own; from here
        // on nothing may be added by the forward button.
        const auto jumps = parts(form).history().newest();
        const auto offset = parts(form).r()->caretOffset();
        parts(form).ToolButton4()->trigger();  // the last chapter of the Bible
        QCOMPARE(parts(form).r()->caretOffset(), offset);
        QCOMPARE(parts(form).history().newest(), jumps);
        parts(form).ToolButton2()->trigger();
        QCOMPARE(panels(form), (QStringList{"Откр.", "Гл.21 ", "Ст.1"}));
    }

    // The seven verses under the inner heading of the Psalms were counted to psalm 150.
    void psalm151IsOfferedGoneToAndSteppedThrough() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        auto& dialog = windows.gotoForm();
        form.show();
        dialog.showDialog();
        clickRow(dialog.kniga(), 21);  // Псалтырь
        QCOMPARE(dialog.glava()->count(), 151);
        QCOMPARE(dialog.glava()->item(150)->text(), QString("151"));
        clickRow(dialog.glava(), 150);
        QCOMPARE(dialog.stih()->count(), 7);
        doubleClickRow(dialog.stih(), 6);
        QCOMPARE(panels(form), (QStringList{"Пс.", "Пс.151", "Ст.7"}));
        // Called directly to prepare the menu, whose entry names the verse at the caret; it must
        // say 151 just as the status text does.
        parts(form).textMenu()->PopupMenu1Popup();
        QCOMPARE(parts(form).menuItem("N11")->text(), QString("Копировать стих: Пс.151:7"));

        parts(form).ToolButton2()->trigger();
        QCOMPARE(panels(form), (QStringList{"Пс.", "Пс.150", "Ст.1"}));
        parts(form).ToolButton4()->trigger();
        QCOMPARE(panels(form), (QStringList{"Пс.", "Пс.151", "Ст.1"}));
        // Verses stand in the text as tab, number, tab and words. Looking for that whole beginning
        // gives the start of the line, which is where the caret has to be.
        QCOMPARE(parts(form).r()->caretOffset(),
                 static_cast<int>(Scripture::bible().text().find(lexaro::cp1251::fromUtf8("\t1\tЯ был меньший"))));
        // Psalm 151 counts as the last chapter of its book, so the next step leaves the Psalms.
        parts(form).ToolButton4()->trigger();
        QCOMPARE(panels(form), (QStringList{"Притч.", "Гл.1  ", "Ст.1"}));
    }

    // The preface verses of Sirach have no chapter, and the step counted them as chapter 1.
    void nextChapterFromThePrefaceOfSirachIsItsFirstChapter() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* view = parts(form).r();
        const auto& bible = Scripture::bible();
        // Three places ahead of the first chapter: the book's title, the heading of the preface,
        // and a verse of the preface itself.
        for (const char* pressed : {"КНИГА ПРЕМУДРОСТИ ИИСУСА", "Предисловие:", "Поэтому дед мой"}) {
            // Brings the beginning of the book into view again on each pass, because the step at
            // the end of the previous one has moved away from it.
            parts(form).navigator()->ScrollToOffset(bible.books().start(27), bible.books().start(27));
            QTextCursor word = view->document()->find(QString::fromUtf8(pressed));
            // Drops the selection made by find() and puts the cursor two characters into the word,
            // so that the click lands within it and not on its edge.
            word.setPosition(word.selectionStart() + 2);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(word).center());
            // Confirms that the click has put the caret in this book before the step is tried.
            QCOMPARE(panels(form).first(), QString("Сир."));
            parts(form).ToolButton4()->trigger();
            QCOMPARE(panels(form), (QStringList{"Сир.", "Гл.1  ", "Ст.1"}));
        }
    }

    void aVerseNotFoundMovesNothing() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        // The book and the chapter exist and only the verse does not. The caret must stay at 0
        // instead of stopping at the chapter's start, and no jump may be recorded.
        parts(form).navigator()->GoToChapterVerse({77, 1, 999});
        QCOMPARE(parts(form).r()->caretOffset(), 0);
        QCOMPARE(parts(form).history().newest(), 0);
    }
};

LEXARO_WIDGET_TEST_MAIN(GotoFormTest)
#include "goto_form_test.moc"

// Zoom that keeps the place, and the keys that walk the history, step chapters and read full-screen.

#include <QLabel>
#include <QtTest>
#include <functional>

#include "reader/main_form.h"
#include "reader/text_zoom.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/shown_form.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::reader::test::shownAt;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

// Types text as a keyboard would, letter by letter; QTest::keyClicks knows ASCII only.
void type(QWidget* widget, const QString& text) {
    // Key_unknown names no key: the letter travels in the event's text, with one press and release
    // for each.
    for (const QChar letter : text) QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter), {});
}

// One notch is 120 units of angle delta, so 2 sends 240, and a negative count turns the wheel
// back. The event goes straight to the viewport with Ctrl set, and sendEvent() returns only after
// it has been handled, so the caller can check the result at once.
void ctrlWheel(QWidget* viewport, int notches) {
    const QPoint centre = viewport->rect().center();
    QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, QPoint(0, notches * 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

}  // namespace

// Each test opens a window of its own with shownAt() and works it mostly through keys, clicks and
// wheel turns, with a few direct calls to the navigator and the view. Results are read from the
// caret, the top line, the font, the history and the status bar's panels, where 0 shows the book,
// 1 the chapter and 2 the verse.
class ReadingComfortTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    void zoomFollowsTheWheelAndTheKeysAndKeepsThePlace() {
        // Three past the line's start: a zoom that put the caret back at the beginning of the line
        // would be caught by the caret check.
        const Offset verse = Scripture::bible().line(12000).start + 3;
        auto form = shownAt(verse);
        auto* view = parts(*form).r();
        const int top = view->topLine();
        const QStringList panels = {parts(*form).SB()->panelText(0), parts(*form).SB()->panelText(2)};

        ctrlWheel(view->viewport(), 2);
        QCOMPARE(parts(*form).FontSize()->currentText(), QString("11"));
        QCOMPARE(view->font().pointSize(), 11);
        QCOMPARE(view->topLine(), top);
        QCOMPARE(view->caretOffset(), verse);
        QCOMPARE(QStringList({parts(*form).SB()->panelText(0), parts(*form).SB()->panelText(2)}), panels);

        // 11 goes down to 10; then Ctrl with the equals key and Ctrl with plus both enlarge,
        // giving 12. Both are tried because plus shares the equals key on many keyboards and needs
        // Shift there.
        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(view->font().pointSize(), 10);
        QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view->font().pointSize(), 12);
        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);  // back to the stored size
        QCOMPARE(view->font().pointSize(), 9);
        QCOMPARE(parts(*form).FontSize()->currentText(), QString("9"));
        QCOMPARE(view->topLine(), top);

        // Eighty steps from 9 points would reach 89, so the size has to stop at kLargest. The way
        // back reaches kSmallest only while the two limits lie at most 80 points apart; raise the
        // count if that range grows.
        for (int i = 0; i < 80; ++i) ctrlWheel(view->viewport(), 1);
        QCOMPARE(view->font().pointSize(), lexaro::reader::TextZoom::kLargest);
        for (int i = 0; i < 80; ++i) ctrlWheel(view->viewport(), -1);
        QCOMPARE(view->font().pointSize(), lexaro::reader::TextZoom::kSmallest);
        QCOMPARE(view->caretOffset(), verse);
    }

    // A larger text pushes the lines under the top down: the caret's line stays on the screen,
    // here a verse the reader pressed at the view's foot after going to Ин. 3:1.
    void zoomKeepsTheCaretsLineInView() {
        auto form = shownAt(0);
        auto* view = parts(*form).r();
        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        type(parts(*form).referenceBox(), QStringLiteral("Ин 3:1"));
        QTest::keyClick(parts(*form).referenceBox(), Qt::Key_Return);
        // One line height above the viewport's bottom edge, so the click lands at the end of the
        // visible text, where larger letters would push the caret off the screen.
        const QPoint foot(view->viewport()->width() / 2, view->viewport()->height() - view->fontMetrics().height());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, foot);
        const Offset caret = view->caretOffset();
        // In order: two single steps up, two notches up, one step down, then back to the stored
        // size. The enlarging comes first, while the caret is still at the foot.
        const std::function<void()> zooms[] = {
            [view] { QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier); },
            [view] { QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier); },
            [view] { ctrlWheel(view->viewport(), 2); },
            [view] { QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier); },
            [view] { QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier); },
        };
        // The second round starts from the stored size again, but with the view scrolled as the
        // first round left it.
        for (int round = 0; round < 2; ++round)
            for (const auto& zoom : zooms) {
                zoom();
                QCOMPARE(view->caretOffset(), caret);
                // The caret's rectangle holds the pixel of leading under its line.
                QVERIFY2(view->viewport()->rect().adjusted(0, 0, 0, 1).contains(view->cursorRect()),
                         qPrintable(QStringLiteral("size %1: caret at %2, view %3 high")
                                        .arg(view->font().pointSize())
                                        .arg(view->cursorRect().top())
                                        .arg(view->viewport()->height())));
            }
    }

    void theReferenceBoxGoesWhereReadersTypeWithOneHistoryEntry() {
        auto form = shownAt(0);
        auto* box = parts(*form).referenceBox();
        auto* view = parts(*form).r();
        const Scripture& bible = Scripture::bible();
        // A row gives the typed text and the place it must lead to. Case, blanks and points are
        // free ("ин3:16", "Ин. 3 16"); a missing verse means 1, so "1Кор13" is 64, 13, 1; a range
        // puts the caret at its first verse, so "13:4-7" gives 4. "BY" is "Ин" typed with the
        // Latin layout on. The place must exist, because the loop uses offsetsOf() unchecked.
        const struct {
            const char* typed;
            int book, chapter, verse;
        } cases[] = {
            {"Ин 3:16", 54, 3, 16},
            {"ин3:16", 54, 3, 16},
            {"Ин. 3 16", 54, 3, 16},
            {"Иоанн 3:16", 54, 3, 16},
            {"Евангелие от Иоанна 3:16", 54, 3, 16},
            {"1 Кор 13:4-7", 64, 13, 4},
            {"1Кор13", 64, 13, 1},
            {"Пс 50", 22, 50, 1},
            {"Откр. 22:21", 77, 22, 21},
            {"Сир 1", 27, 1, 1},
            {"Пс 151:1", 22, 151, 1},
            {"BY 3:16", 54, 3, 16},
            // The common names and abbreviations.
            {"Мт 5:3", 51, 5, 3},
            {"Екклесиаст 1:2", 24, 1, 2},
            {"Экклесиаст 1:2", 24, 1, 2},
            {"Проповедник 1:2", 24, 1, 2},
            {"Судьи 1:1", 7, 1, 1},
            {"Песня песней 2:1", 25, 2, 1},
            {"Сирах 1:1", 27, 1, 1},
            {"Деяния апостолов 2:1", 55, 2, 1},
            {"От Матфея 5:3", 51, 5, 3},
            {"Первое Коринфянам 13:4", 64, 13, 4},
            {"1-е Кор 13:4", 64, 13, 4},
            {"2-е Солунянам 3:1", 71, 3, 1},
            {"Иисус Навин 1:1", 6, 1, 1},
            // A book of one chapter: the number is the verse.
            {"Иуды 3", 62, 1, 3},
            {"Филимону 4", 75, 1, 4},
            {"3 Ин 4", 61, 1, 4},
            // A list: its first range.
            {"Мф 5:3,5", 51, 5, 3},
            {"Мф 5:3-12; 6:9", 51, 5, 3},
        };
        for (const auto& c : cases) {
            // Focus goes back to the text first, so the check below shows that Ctrl+L itself
            // reached the box.
            view->setFocus();
            QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
            QVERIFY(box->hasFocus());
            const auto newest = parts(*form).history().newest();
            type(box, QString::fromUtf8(c.typed));
            QTest::keyClick(box, Qt::Key_Return);
            QCOMPARE(view->caretOffset(), bible.offsetsOf({c.book, c.chapter, c.verse})->caret);
            // The newest index runs round a ring of 256, so after 255 comes 0. A rise of one means
            // one new entry, even for rows that lead to the place where the reader already is,
            // such as the repeated John 3:16.
            QCOMPARE(static_cast<int>(parts(*form).history().newest()), (newest + 1) % 256);
            QVERIFY2(!box->message()->isVisible(), c.typed);
        }
        // A range selects its verses: 1 Cor 13:4-7 ends with "все покрывает … все переносит".
        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        type(box, QStringLiteral("1 Кор 13:4-7"));
        QTest::keyClick(box, Qt::Key_Return);
        const QString selected = view->textCursor().selectedText();
        QVERIFY2(selected.startsWith(QStringLiteral("Любовь долготерпит")), qPrintable(selected.left(40)));
        QVERIFY2(selected.endsWith(QStringLiteral("все переносит.")), qPrintable(selected.right(40)));
        QCOMPARE(parts(*form).SB()->panelText(2).trimmed(), QStringLiteral("Ст.4"));
        // A list selects its first range: Matthew 5:3-12, "Блаженны нищие духом" to "… прежде вас".
        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        type(box, QStringLiteral("Мф 5:3-12; 6:9"));
        QTest::keyClick(box, Qt::Key_Return);
        const QString beatitudes = view->textCursor().selectedText();
        QVERIFY2(beatitudes.startsWith(QStringLiteral("Блаженны нищие духом")), qPrintable(beatitudes.left(40)));
        QVERIFY2(beatitudes.endsWith(QStringLiteral("прежде вас.")), qPrintable(beatitudes.right(40)));

        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        // A book name alone is enough. The text stood at Matthew, so the panel can show Genesis
        // only if the jump was made.
        type(box, QStringLiteral("Быт"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(parts(*form).SB()->panelText(0).trimmed(), QStringLiteral("Быт."));
    }

    // Once the reader has moved on, the box holds no old reference: it shows its example again.
    void theReferenceBoxEmptiesWhenTheReaderMovesOn() {
        auto form = shownAt(0);
        auto* box = parts(*form).referenceBox();
        auto* view = parts(*form).r();
        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        type(box, QStringLiteral("Ин 3:16"));
        QTest::keyClick(box, Qt::Key_Return);
        QVERIFY(view->hasFocus());
        QCOMPARE(box->text(), QString());

        QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier);
        // No Return follows here: the typed reference is given up by clicking into the text, and
        // the box must empty just as it does after a jump.
        type(box, QStringLiteral("Мф 5"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
        QVERIFY(view->hasFocus());
        QCOMPARE(box->text(), QString());
        QVERIFY(!box->placeholderText().isEmpty());
    }

    void aReferenceThatLeadsNowhereIsNamedUnderTheBoxAndNothingMoves() {
        auto form = shownAt(0);
        auto* box = parts(*form).referenceBox();
        auto* view = parts(*form).r();
        const Offset verse = Scripture::bible().offsetsOf({54, 3, 16})->caret;
        // The caret is put at John 3:16 and the history read only afterwards, so both describe the
        // state that each failing entry must leave as it was.
        parts(*form).navigator()->goToPlace(verse, verse);
        const auto newest = parts(*form).history().newest();
        // An empty message means that some message must show but its wording is not checked. "Иуды
        // 30" reads 30 as a verse because the book has one chapter. In "Мф 5:3; 6:99" the first
        // part is good, yet the bad second part stops the whole jump.
        const struct {
            QString typed, message;
        } cases[] = {
            {QStringLiteral("Хлеб 3:16"), QStringLiteral("Нет книги с названием «Хлеб».")},
            {QStringLiteral("Ин 22:1"), QStringLiteral("В книге Ин. нет главы 22.")},
            {QStringLiteral("Ин 3:99"), QStringLiteral("В главе 3 книги Ин. нет стиха 99.")},
            {QStringLiteral("Ин 3:18-16"), QStringLiteral("Конец отрывка стоит раньше его начала.")},
            {QStringLiteral("Е 1:1"), QStringLiteral("С «Е» начинаются названия нескольких книг: уточните название.")},
            {QStringLiteral("Солунянам 5:17"),
             QStringLiteral("«Солунянам» подходит к нескольким книгам (1 Фес., 2 Фес.): уточните название.")},
            {QStringLiteral("Иуды 30"), QStringLiteral("В главе 1 книги Иуд. нет стиха 30.")},
            {QStringLiteral("Мф 5:3; 6:99"), QStringLiteral("В главе 6 книги Мф. нет стиха 99.")},
            {QStringLiteral("Мф 5:3,"), {}},
            {QStringLiteral("Пс 152"), QStringLiteral("В книге Пс. нет главы 152.")},
            {QStringLiteral("3:16"), {}},
            {QStringLiteral("Ин 3:"), {}},
            {QStringLiteral("Ин. 3:16-18-20"), {}},
            {QStringLiteral("Ин 3:16:17"), {}},
            // 240 bytes, but 120 letters: within the 200 characters the box takes.
            {QString(120, QChar(u'ж')), "Нет книги с названием «" + QString(120, QChar(u'ж')) + "»."},
        };
        for (const auto& c : cases) {
            // Anything the previous case left in the box must give way to the new text, or the
            // message would name the wrong book; the loop relies on takeFocus() for that.
            box->takeFocus();
            type(box, c.typed);
            QTest::keyClick(box, Qt::Key_Return);
            QVERIFY2(box->message()->isVisible(), qPrintable(c.typed));
            if (!c.message.isEmpty()) QCOMPARE(box->message()->text(), c.message);
            QCOMPARE(view->caretOffset(), verse);
            QCOMPARE(parts(*form).history().newest(), newest);
            QTest::keyClick(box, Qt::Key_Backspace);  // typing on hides the message
            QVERIFY(!box->message()->isVisible());
        }
    }

    void everyJumpShadesTheVerseItReachesUntilTheCaretMoves() {
        auto form = shownAt(0);
        auto* view = parts(*form).r();
        auto* navigator = parts(*form).navigator();
        const Scripture& bible = Scripture::bible();
        auto caretLine = [view, &bible] { return bible.lineOf(view->caretOffset()); };
        QCOMPARE(view->landingLine(), -1);

        // The order counts: undo needs the jumps before it in the history, and redo needs the
        // undo. The entries reach their verses by different ways: reference box, chapter and
        // verse, history, bookmark and found hit.
        const std::function<void()> jumps[] = {
            [&] {
                parts(*form).referenceBox()->setText(QStringLiteral("Ин 3:16"));
                emit parts(*form).referenceBox()->returnPressed();
            },
            [&] {
                navigator->GoToChapterVerse({40, 5, 3});
            },
            [&] { navigator->UndoClick(); },
            [&] { navigator->RedoClick(); },
            [&] {
                const Offset verse = bible.offsetsOf({1, 2, 7})->caret;
                navigator->goToBookmark(verse, verse);
            },
            [&] { navigator->showFoundHit(static_cast<int>(bible.line(20000).start), 2); },
        };
        for (const auto& jump : jumps) {
            jump();
            QVERIFY(view->landingLine() >= 0);
            QCOMPARE(view->landingLine(), caretLine());
            // The step down has to clear the shade, which also makes sure that the next jump
            // cannot pass on a shade left over from this one.
            QTest::keyClick(view, Qt::Key_Down);
            QCOMPARE(view->landingLine(), -1);
        }
        // A size change keeps the caret, and so the shade.
        parts(*form).referenceBox()->setText(QStringLiteral("Пс 22:1"));
        emit parts(*form).referenceBox()->returnPressed();
        view->setPointSize(14);
        QCOMPARE(view->landingLine(), caretLine());
    }

    void keysWalkTheHistoryAndStepChapters() {
        auto form = shownAt(0);
        auto* view = parts(*form).r();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);  // the next chapter: Genesis 2
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.2"));
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.3"));
        QTest::keyClick(view, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.2"));
        // Alt+Left goes back one jump, not one chapter: the chapters visited are 1, 2, 3, 2, so
        // the place before the last is 3. A chapter step must therefore be a history entry of its
        // own.
        QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);  // back through the jumps
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.3"));
        QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.2"));
        // The mouse's back button must do the same as Alt+Left: Alt+Right has returned to chapter
        // 2, so going back gives 3 again.
        QTest::mouseClick(view->viewport(), Qt::BackButton, {}, view->viewport()->rect().center());
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.3"));
    }

    // The tool bar's buttons take no focus; those without a key of their own elsewhere get one.
    void theParallelPassagesHaveAKey() {
        auto form = shownAt(0);
        auto* view = parts(*form).r();
        view->setFocus();
        QVERIFY(!parts(*form).Prl()->isOn());
        QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(parts(*form).Prl()->isOn());
        QTest::keyClick(view, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(!parts(*form).Prl()->isOn());
    }

    void f11ShowsTheTextAloneAndEscBringsTheWindowBack() {
        auto form = shownAt(0);
        auto* view = parts(*form).r();
        // The bar is seen before F11, so its absence afterwards is the key's doing.
        QVERIFY(parts(*form).ToolBar1()->isVisible());
        QTest::keyClick(view, Qt::Key_F11);
        QVERIFY(form->isFullScreen());
        QVERIFY(!parts(*form).ToolBar1()->isVisible());
        QVERIFY(!parts(*form).T()->isVisible());
        QVERIFY(!parts(*form).SB()->isVisible());
        QVERIFY(view->isVisible());
        // Esc must work when it is sent to the text, the part that is still visible.
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!form->isFullScreen());
        QVERIFY(parts(*form).ToolBar1()->isVisible());
        QVERIFY(parts(*form).T()->isVisible());
        QVERIFY(parts(*form).SB()->isVisible());
    }
};

LEXARO_WIDGET_TEST_MAIN(ReadingComfortTest)
#include "reading_comfort_test.moc"

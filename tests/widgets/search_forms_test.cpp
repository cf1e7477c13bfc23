// The find dialog, the found-word list, the captioned edit box and the confirmation dialog.

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <QtTest>

#include "commentary/tolkov_form.h"
#include "goto/goto_form.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "reader/status_panels.h"
#include "reader/text_view.h"
#include "readings/readings_form.h"
#include "search/confirm_form.h"
#include "search/find_form.h"
#include "search/gb_edit.h"
#include "search/list_form.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "text/scripture.h"
#include "ui/message_box.h"
#include "ui/window_places.h"
#include "widget_test_main.h"

using lexaro::reader::ReaderWindows;
using lexaro::reader::test::parts;

namespace {

// Reads the first three status bar panels as one list, so a test can compare book, chapter and
// verse together. The comparison is exact, including the trailing spaces in "Гл.1  ".
QStringList panels(const lexaro::reader::MainForm& form) {
    return {parts(form).SB()->panelText(0), parts(form).SB()->panelText(1), parts(form).SB()->panelText(2)};
}

// Runs a search through the dialog's own button, so the click handler is tested as well. The
// dialog has to be on the screen before the call; the callers open it with showDialog first. The
// text is set in one step, without key events.
void search(lexaro::search::FindForm& dialog, const QString& text) {
    dialog.E()->setText(text);
    QTest::mouseClick(dialog.B1(), Qt::LeftButton);
}

// Chooses a line with a real click on the list's viewport, which is where an item view receives
// its mouse events. The row has to exist, since an invalid index has no rectangle to click.
void chooseLine(lexaro::search::ListForm& list, int row) {
    const QModelIndex index = list.LB()->model()->index(row, 0);
    // visualRect gives viewport coordinates, so a row that is scrolled out of sight would put the
    // click outside the viewport. Scrolling has to come before the rectangle is asked for.
    list.LB()->scrollTo(index);
    QTest::mouseClick(list.LB()->viewport(), Qt::LeftButton, {}, list.LB()->visualRect(index).center());
}

// The found-word marks in the main view (not the landing shade across the hit's line): their
// ranges in view positions and whether they look marked.
struct Mark {
    // The end lies one past the last marked character, so end - start is the length: 8 for "в
    // начале".
    int start, end;
    bool underlinedRed;
};

QList<Mark> marks(const lexaro::reader::MainForm& form) {
    QList<Mark> found;
    for (const auto& selection : parts(form).r()->extraSelections())
        if (!selection.format.boolProperty(QTextFormat::FullWidthSelection))
            found.append(
                {selection.cursor.selectionStart(), selection.cursor.selectionEnd(),
                 selection.format.fontUnderline() && selection.format.foreground().color() == QColor(255, 0, 0)});
    return found;
}

// Whether a control is large enough for a text in its own font: the text's advance plus the
// room its frame, indicator or arrow takes, and the text's height.
bool holds(const QWidget* control, const QString& text, int padding = 8) {
    // The metrics come from the control's own font, so the check follows whatever font the
    // platform supplies. A text 50 pixels wide with a padding of 8 needs a control at least 58
    // wide.
    const QFontMetrics metrics(control->font());
    return control->width() >= metrics.horizontalAdvance(text) + padding && control->height() >= metrics.height();
}

// Whether a control lies wholly inside the client area of its window.
bool insideWindow(const QWidget* control) {
    // A control's own position is relative to its parent, which may be a nested panel, so it is
    // mapped to the window before the comparison. An area that touches the window's edge still
    // counts as inside.
    const QRect area(control->mapTo(control->window(), QPoint(0, 0)), control->size());
    return control->window()->rect().contains(area);
}

// Builds the failure text for QVERIFY2: name, expected text, size and place. The place is relative
// to the control's parent, not to the window.
QString why(const QWidget* control, const QString& text) {
    return QStringLiteral("%1 \"%2\": %3×%4 at %5,%6")
        .arg(control->objectName(), text)
        .arg(control->width())
        .arg(control->height())
        .arg(control->x())
        .arg(control->y());
}

}  // namespace

// Qt Test runs each private slot as a test, with init before it and cleanup after it. Each test
// builds its own windows, so dialog state does not carry over; what the tests share is the working
// directory and the list of messages. A failed check returns from its test at once, so later
// checks in that test do not run.
class SearchFormsTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;  // no stray Settings.dat or BibleBookmarks.dat

private slots:
    // Collects the program's messages as text, so that a test can compare them or require that
    // there were none. Clearing the list first keeps one test's messages out of the next.
    void init() {
        messages.clear();
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    // The sink captures this object, so it is taken out after each test. Qt Test calls cleanup
    // even when a check has ended the test early.
    void cleanup() { lexaro::ui::setMessageSink({}); }

    void theDialogOpensEmptyAndItsRangePanelToggles() {
        ReaderWindows windows;
        auto& dialog = windows.findForm();
        windows.mainForm().show();
        // A non-zero value is set first, so the later comparison with 0 proves that opening the
        // dialog resets it.
        windows.mainForm().setClickOffset(500);
        // Opens the dialog through the main window's action instead of showDialog, which also
        // tests the connection between the two.
        parts(windows.mainForm()).action("ToolButton1")->trigger();
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.windowTitle(), QString("Поиск"));
        QCOMPARE(dialog.B1()->text(), QString("Найти"));
        QCOMPARE(dialog.E()->title(), QString("Искать текст"));
        QCOMPARE(windows.mainForm().ClickOffset(), 0);
        QVERIFY(!dialog.CB1()->isChecked());
        QVERIFY(dialog.CB1()->isEnabled());
        // With 77 entries the indexes run from 0 to 76, so the next check reads the last book. A
        // current index of -1 means that nothing is chosen yet.
        QCOMPARE(dialog.Ot_()->count(), 77);
        QCOMPARE(dialog.Do_()->itemText(76), QString("Откр."));
        QCOMPARE(dialog.Ot_()->currentIndex(), -1);
        // frameGeometry includes the title bar and borders, so 110 is the height of the whole
        // window, not of its client area.
        QCOMPARE(dialog.frameGeometry().height(), 110);
        QVERIFY(!dialog.P2()->isVisible());

        QTest::mouseClick(dialog.B3(), Qt::LeftButton);
        QCOMPARE(dialog.B3()->text(), QString("<<"));
        // The range panel adds at least its designed 38 pixels, and as much as its lists need.
        QVERIFY(dialog.P2()->height() >= 38);
        // The window has to grow by exactly the panel's height: a panel of 38 pixels gives 148.
        // The second click has to bring it back to 110.
        QCOMPARE(dialog.frameGeometry().height(), 110 + dialog.P2()->height());
        QVERIFY(dialog.P2()->isVisible());
        QTest::mouseClick(dialog.B3(), Qt::LeftButton);
        QCOMPARE(dialog.B3()->text(), QString(">>"));
        QCOMPARE(dialog.frameGeometry().height(), 110);

        QTest::mouseClick(dialog.B2(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }

    void everyControlOfTheFindDialogHoldsItsText() {
        ReaderWindows windows;
        auto& dialog = windows.findForm();
        windows.mainForm().show();
        dialog.showDialog();
        QTest::mouseClick(dialog.B3(), Qt::LeftButton);  // the range panel shown
        // A check box draws its indicator and a gap before its label, so the label's width alone
        // is not enough. Both sizes come from the style because they differ between platforms.
        const int indicator = dialog.style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                              dialog.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
        struct Case {
            const QWidget* control;
            QString text;
            int padding;
        };
        const auto* frame = dialog.findChild<QGroupBox*>("GB");
        auto* from = dialog.findChild<QLabel*>("OtLabel");
        auto* to = dialog.findChild<QLabel*>("DoLabel");
        QVERIFY(from && to);
        QCOMPARE(from->text(), QString("От"));
        QCOMPARE(to->text(), QString("До"));
        QString book;  // the widest of the range lists' books
        const QFontMetrics listMetrics(dialog.Ot_()->font());
        // The search starts from an empty string, which has no width, so the first book with a
        // name replaces it. The book found here is then used to check both range lists.
        for (int i = 0; i < dialog.Ot_()->count(); ++i)
            if (listMetrics.horizontalAdvance(dialog.Ot_()->itemText(i)) > listMetrics.horizontalAdvance(book))
                book = dialog.Ot_()->itemText(i);
        // B1 and B3 appear twice because their captions change while the program runs. Each has to
        // be wide enough for either caption, including the one it does not show at the moment.
        for (const Case& each :
             {Case{dialog.B1(), "Найти", 8}, Case{dialog.B1(), "Найти далее", 8}, Case{dialog.B2(), "Отмена", 8},
              Case{dialog.CB1(), "С учётом регистра", indicator}, Case{dialog.B3(), ">>", 8},
              Case{dialog.B3(), "<<", 8}, Case{dialog.E(), "Искать текст", 16}, Case{frame, "Интервал поиска", 16},
              Case{dialog.Ot_(), book, 24}, Case{dialog.Do_(), book, 24}, Case{from, "От", 0}, Case{to, "До", 0}}) {
            QVERIFY2(holds(each.control, each.text, each.padding), qPrintable(why(each.control, each.text)));
            // E sits a pixel above the window's top, as designed: the top of its caption's line is blank.
            const QWidget* control = each.control;
            QVERIFY2(control->isVisible() && (control == dialog.E() || insideWindow(control)),
                     qPrintable(why(control, each.text)));
        }
        // The range lists sit under the frame's caption, inside the frame, beside their labels.
        const int caption = QFontMetrics(frame->font()).height();
        // Positions here are relative to the lists' parent, so the comparison with the caption's
        // height and the frame's height takes the frame as that parent.
        for (const QWidget* list : {static_cast<QWidget*>(dialog.Ot_()), static_cast<QWidget*>(dialog.Do_())}) {
            QVERIFY2(list->y() >= caption && list->geometry().bottom() < frame->height(), qPrintable(why(list, "")));
        }
        // Checks the order from left to right: label, list, label, list. The comparisons are
        // strict, so neighbours may not share even one column of pixels.
        QVERIFY(from->geometry().right() < dialog.Ot_()->x() && dialog.Ot_()->geometry().right() < to->x());
        QVERIFY(to->geometry().right() < dialog.Do_()->x());
        // The controls of the upper panel lie side by side, none on another.
        const QList<QWidget*> upper{dialog.E(), dialog.B1(), dialog.B2(), dialog.CB1(), dialog.B3()};
        // Starting k at i + 1 compares each pair once and never a control with itself: five
        // controls make ten pairs. The geometries are comparable only while the controls share one
        // parent.
        for (int i = 0; i < upper.size(); ++i)
            for (int k = i + 1; k < upper.size(); ++k)
                QVERIFY2(!upper[i]->geometry().intersects(upper[k]->geometry()),
                         qPrintable(upper[i]->objectName() + " / " + upper[k]->objectName()));
        QVERIFY(dialog.P2()->y() >= dialog.CB1()->geometry().bottom());
    }

    void theConfirmationHoldsItsQuestionAndButtons() {
        lexaro::search::ConfirmFrm confirm;
        const QString text = "Авраам родил Исаака; Исаак родил Иакова; Иаков родил Иуду";
        confirm.ShowConf(text);
        for (const QPushButton* button : {confirm.Button1(), confirm.Button2()}) {
            QVERIFY2(holds(button, button->text()), qPrintable(why(button, button->text())));
            QVERIFY(insideWindow(button));
        }
        const QStringList lines = confirm.Question()->text().split('\n');
        // value(1) gives an empty string when there is no second line, so a missing line fails the
        // comparison instead of stopping the program.
        QCOMPARE(lines.value(1), QString("Продолжить поиск?"));  // a question, as the caption promises
        for (const QString& line : lines)
            QVERIFY2(holds(confirm.Question(), line, 0), qPrintable(why(confirm.Question(), line)));
        QVERIFY(confirm.Question()->height() >= 2 * confirm.Question()->fontMetrics().height());
        QVERIFY(insideWindow(confirm.Question()));
        // The caption is not cut short by the title bar's buttons.
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        // Leaves 120 pixels for the title bar's buttons beside the caption, measured in the
        // system's title font. A caption 130 pixels wide needs a window of at least 250.
        QVERIFY(confirm.width() >= title.horizontalAdvance(confirm.windowTitle()) + 120);
    }

    void choosingLinesMarksOneHitAtATime() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        auto& list = windows.listForm();
        form.show();
        windows.findForm().showDialog();
        QCOMPARE(list.windowTitle(), QString("Список найденных слов"));
        search(windows.findForm(), "в начале");
        QVERIFY(list.isVisible());
        QCOMPARE(list.lineCount(), 21);
        QCOMPARE(list.windowTitle(), QString("21 совпадений"));
        QCOMPARE(list.height(), 348);
        QCOMPARE(list.LB()->width(), list.width() - 6);
        // The length counts characters, including the space: "в начале" has 8. Choosing a line
        // later marks this many characters.
        QCOMPARE(windows.findForm().FoundLen(), 8);
        QCOMPARE(list.LB()->model()->index(0, 0).data().toString(), QString("Быт. 1   :1"));
        QCOMPARE(parts(form).history().newest(), 0);  // a search itself records nothing

        chooseLine(list, 0);
        const auto& bible = lexaro::text::Scripture::bible();
        // The hit starts three characters into its line, so this also catches a mark that begins
        // at the start of the line instead of at the found words.
        const int firstHit = bible.line(2).start + 3;
        QCOMPARE(parts(form).navigator()->MarkPos(), firstHit);
        QCOMPARE(parts(form).navigator()->MarkLen(), 8);
        QCOMPARE(parts(form).r()->textCursor().selectedText().size(), 8);
        QCOMPARE(marks(form).size(), 1);
        QVERIFY(marks(form)[0].underlinedRed);
        QCOMPARE(marks(form)[0].end - marks(form)[0].start, 8);
        QCOMPARE(panels(form), (QStringList{"Быт.", "Гл.1  ", "Ст.1"}));
        // The history stood at 0 after the search, and choosing a line adds the first entry in
        // slot 1. That entry holds the offset of the hit itself, not of its line.
        QCOMPARE(parts(form).history().newest(), 1);
        QCOMPARE(parts(form).history().slot(1), firstHit);

        // Moving the selection by keyboard has to do everything a click does: move the single
        // mark, put the caret just after the hit's 8 characters, add a second history entry and
        // update the panels.
        QTest::keyClick(list.LB(), Qt::Key_Down);  // the next hit, exactly as a click
        QVERIFY(parts(form).navigator()->MarkPos() != firstHit);
        QCOMPARE(marks(form).size(), 1);
        QCOMPARE(parts(form).r()->caretOffset(), parts(form).navigator()->MarkPos() + 8);
        QCOMPARE(parts(form).history().newest(), 2);
        QCOMPARE(panels(form)[0], QString("Суд."));
    }

    // The hit list and the other secondary windows stay above the main window as its own windows,
    // and the window manager stacks a dialog that the reader opens later, or another program's
    // window, over them: none asks to stay above everything.
    void theSecondaryWindowsStayAboveTheMainWindowOnly() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        windows.findForm().showDialog();
        search(windows.findForm(), "в начале");
        windows.gotoForm().showDialog();
        windows.confirmForm().ShowConf("Авраам");
        windows.readingsForm().showDialog();
        // The mask removes the hint flags and leaves the window's type, so added hints do not
        // disturb the comparison.
        QCOMPARE(windows.listForm().windowFlags() & Qt::WindowType_Mask, Qt::Tool);
        // The element type is spelled out because the pointers have different form types, from
        // which the compiler could not deduce a common one.
        for (QWidget* window :
             std::initializer_list<QWidget*>{&windows.listForm(), &windows.findForm(), &windows.gotoForm(),
                                             &windows.confirmForm(), &windows.tolkovForm(), &windows.readingsForm()}) {
            // A widget has no windowHandle until its native window exists, and tolkovForm has not
            // been opened above. Showing each window first makes the transient parent below
            // available.
            window->show();
            QVERIFY2(!(window->windowFlags() & Qt::WindowStaysOnTopHint), qPrintable(window->objectName()));
            QCOMPARE(window->windowHandle()->transientParent(), form.windowHandle());
        }
    }

    // On a small screen the list keeps its own width where a caption's width would leave it no
    // place beside the dialog; on a larger one it also shows its caption whole.
    void theHitListCoversNeitherTheStatusBarNorTheFindDialog_data() {
        // The column's name has to match the variable in QFETCH, which looks the value up by that
        // name. The test runs once for each row added here.
        QTest::addColumn<QRect>("window");
        QTest::newRow("maximised on the test's screen") << QGuiApplication::primaryScreen()->availableGeometry();
        QTest::newRow("maximised at 1280x800") << QRect(0, 0, 1280, 800);
    }
    void theHitListCoversNeitherTheStatusBarNorTheFindDialog() {
        QFETCH(QRect, window);
        ReaderWindows windows;
        auto& form = windows.mainForm();
        auto& dialog = windows.findForm();
        auto& list = windows.listForm();
        form.show();
        // The size is set before the dialog opens and before the rectangles below are measured.
        // They are measured once, so the main window must not move or change size after that.
        form.setGeometry(window);
        dialog.showDialog();
        const auto* text = parts(form).r();
        // The list, the dialog and the status bar belong to different windows, so their places are
        // compared in screen coordinates.
        const QRect textView(text->mapToGlobal(QPoint(0, 0)), text->size());
        const QRect statusBar(parts(form).SB()->mapToGlobal(QPoint(0, 0)), parts(form).SB()->size());
        // The dialog where it first appears, then moved to where the list would go.
        for (const bool moved : {false, true}) {
            // Hiding the list makes the next search show it again, so the second pass tests a
            // placement made after the dialog has moved.
            list.hide();
            // Puts the dialog in the lower left corner of the text, 40 pixels above its bottom. If
            // the text ends at 700 and the dialog is 110 high, its top goes to 550.
            if (moved) dialog.move(textView.left(), textView.bottom() - dialog.height() - 40);
            search(dialog, "в начале");
            QVERIFY(list.isVisible());
            const QRect frame = lexaro::ui::frameOf(&list);
            QVERIFY2(!frame.intersects(statusBar), moved ? "moved" : "first place");
            QVERIFY2(!frame.intersects(lexaro::ui::frameOf(&dialog)), moved ? "moved" : "first place");
            QVERIFY(textView.contains(frame));
            // The width is a minimum: where there is room, the caption reads whole beside the
            // title bar's buttons.
            if (window.width() >= 1280) QVERIFY(list.width() >= lexaro::ui::captionWidth(list.windowTitle()));
        }
        QCOMPARE(list.parentWidget(), &form);  // still the main window's tool window
        QCOMPARE(list.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    }

    void aRefusedSearchStillSetsTheLengthOfAChosenHit() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        windows.findForm().showDialog();
        search(windows.findForm(), "в начале");
        // None of these texts replaces the earlier result: the list keeps its 21 lines after each
        // one.
        for (const QString refused : {"а", "Гл.", " пс ", "1 Цар"}) {
            search(windows.findForm(), refused);
            QCOMPARE(windows.listForm().lineCount(), 21);
        }
        // This search is refused too, yet it changes the length from 8 to 1. The line chosen next
        // comes from the old list but is marked with the new length, so just one character is
        // selected.
        search(windows.findForm(), "а");
        QCOMPARE(windows.findForm().FoundLen(), 1);
        chooseLine(windows.listForm(), 2);
        QCOMPARE(parts(form).navigator()->MarkLen(), 1);
        QCOMPARE(parts(form).r()->textCursor().selectedText().size(), 1);
        QVERIFY(messages.isEmpty());
    }

    void tooManyHitsSayWhyTheSearchStopped() {
        ReaderWindows windows;
        windows.mainForm().show();
        windows.findForm().showDialog();
        search(windows.findForm(), "ст");
        // The search stops with 32737 lines in the list, and the title gives that number although
        // the text holds more hits. The single message is what tells the reader that the result is
        // incomplete.
        QCOMPARE(windows.listForm().lineCount(), 32737);
        QCOMPARE(windows.listForm().windowTitle(), QString("32737 совпадений"));
        QCOMPARE(messages, QStringList{"Невозможно осуществить поиск до конца, вероятно слишком много совпадений"});
    }

    void aRangeWithTheFirstBookAfterTheLastFindsNothing() {
        ReaderWindows windows;
        windows.mainForm().show();
        auto& dialog = windows.findForm();
        dialog.showDialog();
        // The range starts at index 2 and ends at index 1, so no book lies inside it. The result
        // is an empty list with a count of 0, not a search with the two ends exchanged.
        dialog.Ot_()->setCurrentIndex(2);
        dialog.Do_()->setCurrentIndex(1);
        search(dialog, "и");
        search(dialog, "ил");
        QCOMPARE(windows.listForm().lineCount(), 0);
        QCOMPARE(windows.listForm().windowTitle(), QString("0 совпадений"));
    }

    void theCaptionedEditKeepsItsShape() {
        lexaro::search::GBEdit box;
        QCOMPARE(box.size(), QSize(121, 42));
        QCOMPARE(box.edit()->geometry().topLeft(), QPoint(5, 13));
        QCOMPARE(box.edit()->width(), 111);
        // A width of 50 is raised to the minimum of 70, and the height stays 42 whatever is asked
        // for. The inner edit is 10 pixels narrower than the box: 121 gives 111, 70 gives 60 and
        // 253 gives 243.
        box.resize(50, 60);
        QCOMPARE(box.size(), QSize(70, 42));
        QCOMPARE(box.edit()->width(), 60);
        box.resize(253, 42);
        QCOMPARE(box.edit()->width(), 243);
        box.setText("Авраам");
        QCOMPARE(box.Text(), QString("Авраам"));
    }

    void aKeyPressHandlerCanSwallowOrChangeACharacter() {
        lexaro::search::GBEdit box;
        box.show();
        QObject* sender = nullptr;
        // The handler receives the character by reference, so what it leaves there is what gets
        // typed. A null character types nothing: "axbq" loses its x and has its q replaced, which
        // gives "abQ".
        box.OnKeyPress = [&sender](lexaro::search::GBEdit* from, QChar& key) {
            sender = from;
            if (key == QChar('x')) key = QChar(0);
            if (key == QChar('q')) key = QChar('Q');
        };
        int downs = 0;
        // Counts four key presses for four typed keys, so the key-down handler also runs for the x
        // that the other handler swallows.
        box.OnKeyDown = [&downs](lexaro::search::GBEdit*, int&, Qt::KeyboardModifiers) { ++downs; };
        QTest::keyClicks(box.edit(), "axbq");
        QCOMPARE(box.Text(), QString("abQ"));
        QCOMPARE(sender, &box);
        QCOMPARE(downs, 4);
    }

    void theConfirmationAsksAndItsAnswersHide() {
        ReaderWindows windows;
        auto& confirm = windows.confirmForm();
        auto& dialog = windows.findForm();
        // The find dialog is opened first so that the two answers can be told apart: Button1
        // closes only the question, while Button2 closes the find dialog as well.
        dialog.showDialog();
        confirm.ShowConf("Авраам");
        QVERIFY(confirm.isVisible());
        QCOMPARE(confirm.windowTitle(), QString("Продолжить диалог?"));
        QCOMPARE(confirm.Question()->text(), QString("Текст \"Авраам\" не найден.\nПродолжить поиск?"));
        QTest::mouseClick(confirm.Button1(), Qt::LeftButton);
        QVERIFY(!confirm.isVisible());
        QVERIFY(dialog.isVisible());

        confirm.ShowConf("Исаак");
        confirm.ShowConf("Иаков");  // a second call replaces the question
        QCOMPARE(confirm.Question()->text(), QString("Текст \"Иаков\" не найден.\nПродолжить поиск?"));
        QTest::mouseClick(confirm.Button2(), Qt::LeftButton);
        QVERIFY(!confirm.isVisible());
        QVERIFY(!dialog.isVisible());
    }

    void atTheEndOfACommentaryTheConfirmationOffersTheStart() {
        lexaro::search::ConfirmFrm confirm;
        QStringList goOn;
        int dismissed = 0;
        // The handlers write to local variables of this test. The connections end with confirm,
        // which is local too, so they do not reach into the next test.
        connect(&confirm, &lexaro::search::ConfirmFrm::goOnFromTop, this, [&goOn](const QString& t) { goOn << t; });
        connect(&confirm, &lexaro::search::ConfirmFrm::findDialogDismissed, this, [&dismissed] { ++dismissed; });
        for (QPushButton* answer : {confirm.Button2(), confirm.Button1()}) {
            // An answer hides the window, so the question is asked again before each click. Both
            // buttons are tried, and the counts after the loop show that each one sent only its
            // own signal.
            confirm.askToGoOnFromTop("Иисус");
            QCOMPARE(confirm.Question()->text(), QString("Дальше текст \"Иисус\" не встречается. Искать с начала?"));
            QVERIFY(confirm.rect().contains(confirm.Question()->geometry()));  // the whole question shows
            QTest::mouseClick(answer, Qt::LeftButton);
            QVERIFY(!confirm.isVisible());
        }
        QCOMPARE(goOn, QStringList{"Иисус"});  // "Да" only
        QCOMPARE(dismissed, 1);                // "Нет" only
        // The window was last used to offer a new start, so this checks that ShowConf ends that
        // mode. Button1 now only closes the question, and the count stays at 1.
        confirm.ShowConf("Иаков");             // a plain "not found" offers nothing more
        QTest::mouseClick(confirm.Button1(), Qt::LeftButton);
        QCOMPARE(goOn.size(), 1);
    }

private:
    // Filled by the sink that init installs, in the order in which the messages arrive.
    QStringList messages;
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included below, after the class definition. Without it the test would not link.
LEXARO_WIDGET_TEST_MAIN(SearchFormsTest)
#include "search_forms_test.moc"

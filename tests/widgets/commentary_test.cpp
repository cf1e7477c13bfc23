// The contents tree's maps and texts, the commentary viewer, and the find dialog searching it.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

#include "commentary/module_table.h"
#include "commentary/tolkov_form.h"
#include "reader/contents_tree.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "reader/window_switcher.h"
#include "search/confirm_form.h"
#include "search/find_form.h"
#include "search/gb_edit.h"
#include "search/list_form.h"
#include "tests/support/reader_parts.h"
#include "tests/support/typing.h"
#include "tests/widgets/shown_form.h"
#include "tests/widgets/temporary_current_dir.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "ui/window_places.h"
#include "widget_test_main.h"

using lexaro::commentary::TolkovForm;
using lexaro::reader::MainForm;
using lexaro::reader::ReaderWindows;
using lexaro::reader::test::parts;

using lexaro::reader::test::openFromTree;

namespace {

// Collects the top-level windows of the whole application, not of one reader, so a map left open
// by an earlier test counts too. Only visible ones are taken: a map that was closed drops out of
// the list whether or not its widget still exists.
QList<QWidget*> mapWindows() {
    QList<QWidget*> found;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName().startsWith("MapWindow_") && window->isVisible()) found << window;
    return found;
}

}  // namespace

// Each test builds a Reader of its own, opens entries by their label through openFromTree, and
// then looks at what the viewer, the map windows or the find dialog show. Messages the program
// would put before the reader land in a list instead, so a test can state exactly which ones came.
// Map windows are the exception to this separation: they belong to the application, and tests that
// count them have to allow for earlier ones.
class CommentaryTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;
    // The texts passed to the message sink since the last clear. Tests compare the whole list, so
    // an additional message fails them just as a missing one does.
    QStringList messages;

    // The reader's windows with the modules where the build puts them.
    struct Reader {
        // Has to stay the first member: members are initialised in the order of declaration, and
        // the two references below are taken from this object.
        ReaderWindows windows;
        MainForm& form = windows.mainForm();
        TolkovForm& viewer = windows.tolkovForm();
        // A test can pass another folder to see what happens when modules are absent. The folder
        // is set before the window is shown and before any entry can be opened.
        explicit Reader(const QString& moduleDir = LEXARO_MODULE_DIR) {
            form.setModuleDirectory(moduleDir.toStdString());
            form.show();
        }
    };

private slots:
    void init() {
        // QtTest runs this before each test function, so messages of one test can't be counted in
        // the next.
        messages.clear();
        // The lambda holds a pointer to this test object, which is why cleanup() takes the sink
        // away again after each test.
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    void cleanup() { lexaro::ui::setMessageSink({}); }

    // Checks the state before anything is opened: hidden, with a fixed position and size, and
    // read-only.
    void theViewerIsCreatedHiddenWithItsDesign() {
        Reader reader;
        QVERIFY(!reader.viewer.isVisible());
        QCOMPARE(reader.viewer.geometry(), QRect(117, 111, 664, 415));
        QVERIFY(!(reader.viewer.windowFlags() & Qt::WindowStaysOnTopHint));  // above the main window only
        QVERIFY(reader.viewer.TolR()->isReadOnly());
        // The menu entry is looked up by position, and the find dialog's test triggers it by the
        // same position, so an action inserted before it would break both.
        QCOMPARE(reader.viewer.PopupMenu1()->actions().value(0)->text(), QString("Найти текст"));
    }

    // Goes through the whole table of texts, so an entry added to the table is tested without a
    // change here, apart from the count at the end.
    void everyTextLabelOpensItsTextWithItsCaptionAndNoHistory() {
        Reader reader;
        // Read before the loop and compared once after it: a single history entry from any one of
        // the texts would make the two differ.
        const auto historyBefore = parts(reader.form).history().newest();
        for (const auto& entry : lexaro::commentary::texts()) {
            const QString label = lexaro::ui::toQString(entry.label);
            // Emptied before each opening; otherwise the text of the previous label would satisfy
            // the length check below when this one failed to load.
            reader.viewer.TolR()->clear();
            openFromTree(reader.form, label);
            QVERIFY2(reader.viewer.isVisible(), qPrintable(label));
            QCOMPARE(reader.viewer.windowTitle(), label);
            // The length only tells a real text from an empty or token one. The label is passed as
            // the failure message because the loop gives no other hint which entry failed.
            QVERIFY2(reader.viewer.TolR()->toPlainText().size() > 200, qPrintable(label));
        }
        QCOMPARE(parts(reader.form).history().newest(), historyBefore);
        QVERIFY(messages.isEmpty());
        // Without this count an empty or shortened table would let the loop above pass while
        // checking little or nothing.
        QCOMPARE(lexaro::commentary::texts().size(), std::size_t(32));
    }

    // Compares two places that show the same source line: the tooltip over the tree entry and the
    // label inside the viewer. The tooltip is checked against the expected start, and the label
    // against the tooltip.
    void eachTextSaysItsSourceAndTraditionUnderTheCaptionAndInTheTree() {
        Reader reader;
        struct Case {
            QString label;
            QString source;  // how the line under the caption starts
            // Works in both directions: the notice has to be in the tooltip when this is true and
            // has to be absent when it is false.
            bool protestant;
        } cases[] = {
            {"Толкование на Евангелие от Матфея", "Источник: «Study Notes (Tyndale)»", true},
            {"Толкование на Апокалипсис Сорвина", "Источник: «Biblica Study Notes»", true},
            {"Хронология жизни апостола Павла", "Источник: Текст составлен для этой программы", false},
        };
        auto* tree = parts(reader.form).T();
        for (const Case& c : cases) {
            QTreeWidgetItem* node = nullptr;
            // Ends at the first entry with the label. If there is none, node stays null and the
            // check below stops the test before the pointer is used.
            for (int i = 0; i < tree->nodeCount() && !node; ++i)
                if (tree->node(i)->text(0) == c.label) node = tree->node(i);
            QVERIFY2(node, qPrintable(c.label));
            // An item's rectangle is of use only when the item lies in the visible part of the
            // tree, so it is scrolled there before its centre is taken.
            tree->scrollToItem(node);
            const QPoint at = tree->visualItemRect(node).center();
            // The tooltip event is made by hand, which spares the wait for the hover delay. It
            // carries the point twice, relative to the viewport and in screen coordinates, and has
            // to go to the viewport because that is the widget under the mouse.
            QHelpEvent hover(QEvent::ToolTip, at, tree->viewport()->mapToGlobal(at));
            QApplication::sendEvent(tree->viewport(), &hover);
            // sendEvent returns after the event has been handled, so the tooltip's text can be
            // read at once.
            const QString tip = QToolTip::text();
            QVERIFY2(tip.startsWith(c.label + "\n" + c.source), qPrintable(tip));
            // The notice may stand anywhere in the tooltip, while the caption and the source are
            // tied to its start above.
            QCOMPARE(tip.contains("протестантское издание, не святоотеческое толкование"), c.protestant);

            openFromTree(reader.form, c.label);
            auto* line = reader.viewer.findChild<QLabel*>("TolSource");
            QVERIFY2(line && line->isVisible(), qPrintable(c.label));
            // Cuts off the caption and the line break after it. «Хронология жизни апостола Павла»
            // has 31 characters, so mid(32) begins with the source.
            QCOMPARE(line->text(), tip.mid(c.label.size() + 1));  // the same words in both places
            QVERIFY(!line->accessibleName().isEmpty());
            // Under the caption, above the text.
            QVERIFY(line->mapTo(&reader.viewer, QPoint(0, line->height())).y() <=
                    reader.viewer.TolR()->mapTo(&reader.viewer, QPoint(0, 0)).y());
        }
        // The tooltip belongs to the application, not to this reader, and would otherwise stay
        // behind for the tests that follow.
        QToolTip::hideText();
    }

    // Opens two texts one after the other in the same viewer; the caption and the contents both
    // have to change.
    void aSecondTextReplacesTheFirst() {
        Reader reader;
        openFromTree(reader.form, "Толкование на Евангелие от Матфея");
        const QString matthew = reader.viewer.TolR()->toPlainText();
        openFromTree(reader.form, "Толкование на послание к Римлянам");
        QCOMPARE(reader.viewer.windowTitle(), QString("Толкование на послание к Римлянам"));
        const QString romans = reader.viewer.TolR()->toPlainText();
        QVERIFY(romans != matthew);
        // Being different is not enough, because a text appended to the first would differ too.
        // The opening 60 characters of the first text must be gone.
        QVERIFY(!romans.contains(matthew.left(60)));
    }

    // The background is read when a text is opened, not when the colour is picked, so the test
    // picks two colours and opens the same text after each.
    void theViewerTakesTheBackgroundChosenBeforeOpening() {
        Reader reader;
        // Stands in for the choice of a colour: N3Click() gets the fixed colour from this
        // function, and no reader has to answer.
        parts(reader.form).colours()->pickColour = [](const QColor&) {
            return std::optional<QColor>(QColor(250, 240, 200));
        };
        parts(reader.form).colours()->N3Click();
        openFromTree(reader.form, "Паримии");
        QCOMPARE(reader.viewer.TolR()->palette().color(QPalette::Base), QColor(250, 240, 200));
        parts(reader.form).colours()->pickColour = [](const QColor&) {
            return std::optional<QColor>(QColor(200, 230, 250));
        };
        parts(reader.form).colours()->N3Click();
        QCOMPARE(reader.viewer.TolR()->palette().color(QPalette::Base), QColor(250, 240, 200));  // until opened again
        // Opening the same label again is enough to bring the new colour, although the text itself
        // does not change.
        openFromTree(reader.form, "Паримии");
        QCOMPARE(reader.viewer.TolR()->palette().color(QPalette::Base), QColor(200, 230, 250));
    }

    // Covers three moments: the size on first opening, a change while the viewer is open, and a
    // text opened after the change.
    void theTextIsAsLargeAsTheBibleTextAndFollowsTheFontSize() {
        Reader reader;
        openFromTree(reader.form, "Толкование на Евангелие от Матфея");
        // QFontInfo reports the font really used, in pixels, so two fonts can be compared even
        // when one was set in points and the other in pixels.
        auto pixels = [](const QFont& font) { return QFontInfo(font).pixelSize(); };
        QCOMPARE(pixels(reader.viewer.TolR()->document()->defaultFont()), pixels(parts(reader.form).r()->font()));
        auto* box = parts(reader.form).FontSize();
        box->setCurrentIndex(box->findText("16"));
        // Setting the index from code does not emit activated(), which Qt keeps for a choice made
        // by the user, so the test emits it itself.
        emit box->activated(box->currentIndex());
        // The text that was already open has to follow at once, without being opened again.
        QCOMPARE(reader.viewer.TolR()->document()->defaultFont().pointSize(), 16);
        QCOMPARE(pixels(reader.viewer.TolR()->document()->defaultFont()), pixels(parts(reader.form).r()->font()));
        openFromTree(reader.form, "Паримии");  // a text opened later takes the size too
        QCOMPARE(reader.viewer.TolR()->document()->defaultFont().pointSize(), 16);
    }

    // Plays two sessions in two blocks. The first reader is destroyed before the second is built,
    // so a size seen in the second must have been kept outside the reader's windows.
    void theViewerZoomsOnItsOwnAndKeepsItsSize() {
        // Declared outside both blocks because it carries the expected size from the first session
        // into the second.
        int viewerSize = 0;
        {
            Reader reader;
            openFromTree(reader.form, "Толкование на Евангелие от Матфея");
            auto* text = reader.viewer.TolR();
            const int bible = parts(reader.form).r()->font().pointSize();
            reader.viewer.activateWindow();
            // Typed keys are meant for the active window, and activation comes from the window
            // system with a delay, so the test waits for it.
            QVERIFY(QTest::qWaitForWindowActive(&reader.viewer));
            QTest::keyClick(text, Qt::Key_Equal, Qt::ControlModifier);
            QTest::keyClick(text, Qt::Key_Equal, Qt::ControlModifier);
            const int zoomed = text->document()->defaultFont().pointSize();
            // pointSize() gives -1 for a font that was set in pixels; the comparisons below need a
            // real point size.
            QVERIFY(zoomed > 0);
            QCOMPARE(parts(reader.form).r()->font().pointSize(), bible);  // the Bible text stays

            // Ctrl with the wheel over the text, one notch down; the Bible text's size no longer rules.
            const QPoint centre = text->viewport()->rect().center();
            // A wheel notch is 120 units and a negative value turns towards the user, so this is
            // one step smaller. With 14 points after the two key presses, 13 are expected.
            QWheelEvent wheel(centre, text->viewport()->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton,
                              Qt::ControlModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(text->viewport(), &wheel);
            QCOMPARE(text->document()->defaultFont().pointSize(), zoomed - 1);
            auto* box = parts(reader.form).FontSize();
            box->setCurrentIndex(box->findText("16"));
            emit box->activated(box->currentIndex());
            // The Bible text's size was just set to 16, and a viewer that has been zoomed by hand
            // must not follow it any longer.
            QCOMPARE(text->document()->defaultFont().pointSize(), zoomed - 1);
            viewerSize = zoomed - 1;
        }
        {
            Reader reader;  // the next session opens the viewer in its own size
            openFromTree(reader.form, "Паримии");
            // The text opened here is a different one from the first session's, so the size
            // belongs to the viewer and not to one text.
            QCOMPARE(reader.viewer.TolR()->document()->defaultFont().pointSize(), viewerSize);
            reader.viewer.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&reader.viewer));
            QTest::keyClick(reader.viewer.TolR(), Qt::Key_0, Qt::ControlModifier);  // back to the Bible text's
            auto pixels = [](const QFont& font) { return QFontInfo(font).pixelSize(); };
            // Compared in pixels with whatever size the Bible text has in this session, so the
            // test does not depend on which size was kept for it.
            QCOMPARE(pixels(reader.viewer.TolR()->document()->defaultFont()), pixels(parts(reader.form).r()->font()));
        }
    }

    // A text is opened first so that there is something to lose: after the failed opening the
    // caption and the contents must still be those of the first text.
    void aMissingModuleIsNamedAndLeavesTheViewerAsItWas() {
        // The modules copied to a folder of their own, Appendix renamed away.
        QTemporaryDir folder;
        // All the other modules are copied as they are, so the first opening succeeds and only the
        // renamed one can be missing. Each copy is checked, since a failed copy would look like
        // the very case under test.
        for (const QString& file : QDir(LEXARO_MODULE_DIR).entryList({"*.so"}, QDir::Files))
            QVERIFY(QFile::copy(QString(LEXARO_MODULE_DIR) + "/" + file,
                                folder.filePath(file == "Appendix.so" ? "Appendix.so.away" : file)));
        Reader reader(folder.path());
        openFromTree(reader.form, "Паримии");
        const QString shown = reader.viewer.TolR()->toPlainText();
        openFromTree(reader.form, "Дидахе (Учение двенадцати апостолов)");
        // The list holds exactly one message, and it names the file that could not be loaded, not
        // the label that was opened.
        QCOMPARE(messages, QStringList{"Невозможно загрузить Appendix.so"});
        // A viewer that set its caption or cleared its text before the module was loaded would
        // fail here.
        QCOMPARE(reader.viewer.windowTitle(), QString("Паримии"));
        QCOMPARE(reader.viewer.TolR()->toPlainText(), shown);
    }

    // Calls openText() directly with a module made for tests. Eight exports must fail with the
    // same message and leave the viewer hidden; a ninth must work.
    void unsoundStreamsShowNothingAndSayWhy() {
        Reader reader;
        // Only the viewer is pointed at the test modules; the Reader's constructor has already
        // given the main form the usual folder.
        reader.viewer.setModuleDirectory(LEXARO_TEST_MODULE_DIR);
        for (const char* exportName : {"_readNothing", "_readNullData", "_readHuge", "_readBadText", "_readWildPointer",
                                       "_readFromStack", "_readStreamOutside", "_readNoSuchExport"}) {
            // Cleared on each pass so that the list can be compared with a single message; without
            // it the second export would meet two.
            messages.clear();
            reader.viewer.openText("Сломанный", "Broken", exportName, Qt::white);
            // The message names the label and the module but not the export, so one expected text
            // serves the whole loop.
            QCOMPARE(messages, QStringList{"Не удается прочитать текст «Сломанный» из модуля Broken.so."});
        }
        // Checking once after the loop is enough: nothing in the loop hides the viewer, so it
        // would still be visible if one of the exports had shown it.
        QVERIFY(!reader.viewer.isVisible());
        messages.clear();
        // The counterpart from the same module: it shows that the refusals above come from the
        // single exports and not from a module that could not be loaded at all.
        reader.viewer.openText("Исправный", "Broken", "_readGood", Qt::white);
        QCOMPARE(reader.viewer.TolR()->toPlainText(), QString("Слово"));
        QVERIFY(messages.isEmpty());
    }

    void theCategoryEntriesOpenNothing() {
        Reader reader;
        // Counted beforehand rather than expected to be zero, because maps opened by earlier tests
        // may still be visible.
        const int before = mapWindows().size();
        openFromTree(reader.form, "Дополнения");
        QVERIFY(!reader.viewer.isVisible());
        QCOMPARE(mapWindows().size(), before);
        QVERIFY(messages.isEmpty());
    }

    // Opens three maps and then one of them again. The windows are compared by caption, so each
    // label must lead to its own map.
    void mapLabelsOpenTheirMapOnceAndRecordNoHistory() {
        Reader reader;
        const auto historyBefore = parts(reader.form).history().newest();
        const QStringList titles{"Древний Восток времен Ветхого Завета", "Палестина времен Ветхого Завета",
                                 "Палестина времен Нового Завета"};
        for (const QString& title : titles) openFromTree(reader.form, title);
        QStringList shown;
        for (QWidget* window : mapWindows()) shown << window->windowTitle();
        // topLevelWidgets() promises no order, so both lists are sorted before they are compared.
        // The comparison takes in every visible map, which means that one left over from another
        // test would fail it.
        shown.sort();
        QStringList expected = titles;
        expected.sort();
        QCOMPARE(shown, expected);
        // Still three windows afterwards: the second opening has to use the window that is already
        // there.
        openFromTree(reader.form, titles[1]);
        QCOMPARE(mapWindows().size(), 3);
        QCOMPARE(parts(reader.form).history().newest(), historyBefore);
        QVERIFY(messages.isEmpty());
    }

    // The same hot key is sent twice and only the active window differs, so the test shows that
    // the target is chosen by the window the reader is in.
    void theDesktopsFindKeyInAMapFindsAPlaceNotABibleText() {
        Reader reader;
        // Ctrl+F grabbed for the whole desktop, as the window system hands it to the program: in
        // the reading window it opens the Bible search ...
        reader.form.activateWindow();
        // The window becomes active only after the window system has answered, hence the repeated
        // check. The hot key must not be sent earlier, because its effect depends on the active
        // window.
        QTRY_COMPARE(QApplication::activeWindow(), &reader.form);
        parts(reader.form).switcher()->onHotKey(lexaro::platform::HotKey::Find);
        QVERIFY(reader.windows.findForm().isVisible());
        // Hidden again so that its staying hidden in the second half says something.
        reader.windows.findForm().hide();
        // ... and in a map it finds a place there.
        openFromTree(reader.form, "Палестина времен Нового Завета");
        // Found by its caption, since windows of other maps may be open as well.
        QWidget* map = nullptr;
        for (QWidget* window : mapWindows())
            if (window->windowTitle() == "Палестина времен Нового Завета") map = window;
        QVERIFY(map);
        map->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), map);
        parts(reader.form).switcher()->onHotKey(lexaro::platform::HotKey::Find);
        QVERIFY(map->findChild<QLineEdit*>("PlaceSearch")->hasFocus());
        QVERIFY(!reader.windows.findForm().isVisible());
        // Closed here because the window would otherwise stay open and be counted by tests that
        // run later.
        map->close();
    }

    // Space opens a map or a text from the tree as Enter does; Esc closes its window.
    void theKeyboardOpensAndClosesTheMapsAndTheViewer() {
        Reader reader;
        for (QWidget* left : mapWindows()) left->close();  // the maps' windows outlive a test's reader
        auto* tree = parts(reader.form).T();
        // The checking macros leave only this lambda, not the test that calls it. A label that is
        // not in the tree leaves the former item current, which the comparison notices before the
        // key is sent.
        const auto pressOn = [&](const QString& label, Qt::Key key) {
            for (int i = 0; i < tree->nodeCount(); ++i)
                if (tree->node(i)->text(0) == label) tree->setCurrentItem(tree->node(i));
            QCOMPARE(tree->currentItem()->text(0), label);
            QTest::keyClick(tree, key);
        };
        // The windows opened by the first key are closed within the pass, so the second key starts
        // from the same state.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
            pressOn("Палестина времен Нового Завета", key);
            // This count relies on the leftover maps having been closed at the start of the test.
            QCOMPARE(mapWindows().size(), 1);
            QWidget* map = mapWindows().front();
            QTRY_VERIFY(map->isActiveWindow());
            // The key goes to whichever widget has the focus, as a real key press would, so Esc
            // must work from inside the window and not only when sent to the window itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(mapWindows().isEmpty());

            pressOn("Паримии", key);
            QVERIFY(reader.viewer.isVisible());
            QTRY_VERIFY(reader.viewer.isActiveWindow());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!reader.viewer.isVisible());
        }
        QVERIFY(messages.isEmpty());
    }

    // The folder has no modules at all, so opening a map must give a message that names the file
    // missing.
    void aMissingAtlasIsNamed() {
        QTemporaryDir empty;
        Reader reader(empty.path());
        openFromTree(reader.form, "Палестина времен Нового Завета");
        QCOMPARE(messages, QStringList{"Невозможно загрузить Atlas.so"});
    }

    // Follows one search through all its stages: each hit in turn, the question after the last
    // one, the start from the top, and then the same word in capitals with and without regard to
    // case.
    void theFindDialogWalksTheViewersHitsThenAsks() {
        Reader reader;
        openFromTree(reader.form, "Хронология жизни апостола Павла");
        auto& find = reader.windows.findForm();
        auto& confirm = reader.windows.confirmForm();
        // Opened from the viewer's own menu, so the dialog is expected to search the commentary
        // and not the Bible.
        reader.viewer.PopupMenu1()->actions().value(0)->trigger();  // "Найти текст"
        QVERIFY(find.isVisible());
        QVERIFY(!find.CB1()->isChecked());
        QVERIFY(find.CB1()->isEnabled());
        QTest::mouseClick(find.CB1(), Qt::LeftButton);  // "С учётом регистра"
        QVERIFY(find.CB1()->isChecked());

        const QString text = reader.viewer.TolR()->toPlainText();
        const QString word = "Павел";
        const int count = text.count(word);
        // Two hits are the least the test can work with: after starting from the top it goes on to
        // the second one.
        QVERIFY(count >= 2);
        find.E()->setText(word);
        // Where the next hit is looked for. A hit of the five-letter word at 100 ends at 105, so
        // the following indexOf() begins there, which is the order the dialog has to keep.
        int from = 0;
        for (int hit = 0; hit < count; ++hit) {
            QTest::mouseClick(find.B1(), Qt::LeftButton);
            const QTextCursor selection = reader.viewer.TolR()->textCursor();
            QCOMPARE(selection.selectionStart(), int(text.indexOf(word, from)));
            QCOMPARE(selection.selectedText(), word);
            // The button changes its caption as soon as there is a hit to go on from.
            QCOMPARE(find.B1()->text(), QString("Найти далее"));
            from = selection.selectionEnd();
        }
        // Checked after the last hit: the question belongs to the search that finds nothing more,
        // not to the one that reaches the last occurrence.
        QVERIFY(!confirm.isVisible());
        QTest::mouseClick(find.B1(), Qt::LeftButton);  // past the last one: go on from the top?
        QVERIFY(confirm.isVisible());
        QCOMPARE(confirm.Question()->text(), QString("Дальше текст \"Павел\" не встречается. Искать с начала?"));
        QTest::mouseClick(confirm.Button1(), Qt::LeftButton);  // "Да"
        QVERIFY(!confirm.isVisible());
        QVERIFY(find.isVisible());
        // The answer «Да» searches by itself; no further click on the search button is needed to
        // reach the first hit.
        QCOMPARE(reader.viewer.TolR()->textCursor().selectionStart(), int(text.indexOf(word)));
        QTest::mouseClick(find.B1(), Qt::LeftButton);
        // Adding 1 moves past the start of the first hit, so the inner search yields the first
        // occurrence and the outer one the second.
        QCOMPARE(reader.viewer.TolR()->textCursor().selectionStart(), int(text.indexOf(word, text.indexOf(word) + 1)));

        // Case matched: the capitals are not there; case ignored: they find the word.
        reader.viewer.TolR()->moveCursor(QTextCursor::Start);
        find.E()->setText(word.toUpper());
        QTest::mouseClick(find.B1(), Qt::LeftButton);
        // A condition of the test rather than of the program: if the text held the word in
        // capitals, the missing selection would prove nothing.
        QVERIFY(!text.contains(word.toUpper()));
        QVERIFY(!reader.viewer.TolR()->textCursor().hasSelection());
        // A different question from the one above: there the word occurred earlier in the text,
        // here it occurs nowhere.
        QCOMPARE(confirm.Question()->text(), QString("Текст \"ПАВЕЛ\" не найден.\nПродолжить поиск?"));
        QTest::mouseClick(confirm.Button1(), Qt::LeftButton);
        // This click takes the check mark away again, and the same capitals now have to find the
        // word.
        QTest::mouseClick(find.CB1(), Qt::LeftButton);
        QTest::mouseClick(find.B1(), Qt::LeftButton);
        QCOMPARE(reader.viewer.TolR()->textCursor().selectionStart(), int(text.indexOf(word)));

        // Hidden viewer: the Bible is searched again and CB1 is free.
        reader.viewer.hide();
        find.hide();
        // The state of CB1 is looked at after the dialog has been shown anew with the viewer out
        // of sight.
        find.show();
        QVERIFY(find.CB1()->isEnabled());
    }

    // Ctrl+F searches the text of the window the reader is in, as the reader asks for case.
    void theSearchGoesToTheWindowTheReaderIsIn() {
        Reader reader;
        auto& find = reader.windows.findForm();
        auto& confirm = reader.windows.confirmForm();
        auto& list = reader.windows.listForm();
        openFromTree(reader.form, "Хронология жизни апостола Павла");
        QTRY_VERIFY(reader.viewer.isActiveWindow());
        // Does what a reader would do: goes to a window, presses Ctrl+F there, types a word and
        // presses Enter. Both calls use the same steps, so the window is the only thing that
        // decides where the search goes. A failed check ends only the lambda.
        const auto searchFrom = [&](QWidget* window, QWidget* typedIn, const QString& word) {
            window->activateWindow();
            QTRY_VERIFY(window->isActiveWindow());
            QTest::keyClick(typedIn, Qt::Key_F, Qt::ControlModifier);
            QTRY_VERIFY(find.isActiveWindow());
            QVERIFY(!find.CB1()->isChecked());  // case is the reader's to choose, in either text
            QVERIFY(find.CB1()->isEnabled());
            // The dialog keeps the word of the previous search, and typed letters would be added
            // to it.
            find.E()->edit()->clear();
            lexaro::test::type(find.E()->edit(), word);
            QTest::keyClick(find.E()->edit(), Qt::Key_Return);
        };

        // Back in the Bible with the commentary still open: the Bible is searched, case ignored.
        searchFrom(&reader.form, parts(reader.form).r(), "вифлеем");
        QVERIFY(!confirm.isVisible());
        QVERIFY(list.isVisible());
        QCOMPARE(list.lineCount(), 54);
        // The viewer is open all the while, and its text must remain untouched by a search in the
        // Bible.
        QVERIFY(!reader.viewer.TolR()->textCursor().hasSelection());

        // In the viewer: its text is searched.
        find.hide();
        // Put out of sight first, so that finding it hidden afterwards shows that the search in
        // the viewer did not use it.
        list.hide();
        reader.viewer.TolR()->moveCursor(QTextCursor::Start);
        searchFrom(&reader.viewer, reader.viewer.TolR(), "павел");
        QVERIFY(!confirm.isVisible());
        QVERIFY(!list.isVisible());
        const QString text = reader.viewer.TolR()->toPlainText();
        QCOMPARE(reader.viewer.TolR()->textCursor().selectionStart(),
                 int(text.indexOf("павел", 0, Qt::CaseInsensitive)));
        // Put into lower case because the selection keeps the letters as they stand in the text,
        // while the word was typed in small ones.
        QCOMPARE(reader.viewer.TolR()->textCursor().selectedText().toLower(), QString("павел"));
    }

    // The two texts have separate carets. The click in the Bible gives an offset beyond the
    // commentary's end, so a search that began from it could not reach the hits expected here.
    void theViewerIsSearchedFromItsOwnCaretWhereverTheBibleWasClicked() {
        Reader reader;
        openFromTree(reader.form, "Толкование на Евангелие от Матфея");
        auto& find = reader.windows.findForm();
        auto& confirm = reader.windows.confirmForm();
        // A click deep in the Bible text, far past the end of the commentary; then back to the viewer.
        auto* view = parts(reader.form).r();
        parts(reader.form).navigator()->ScrollToOffset(3'000'000, 3'000'000);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->viewport()->rect().center());
        const QString text = reader.viewer.TolR()->toPlainText();
        // Makes sure that the click really lies past the commentary's end; without that the cases
        // below could pass with the wrong starting point.
        QVERIFY(reader.form.ClickOffset() > text.size());
        reader.viewer.activateWindow();
        QTRY_VERIFY(reader.viewer.isActiveWindow());
        find.showDialog();
        // Case is matched so that the dialog looks for the same thing as the indexOf() calls
        // below, which tell capitals from small letters.
        find.CB1()->setChecked(true);

        // (where the viewer's caret stands, where the hit starts; -1: the question comes instead)
        const QString word = "Иисус";
        const int first = int(text.indexOf(word));
        const int middle = int(text.size()) / 2;
        const int last = int(text.lastIndexOf(word));
        // The last caret stands one character inside the last occurrence. If that begins at 900,
        // the caret is at 901 and no whole word lies ahead, so the question is expected instead of
        // a hit.
        const QList<QPair<int, int>> cases = {{0, first}, {middle, int(text.indexOf(word, middle))}, {last + 1, -1}};
        for (const auto& [caret, hit] : cases) {
            // Hidden on each pass, so that its being visible afterwards is the result of this
            // search alone.
            confirm.hide();
            QTextCursor place(reader.viewer.TolR()->document());
            // Moves the caret without selecting anything, so the search starts from a plain
            // position and not from an earlier hit.
            place.setPosition(caret);
            reader.viewer.TolR()->setTextCursor(place);
            find.E()->setText(word);
            QTest::mouseClick(find.B1(), Qt::LeftButton);
            QCOMPARE(confirm.isVisible(), hit < 0);
            if (hit >= 0) QCOMPARE(reader.viewer.TolR()->textCursor().selectionStart(), hit);
        }
        // Past the last one the reader is asked, beside the dialog, and "Да" finds the first one.
        QCOMPARE(confirm.Question()->text(), QString("Дальше текст \"Иисус\" не встречается. Искать с начала?"));
        // Frames are compared, not just the contents, so title bars and borders may not overlap
        // either.
        QVERIFY(!lexaro::ui::frameOf(&confirm).intersects(lexaro::ui::frameOf(&find)));
        QTest::mouseClick(confirm.Button1(), Qt::LeftButton);
        QCOMPARE(reader.viewer.TolR()->textCursor().selectionStart(), first);
        QCOMPARE(reader.viewer.TolR()->textCursor().selectedText(), word);
        QCOMPARE(find.B1()->text(), QString("Найти далее"));

        // A text that is nowhere in the commentary is named missing at once, wherever the caret is.
        find.E()->setText("Иисусъ");
        QTest::mouseClick(find.B1(), Qt::LeftButton);
        QVERIFY(confirm.isVisible());
        QCOMPARE(confirm.Question()->text(), QString("Текст \"Иисусъ\" не найден.\nПродолжить поиск?"));
        QTest::mouseClick(confirm.Button1(), Qt::LeftButton);
        QVERIFY(find.isVisible());
        // The search that found nothing has left the earlier hit selected, even after the question
        // was answered.
        QCOMPARE(reader.viewer.TolR()->textCursor().selectionStart(), first);
    }

    // Follows the dialog through four changes of owner: to the viewer, back when it is minimised,
    // to it again when it is restored, and back when it is hidden. The changes may take effect
    // later than the call, hence the repeated checks.
    void theFindDialogBelongsToTheViewerWhileItIsShown() {
        Reader reader;
        auto& find = reader.windows.findForm();
        // Held as plain QWidget pointers because the comparison macros want the same type on both
        // sides, and parentWidget() returns this one.
        QWidget* const viewer = &reader.viewer;
        QWidget* const main = &reader.form;
        find.showDialog();
        find.E()->setText("Иисус");
        QCOMPARE(find.parentWidget(), main);
        openFromTree(reader.form, "Паримии");
        // The window manager keeps a window above the one it belongs to.
        QTRY_COMPARE(find.parentWidget(), viewer);
        // Qt hides a widget when its parent changes, so the dialog has to be shown again as part
        // of the move.
        QVERIFY(find.isVisible());
        // The parent widget is Qt's own record; the transient parent is what the window system
        // goes by when it stacks the windows.
        QCOMPARE(find.windowHandle()->transientParent(), viewer->windowHandle());
        // Setting a parent without flags turns a window into a plain child, so the window type has
        // to be kept through the move.
        QCOMPARE(find.windowFlags() & Qt::WindowType_Mask, Qt::Tool);

        viewer->showMinimized();  // the Bible is searched again: the dialog goes back to the main window
        QTRY_COMPARE(find.parentWidget(), main);
        viewer->showNormal();
        QTRY_COMPARE(find.parentWidget(), viewer);
        viewer->hide();
        QTRY_COMPARE(find.parentWidget(), main);
        QCOMPARE(find.windowHandle()->transientParent(), main->windowHandle());
        QVERIFY(find.isVisible());
        // The typed word must survive all the moves, so the dialog has to be moved and not emptied
        // on the way.
        QCOMPARE(find.E()->Text(), QString("Иисус"));
    }

    void theViewerAndTheFindDialogFirstAppearApart() {
        // Whichever of the two windows comes second has to give way to the first, so both orders
        // are tried, each with a new reader whose windows have not been shown before.
        for (const bool viewerFirst : {true, false}) {
            Reader reader;
            auto& find = reader.windows.findForm();
            if (!viewerFirst) find.showDialog();
            openFromTree(reader.form, "Паримии");
            if (viewerFirst) find.showDialog();
            // The part of the screen left free by panels and task bars; both frames have to fit in
            // it completely.
            const QRect screen = reader.viewer.screen()->availableGeometry();
            const QRect viewer = lexaro::ui::frameOf(&reader.viewer);
            const QRect dialog = lexaro::ui::frameOf(&find);
            QVERIFY2(!viewer.intersects(dialog), viewerFirst ? "viewer first" : "dialog first");
            QVERIFY(screen.contains(viewer));
            QVERIFY(screen.contains(dialog));
        }
    }
};

LEXARO_WIDGET_TEST_MAIN(CommentaryTest)
#include "commentary_test.moc"

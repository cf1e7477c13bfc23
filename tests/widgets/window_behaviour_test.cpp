// The text view's menu and clipboard, colours, hiding with the secondary windows, closing and
// help, on the offscreen platform.

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>
#include <sys/stat.h>

#include "goto/goto_form.h"
#include "reader/bookmark_strip.h"
#include "reader/contents_tree.h"
#include "reader/help_page.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "reader/text_view.h"
#include "search/find_form.h"
#include "search/gb_edit.h"
#include "search/list_form.h"
#include "storage/settings_file.h"
#include "tests/support/fixture_text.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "text/scripture.h"
#include "ui/message_box.h"
#include "ui/qt_translations.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::ReaderWindows;
using lexaro::reader::test::parts;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

// The search runs on the text as CP1251, one byte a character, so adding a count of letters to the
// result moves the caret by that many letters. The first occurrence is taken, which is why callers
// pass a phrase such as "Бог небо" and not a bare word that may stand earlier. The phrase has to
// occur in the text.
Offset offsetOf(const char* utf8) {
    return static_cast<Offset>(Scripture::bible().text().find(lexaro::cp1251::fromUtf8(utf8)));
}

// The caret placed as a click places it, then the menu prepared as it opens.
void prepareAt(MainForm& form, Offset offset) {
    // Equal ends place a caret without a selection; two different ends would select the text
    // between them, as the clipboard test does. The menu handler comes last because its captions
    // are worked out from where the caret then stands.
    parts(form).navigator()->ScrollToOffset(offset, offset);
    parts(form).navigator()->ShowPosition();
    parts(form).textMenu()->PopupMenu1Popup();
}

QString caption(const MainForm& form, const char* item) { return parts(form).menuItem(item)->text(); }
bool enabled(const MainForm& form, const char* item) { return parts(form).menuItem(item)->isEnabled(); }

// The form a copied verse takes: the reference in brackets, one space, then the verse without its
// leading tab and number. The menu and the hot key are both held to this same string.
const QString kGenesis11 = "[Быт.1:1] В начале сотворил Бог небо и землю.";

// Stands for the desktop: records what it is asked to open, and opens nothing.
class Desktop : public QObject {
    Q_OBJECT
public:
    // QDesktopServices calls the handler by its name through the meta-object, so open() has to
    // stay a slot taking a QUrl and the class needs Q_OBJECT. Schemes other than these two are not
    // caught here.
    Desktop() {
        for (const char* scheme : {"file", "https"}) QDesktopServices::setUrlHandler(scheme, this, "open");
    }
    // The handlers are registered for the whole process, so they are taken back with the object;
    // otherwise a link opened in a later test would still be sent to this one.
    ~Desktop() override {
        for (const char* scheme : {"file", "https"}) QDesktopServices::unsetUrlHandler(scheme);
    }
    // Kept in the order of the requests. An empty list proves that a link or page stayed inside
    // the program.
    QList<QUrl> asked;

public slots:
    void open(const QUrl& url) { asked << url; }
};

// Writes the page into the current folder. The 300 paragraphs push the "end" anchor far below the
// first screen, so following "#end" has to move the scroll bar, and "Строка 299", the last of
// them, shows that the page was read to its end. The file is flushed and closed when the QFile
// goes out of scope, so the caller can open the help at once.
void writeHelpPage() {
    QFile page("Lexaro.html");
    QVERIFY(page.open(QIODevice::WriteOnly));
    QString html =
        "<html><head><title>Справка</title></head><body><p><a href=\"#end\">В конец</a> "
        "<a href=\"https://example.org/\">Сайт</a></p>";
    for (int i = 0; i < 300; ++i) html += QString("<p>Строка %1</p>").arg(i);
    html += "<p><a name=\"end\"></a>Конец</p></body></html>";
    page.write(html.toUtf8());
}

// Clicks the link whose text is the given one, as a reader does.
void clickLink(QTextBrowser* browser, const QString& text) {
    // find() returns a cursor that selects the text. It is moved one character past the start so
    // that the click lands within the link and not on its edge. cursorRect() is in viewport
    // coordinates, hence the click goes to the viewport, and the link must be scrolled into view
    // beforehand.
    QTextCursor link = browser->document()->find(text);
    QVERIFY2(!link.isNull(), qPrintable(text));
    link.setPosition(link.selectionStart() + 1);
    const QPoint point = browser->cursorRect(link).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, point);
}

}  // namespace

// Each test builds its own windows and reads the result from captions, the clipboard, the status
// bar or the files left in the current folder. A test that touches the find, list or go-to window
// builds ReaderWindows, which joins them to the main form; the others mostly need MainForm alone.
// Settings, bookmarks and the help page are named relative to the current folder, so tests share
// them and init() has to clear them.
class WindowBehaviourTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    // Qt Test runs this before every test function. Several tests take the presence or absence of
    // the settings file as proof of a save, and the help tests start from a missing page, so a
    // file left by the test before would change their outcome.
    void init() {
        QFile::remove(lexaro::storage::kSettingsFileName);
        QFile::remove(lexaro::storage::kBookmarksFileName);
        QFile::remove("Lexaro.html");
        messages.clear();
        // Messages go into a list in place of a box, which would wait for a click nobody makes.
        // The sink holds a pointer to this object, so cleanup() replaces it after each test, a
        // failed one included.
        lexaro::ui::setMessageSink([this](const QString& text) { messages << text; });
    }
    void cleanup() { lexaro::ui::setMessageSink({}); }

    // The whole list is compared, so an item added, dropped or moved fails here until the list is
    // changed with it. Object names are used because the captions of some items change with the
    // caret.
    void theMenuHoldsItsItemsInOrder() {
        MainForm form(lexaro::testing::bibleData());
        QStringList names;
        for (QAction* action : parts(form).PopupMenu1()->actions()) names << action->objectName();
        QCOMPARE(names, (QStringList{"FindWord",
                                     "Find",
                                     "N6",
                                     "Goto_",
                                     "N7",
                                     "Zakladka",
                                     "HideZakl",
                                     "N8",
                                     "Copy_",
                                     "N11",
                                     "CopyPassage",
                                     "StudySeparator",
                                     "HighlightColours",
                                     "RemoveHighlight",
                                     "NoteToVerse",
                                     "ShowStudyPanel",
                                     "UndoMark",
                                     "PrintSeparator",
                                     "PrintPassage",
                                     "SavePassagePdf",
                                     "N9",
                                     "About"}));
        QCOMPARE(parts(form).menuItem("N11")->shortcut(), QKeySequence("Ctrl+Alt+C"));
        QCOMPARE(caption(form, "Copy_"), QString("Копировать выделенный фрагмент в буфер"));
    }

    void theMenuNamesTheWordAndTheVerseAtTheCaret() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        const Offset god = offsetOf("Бог небо");
        // "Бог" is three letters, so god + 3 lies between its last letter and the space that
        // follows. A caret there still belongs to the word on its left, while a caret at god,
        // before the first letter, has no word.
        prepareAt(form, god + 3);  // just after "Бог"
        QCOMPARE(caption(form, "FindWord"), QString("Найти слово: \"Бог\""));
        QVERIFY(enabled(form, "FindWord"));
        QCOMPARE(caption(form, "N11"), QString("Копировать стих: Быт.1:1"));
        QVERIFY(enabled(form, "N11"));
        QCOMPARE(caption(form, "HideZakl"), QString("Показать закладки"));
        // Preparing the menu twice must rebuild the caption from its fixed part; appending to the
        // present caption would give the word twice.
        parts(form).textMenu()->PopupMenu1Popup();  // again, the same captions
        QCOMPARE(caption(form, "FindWord"), QString("Найти слово: \"Бог\""));

        prepareAt(form, god);  // just before it
        QCOMPARE(caption(form, "FindWord"), QString("Найти слово:"));
        QVERIFY(!enabled(form, "FindWord"));
        // The caret stands right after "и", so there is a word at it, but one letter is too little
        // to be offered for a search.
        prepareAt(form, offsetOf("и землю") + 1);  // a one-letter word
        QVERIFY(!enabled(form, "FindWord"));

        const auto& bible = Scripture::bible();
        // Without a verse the caption keeps its fixed part with the trailing space and no
        // reference, and the item is disabled. Offset{0} is spelled out so that the three values
        // have one type, which the braced list in the loop requires.
        for (Offset nothing : {bible.line(1).start + 2, Offset{0}, bible.lineEnd(2)}) {
            prepareAt(form, nothing);  // marker, heading, end of the line
            QCOMPARE(caption(form, "N11"), QString("Копировать стих: "));
            QVERIFY(!enabled(form, "N11"));
        }
        // The menu is prepared again after the strip is toggled, because the caption has to follow
        // the strip's state at the moment the menu opens.
        parts(form).bookmarkBar()->HideZaklClick();
        parts(form).textMenu()->PopupMenu1Popup();
        QCOMPARE(caption(form, "HideZakl"), QString("Скрыть закладки"));
    }

    // The colour dialog said "Select Color" and the boxes "Cancel" in a Russian program.
    void qtsOwnDialogsSpeakRussian() {
        // translate() returns the source text when no translation is found, so a missing catalogue
        // or a changed context shows up below as the English words.
        QVERIFY(lexaro::ui::installQtRussian(*QCoreApplication::instance()));
        QCOMPARE(QCoreApplication::translate("QColorDialog", "Select Color"), QString("Выбор цвета"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Отмена"));
    }

    // The menu used to act on the word and verse of the last left click.
    void aRightClickPlacesTheCaretUnlessItFallsInsideTheSelection() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        // The clicks below are aimed with cursorRect(), which needs the view laid out at its real
        // size, so the window must be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* view = parts(form).r();
        const Offset when = offsetOf("Когда люди начали умножаться");
        parts(form).navigator()->ScrollToOffset(when, when);  // 6:1 at the top of the view
        QTextCursor pressed = view->document()->find(QStringLiteral("Когда люди"));
        // Two characters into "Когда" the caret has letters on both sides, and the menu must name
        // the whole word, not just the part before the caret.
        pressed.setPosition(pressed.selectionStart() + 2);
        // The search continues from the first cursor, so it finds the occurrence after 6:1.
        // Dropping the selection leaves a plain caret in 6:3; the 6:1 expected below can then come
        // from the right click alone.
        QTextCursor elsewhere = view->document()->find(QStringLiteral("И сказал Господь"), pressed);  // 6:3
        elsewhere.clearSelection();
        view->setTextCursor(elsewhere);
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->cursorRect(pressed).center());
        parts(form).textMenu()->PopupMenu1Popup();
        QCOMPARE(caption(form, "FindWord"), QString("Найти слово: \"Когда\""));
        QCOMPARE(caption(form, "N11"), QString("Копировать стих: Быт.6:1"));
        QCOMPARE(parts(form).SB()->panelText(2), QString("Ст.1"));

        const QTextCursor selection = view->document()->find(QStringLiteral("люди начали"));
        view->setTextCursor(selection);
        QTextCursor middle = selection;
        // Three characters into the selected "люди начали". A right click there must keep the
        // selection, since moving the caret would drop the very text the reader is about to copy
        // from the menu.
        middle.setPosition(selection.selectionStart() + 3);
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, view->cursorRect(middle).center());
        QVERIFY(view->textCursor().hasSelection());
        QCOMPARE(view->textCursor().selectionStart(), selection.selectionStart());
    }

    void copyingTheVersePutsItWithItsReferenceOnTheClipboard() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        prepareAt(form, offsetOf("Бог небо") + 3);
        parts(form).menuItem("N11")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), kGenesis11);

        // Emptied so that the text of the first copy cannot pass for the result of the second.
        QGuiApplication::clipboard()->clear();
        // The bracketed 230 belongs to the verse text: it must neither be removed as a verse
        // number nor end the copy early. The check for the closing full stop also shows that no
        // line break or tab is left at the end.
        prepareAt(form, offsetOf("Адам жил сто тридцать") + 2);  // a verse with a number inside it
        parts(form).textMenu()->N11Click();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.startsWith("[Быт.5:3] Адам жил сто тридцать [230] лет и родил"));
        QVERIFY(copied.endsWith("."));
    }

    // A jump leaves the caret on the verse line's leading tab, and the verse did not copy from there.
    void theVerseCopiesFromItsLeadingTabAndFromItsNumber() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto& dialog = windows.gotoForm();
        dialog.showDialog();
        // The rows count from 0: row 2 of the chapters is chapter 3 and row 15 of the verses is
        // verse 16, hence "Ст.16" in the status bar and Ин.3:16 in the menu.
        dialog.kniga()->setCurrentRow(53);  // От Иоанна
        dialog.glava()->setCurrentRow(2);
        dialog.stih()->setCurrentRow(15);
        QTest::mouseClick(dialog.GO(), Qt::LeftButton);
        QCOMPARE(parts(form).SB()->panelText(2), QString("Ст.16"));
        parts(form).textMenu()->PopupMenu1Popup();
        QVERIFY(enabled(form, "N11"));
        QCOMPARE(caption(form, "N11"), QString("Копировать стих: Ин.3:16"));

        // A known text is put on the clipboard first, so a hot key that copied nothing would leave
        // "before" and fail the next check. The handler is called directly, with no key press from
        // the system.
        QGuiApplication::clipboard()->setText("before");
        parts(form).switcher()->onHotKey(lexaro::platform::HotKey::CopyVerse);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(copied.startsWith("[Ин.3:16] Ибо так возлюбил Бог мир"), qPrintable(copied));

        auto* view = parts(form).r();
        QTextCursor number = view->document()->find(QStringLiteral("Ибо так возлюбил"));
        // The line reads tab, "16", tab, "Ибо". One position back from "Ибо" is after the "6", two
        // back is between the digits. The caret's position is checked after the click, so a
        // failure further down concerns the copying and not the aim.
        number.setPosition(number.selectionStart() - 2);  // between the "1" and the "6" of 16
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cursorRect(number).center());
        QCOMPARE(view->textCursor().position(), number.position());
        QGuiApplication::clipboard()->clear();
        parts(form).textMenu()->PopupMenu1Popup();
        QCOMPARE(caption(form, "N11"), QString("Копировать стих: Ин.3:16"));
        parts(form).menuItem("N11")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    }

    void theHotKeyCopiesOnlyWhatTheMenuWouldOffer() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        // The form opens without saved settings and its caret is on the heading, where the menu
        // offers no verse. The hot key must then leave the clipboard alone and not empty it.
        QGuiApplication::clipboard()->setText("before");
        parts(form).switcher()->onHotKey(lexaro::platform::HotKey::CopyVerse);  // on the heading: nothing
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("before"));
        // The caret goes just before "Бог", where there is no word to find but there is a verse to
        // copy. The menu is not prepared here, so the hot key has to work out the verse for
        // itself.
        parts(form).navigator()->ScrollToOffset(offsetOf("Бог небо"), offsetOf("Бог небо"));
        parts(form).navigator()->ShowPosition();
        parts(form).switcher()->onHotKey(lexaro::platform::HotKey::CopyVerse);
        QCOMPARE(QGuiApplication::clipboard()->text(), kGenesis11);
    }

    void copyingTheSelectionGivesTheSameTextFromTheMenuAndTheToolbar() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        const Offset god = offsetOf("Бог небо");
        // "Бог небо" is 3 + 1 + 4 = 8 characters, so god + 8 is the position just after the last
        // letter. The end offset is not itself part of the selection.
        parts(form).navigator()->ScrollToOffset(god, god + 8);
        parts(form).menuItem("Copy_")->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Бог небо"));
        QGuiApplication::clipboard()->clear();
        parts(form).ToolButton8()->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("Бог небо"));
        QVERIFY(parts(form).ToolButton8()->toolTip().startsWith("Копировать выделенный\nфрагмент в буфер ("));

        // Across verses of a chapter and into the next chapter's marker: a line break between lines.
        const auto& bible = lexaro::text::Scripture::bible();
        const int verse = bible.lineOf(god);
        const int nextChapter = verse + 31;  // Genesis 1 has 31 verses; the marker "Гл.2" follows
        // The verse at god is 1:1, so verse + 29 is the line of 1:30, verse + 30 that of 1:31 and
        // verse + 31 the marker: three lines. The selection begins at the line's start, so the
        // tabs and numbers are copied too, unlike in the copying of a verse. Qt's own
        // selectedText() parts paragraphs with U+2029, while the clipboard must hold plain line
        // breaks.
        parts(form).navigator()->ScrollToOffset(bible.line(verse + 29).start, bible.lineEnd(nextChapter));
        parts(form).menuItem("Copy_")->trigger();
        const QStringList lines = QGuiApplication::clipboard()->text().split('\n');
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith("\t30\tа всем зверям земным"), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith("\t31\tИ увидел Бог все"), qPrintable(lines[1]));
        QCOMPARE(lines[2], QString("Гл.2"));
    }

    void findWordPutsTheWordIntoTheFindDialog() {
        // The main form alone is not enough here: the item has to reach the find dialog, which
        // ReaderWindows owns and connects. The menu is prepared first so that the item is enabled
        // and has the word at the caret.
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        prepareAt(form, offsetOf("Бог небо") + 3);
        parts(form).menuItem("FindWord")->trigger();
        QVERIFY(windows.findForm().isVisible());
        QCOMPARE(windows.findForm().E()->Text(), QString("Бог"));
        QCOMPARE(windows.findForm().B1()->text(), QString("Найти"));
    }

    // Over data of their own, a fixture's, the windows read that text throughout: the find dialog
    // searches it through an index built for it, and without a word index there is no word search.
    void theWindowsReadTheDataTheyAreGiven() {
        // The order of these three declarations matters: they are destroyed in reverse, the
        // windows first, then the data, then the fixture the data was made from.
        const lexaro::testing::FixtureScripture fixture(lexaro::testing::joinLines(lexaro::testing::fixtureLines()));
        const lexaro::ProgramData data(fixture.scripture);
        ReaderWindows windows(data);
        auto& form = windows.mainForm();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(!form.findChild<QWidget*>(QStringLiteral("WordSearchPanel")));
        auto& find = windows.findForm();
        find.showDialog();
        find.E()->setText(QStringLiteral("мудрость"));
        QTest::mouseClick(find.B1(), Qt::LeftButton);
        QCOMPARE(windows.listForm().lineCount(), 1);
        // the fixture's third book, chapter 1, verse 1
        QCOMPARE(windows.listForm().LB()->model()->index(0, 0).data().toString(), QString("Тр. 1   :1"));
    }

    void coloursChangeTheirControlsAndACancelChangesNothing() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        const Offset verse = Scripture::bible().line(300).start;
        parts(form).navigator()->ScrollToOffset(verse, verse);
        // Both variables are captured by reference, so the test changes answer between calls and
        // reads back which colour the picker was opened with. An empty optional stands for a
        // cancelled dialog. The replacement also keeps a modal dialog from stopping the test.
        QColor offered;
        std::optional<QColor> answer = QColor(10, 20, 30);
        parts(form).colours()->pickColour = [&](const QColor& initial) {
            offered = initial;
            return answer;
        };
        parts(form).colours()->N3Click();
        QCOMPARE(offered, QColor(Qt::black));  // black at first
        for (QWidget* control : {static_cast<QWidget*>(parts(form).r()), static_cast<QWidget*>(parts(form).Prl()),
                                 static_cast<QWidget*>(parts(form).T())})
            QCOMPARE(control->palette().color(QPalette::Base), QColor(10, 20, 30));
        QCOMPARE(parts(form).r()->caretOffset(), verse);  // the background leaves the caret

        // The colour confirmed for the background is then offered for the text: the two commands
        // share one remembered colour and do not start from the present colour of their own
        // target.
        answer = QColor(200, 0, 0);
        parts(form).colours()->N10Click();
        QCOMPARE(offered, QColor(10, 20, 30));  // the last confirmed colour
        QCOMPARE(parts(form).r()->palette().color(QPalette::Text), QColor(200, 0, 0));
        QCOMPARE(parts(form).T()->palette().color(QPalette::Text), QColor(200, 0, 0));
        QCOMPARE(parts(form).r()->caretOffset(), verse);  // the text colour leaves the caret too

        answer = std::nullopt;  // cancelled
        // Both commands are cancelled in turn from a known caret position. The file checked below
        // is written after this, so it also shows that a cancel did not reach the saved colours.
        parts(form).navigator()->ScrollToOffset(verse, verse);
        parts(form).colours()->N10Click();
        parts(form).colours()->N3Click();
        QCOMPARE(parts(form).r()->caretOffset(), verse);
        QCOMPARE(parts(form).r()->palette().color(QPalette::Base), QColor(10, 20, 30));
        form.close();
        QFile file(lexaro::storage::kSettingsFileName);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto record = lexaro::storage::parseSettings(file.readAll().toStdString());
        QVERIFY(record.has_value());
        // The saved number holds red in its lowest byte, then green, then blue: 10, 20, 30 are 0A,
        // 14, 1E and give 0x001E140A. The text colour 200, 0, 0 has just red, C8, and gives
        // 0x000000C8.
        QCOMPARE(record->background, 0x001E140Au);
        QCOMPARE(record->textColour, 0x000000C8u);
    }

    void minimisingHidesTheOpenSecondaryWindowsAndBringsBackExactlyThose() {
        ReaderWindows windows;
        auto& form = windows.mainForm();
        form.show();
        // Two of the secondary windows are opened and the list is left closed, so the return must
        // remember which ones were open; showing them all again would fail the last check.
        windows.findForm().showDialog();
        windows.gotoForm().showDialog();
        QVERIFY(!windows.listForm().isVisible());
        parts(form).switcher()->minimiseCommand();
        // Either outcome is accepted, a hidden window or a minimised one; the secondary windows
        // must be hidden in both cases.
        QVERIFY(!form.isVisible() || form.isMinimized());
        QVERIFY(!windows.findForm().isVisible());
        QVERIFY(!windows.gotoForm().isVisible());

        parts(form).switcher()->onHotKey(lexaro::platform::HotKey::GoTo);  // nothing while hidden
        // Closing would save the settings, so the absence of the file, removed in init(), proves
        // that this key was ignored as well.
        parts(form).switcher()->onHotKey(lexaro::platform::HotKey::Close);
        QVERIFY(!QFile::exists(lexaro::storage::kSettingsFileName));

        parts(form).switcher()->onHotKey(lexaro::platform::HotKey::ToggleWindow);  // Ctrl+O
        QVERIFY(form.isVisible() && !form.isMinimized());
        QVERIFY(windows.findForm().isVisible());
        QVERIFY(windows.gotoForm().isVisible());
        QVERIFY(!windows.listForm().isVisible());
    }

    void theIconMenuNamesWhatItsFirstItemWillDo() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        // The caption is set when the menu is about to show. The signal is emitted by hand, which
        // does the same work without opening a menu on the screen.
        emit parts(form).PopupMenu3()->aboutToShow();
        QCOMPARE(parts(form).PopupMenu3()->actions().first()->text(), QString("Свернуть"));
        parts(form).switcher()->minimiseCommand();
        emit parts(form).PopupMenu3()->aboutToShow();
        QCOMPARE(parts(form).PopupMenu3()->actions().first()->text(), QString("Развернуть"));
        QStringList names;
        for (QAction* action : parts(form).PopupMenu3()->actions()) names << action->objectName();
        QCOMPARE(names, (QStringList{"N1", "N4", "N5", "N2"}));
    }

    void everyWayOfClosingSavesOnce() {
        const std::vector<std::function<void(MainForm&)>> ways = {
            [](MainForm& form) { parts(form).action("ToolButton5")->trigger(); },
            [](MainForm& form) { parts(form).PopupMenu3()->actions().last()->trigger(); },  // "Выйти"
            [](MainForm& form) { parts(form).switcher()->onHotKey(lexaro::platform::HotKey::Close); },
            [](MainForm& form) { form.close(); },  // the close box
        };
        // A new form and a removed settings file for each way, so the file found afterwards comes
        // from this way of closing. On a failure the message gives the index into ways. The last
        // item of the icon menu is N2, as the test above fixes.
        for (std::size_t way = 0; way < ways.size(); ++way) {
            QFile::remove(lexaro::storage::kSettingsFileName);
            MainForm form(lexaro::testing::bibleData());
            form.show();
            QSignalSpy closed(&form, &MainForm::windowClosed);
            ways[way](form);
            QVERIFY2(QFile::exists(lexaro::storage::kSettingsFileName), qPrintable(QString::number(way)));
            QCOMPARE(closed.count(), 1);
            // The file is deleted before the second close(), so a repeated save would bring it
            // back. Without this a second write would look the same as the first.
            QFile::remove(lexaro::storage::kSettingsFileName);
            form.close();  // closing again writes nothing more
            QVERIFY(!QFile::exists(lexaro::storage::kSettingsFileName));
        }
    }

    void helpOpensThePageOrSaysItIsMissing() {
        MainForm form(lexaro::testing::bibleData());
        QStringList opened;
        // Replaces the step that shows the page, so the test records the path and no window is
        // opened. Returning true reports success.
        form.openHelpFile = [&opened](const QString& path) {
            opened << path;
            return true;
        };
        // The page does not exist yet, so the two calls must give the same message twice and leave
        // the hook uncalled. The page is created after that, and an empty file is enough for it to
        // count as found.
        form.AboutClick();
        parts(form).action("ToolButton3")->trigger();
        QCOMPARE(messages, QStringList(2, "Не удается обнаружить файл помощи Lexaro.html"));
        QVERIFY(opened.isEmpty());
        QFile page("Lexaro.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.close();
        parts(form).menuItem("About")->trigger();
        QCOMPARE(opened.size(), 1);
        // The slash before the name shows that the hook receives a path with its folder and not
        // the bare file name.
        QVERIFY(opened.first().endsWith("/Lexaro.html"));
    }

    // The desktop may have nothing that shows HTML, and a launcher that fails tells only the
    // standard error: the page is shown in the program's own help window.
    void helpShowsThePageInItsOwnWindow() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        Desktop desktop;
        writeHelpPage();
        parts(form).action("ToolButton3")->trigger();
        // The page is a window of its own and yet a child of the form, so it can be found by its
        // object name.
        auto* help = form.findChild<QTextBrowser*>("HelpPage");
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(help->isWindow());
        QVERIFY(help->isReadOnly());
        QCOMPARE(help->windowTitle(), QString("Справка"));
        QVERIFY(help->toPlainText().contains("Строка 299"));
        QVERIFY(desktop.asked.isEmpty());
        QVERIFY(messages.isEmpty());

        clickLink(help, "В конец");  // the page's own link is followed in the window
        // The scrolling may follow the click a little later, so the check is repeated while events
        // are processed.
        QTRY_VERIFY(help->verticalScrollBar()->value() > 0);
        QVERIFY(desktop.asked.isEmpty());
        // Back to the top, since the second link is in the first paragraph and has to be on screen
        // for the click to reach it.
        help->verticalScrollBar()->setValue(0);
        clickLink(help, "Сайт");  // an outside link goes to the desktop
        QTRY_COMPARE(desktop.asked, QList<QUrl>{QUrl("https://example.org/")});
        QVERIFY(help->toPlainText().contains("Строка 299"));

        // Closing must hide the browser and not delete it: the same pointer is used again below,
        // and the count of one shows that no second page was made.
        help->close();
        parts(form).menuItem("About")->trigger();  // the same window comes back
        QVERIFY(help->isVisible());
        QCOMPARE(form.findChildren<QTextBrowser*>("HelpPage").size(), 1);
    }

    // A page in the current folder is anyone's: what it names is read only as a bounded regular
    // file of the page's own folder, never blocking (the FIFO would stall the window for good,
    // /dev/zero would exhaust the memory).
    void helpReadsOnlyBoundedRegularFilesOfItsFolder() {
        QTemporaryDir elsewhere;
        // The size of 4 by 4 serves as the mark of a picture that was read. A refused one may come
        // back as nothing or as something else, as long as it has another size.
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save("own.png") && picture.save(elsewhere.filePath("outside.png")));
        QVERIFY(::mkfifo("pipe.png", 0600) == 0);
        // One byte over the limit, the smallest size that must be refused. resize() sets the
        // length without the test writing that much data.
        QFile big("big.png");
        QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(lexaro::reader::kLargestHelpResource + 1));
        big.close();
        // The names of both links lie in the page's folder while their targets lie outside, so a
        // check of the name alone would let them through.
        QVERIFY(QFile::link("/dev/zero", "zero-link.png"));
        QVERIFY(QFile::link(elsewhere.filePath("outside.png"), "outside-link.png"));
        const QStringList refused{"/dev/zero",     "pipe.png",         "big.png",
                                  "zero-link.png", "outside-link.png", elsewhere.filePath("outside.png")};
        QString html = "<html><head><title>Справка</title></head><body>";
        // The refused names come first and the good picture last, so finding own.png and the
        // closing "Конец" shows that a refusal does not stop the rest of the page.
        for (const QString& name : refused + QStringList{"own.png"}) html += "<p><img src=\"" + name + "\"></p>";
        QFile page("Lexaro.html");
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write((html + "<p>Конец</p></body></html>").toUtf8());
        page.close();

        MainForm form(lexaro::testing::bibleData());
        form.show();
        parts(form).action("ToolButton3")->trigger();
        auto* help = form.findChild<QTextBrowser*>("HelpPage");
        QVERIFY(help);
        QVERIFY(help->toPlainText().contains("Конец"));
        // Asks the document for the image under the name the page uses; the document turns to the
        // browser for what it does not hold yet. A result that is not an image becomes a null
        // QImage, whose size differs from 4 by 4.
        const auto shown = [help](const QString& name) {
            return help->document()->resource(QTextDocument::ImageResource, QUrl(name)).value<QImage>().size();
        };
        for (const QString& name : refused) QVERIFY2(shown(name) != picture.size(), qPrintable(name));
        QCOMPARE(shown("own.png"), picture.size());
        // init() removes just the page among these names. The others have to go here, because
        // mkfifo() and QFile::link() fail when the name is already taken. Removing a link leaves
        // its target in place.
        for (const char* name : {"own.png", "pipe.png", "big.png", "zero-link.png", "outside-link.png", "Lexaro.html"})
            QFile::remove(name);
    }

    // F1 brings the help from any window and Esc takes it away; every tool-bar button names the key
    // that does its work, and those keys do it.
    void theKeysAreNamedOnTheToolBarAndWork() {
        ReaderWindows windows;
        MainForm& form = windows.mainForm();
        form.show();
        form.activateWindow();
        // Shortcuts work in the active window, so the key is sent after the activation has
        // arrived. The same wait is needed for the help window, since focusWidget() is null while
        // no window of the program is active.
        QTRY_VERIFY(form.isActiveWindow());
        Desktop desktop;
        writeHelpPage();
        QTest::keyClick(parts(form).r(), Qt::Key_F1);
        auto* help = form.findChild<QTextBrowser*>("HelpPage");
        QVERIFY(help && help->isVisible());
        QTRY_VERIFY(help->isActiveWindow());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());

        // Turns the key into the spelling the platform shows to the reader, which is the one
        // expected in the tool tips.
        const auto named = [](const QString& key) { return QKeySequence(key).toString(QKeySequence::NativeText); };
        const QList<QPair<const char*, QString>> keys = {
            {"Undo", "Alt+Left"},         {"Redo", "Alt+Right"},
            {"ToolButton1", "Ctrl+F"},    {"ToolButton11", "Ctrl+G"},
            {"ToolButton2", "Ctrl+PgUp"}, {"ToolButton4", "Ctrl+PgDown"},
            {"ToolButton6", "Ctrl+B"},    {"ToolButton8", "Ctrl+C"},
            {"ParalBut", "Ctrl+Shift+P"}, {"Readings", "Ctrl+D"},
            {"ToolButton3", "F1"},        {"ToolButton5", "Ctrl+Alt+X"},
            {"ToolButton13", "Ctrl+,"},   {"FontSize", "Ctrl+="},
            {"ReferenceBox", "Ctrl+L"},   {"ParallelTexts", "Ctrl+Shift+E"}};
        QStringList hinted;
        for (const auto& [name, key] : keys) {
            // An entry may be an action or a plain widget, and the two keep their tool tips
            // separately. An unknown name gives a null pointer, both casts fail, the hint stays
            // empty and the check reports the name.
            QObject* button = parts(form).ToolBar1()->findChild<QObject*>(name);
            QString hint;
            if (auto* action = qobject_cast<QAction*>(button))
                hint = action->toolTip();
            else if (auto* widget = qobject_cast<QWidget*>(button))
                hint = widget->toolTip();
            QVERIFY2(hint.contains(named(key)), qPrintable(QString("%1: %2").arg(name, hint)));
            // Collected for the reverse check below: a visible button whose tool tip is not in
            // this list has no key in the table. It works for actions too, because a tool button
            // takes the tool tip of its action.
            hinted << hint;
        }
        // No button of the tool bar is left without its key.
        for (QWidget* button : parts(form).ToolBar1()->findChildren<QWidget*>())
            if (button->isVisibleTo(&form) && !button->toolTip().isEmpty() && button->objectName() != "FontSize")
                QVERIFY2(hinted.contains(button->toolTip()), qPrintable(button->toolTip()));

        // The new keys: the bookmarks' strip and the parallel passages.
        form.activateWindow();
        // The help window was the active one before Esc, so the main form must be active again
        // before its shortcuts are tried. Both states are checked before the key as well as after
        // it, which shows that the key made the change.
        QTRY_VERIFY(form.isActiveWindow());
        QVERIFY(!parts(form).Zakl()->isVisible());
        QTest::keyClick(parts(form).r(), Qt::Key_B, Qt::ControlModifier);
        QVERIFY(parts(form).Zakl()->isVisible());
        QVERIFY(!parts(form).ParalBut()->isChecked());
        QTest::keyClick(parts(form).r(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(parts(form).ParalBut()->isChecked());
    }

private:
    // Filled by the sink from init() and emptied there, so a test sees its own messages and no
    // others.
    QStringList messages;
};

// Besides main(), the macro defines a static whose initialiser turns on the test mode for standard
// paths before the application object and the forms are created. The moc output is included after
// it because classes with Q_OBJECT are defined in this source and not in a header.
LEXARO_WIDGET_TEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"

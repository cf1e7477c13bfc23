// The reader's marks in the reading window: highlights over the verses a selection touches and
// their undo, a note saved as it is typed with its marker, the panel "Мои заметки" (filters,
// search, the count in its header, a click to the verse) and the damaged database at start.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <sys/stat.h>

#include "marks/highlight_colours.h"
#include "marks/labels_form.h"
#include "marks/note_editor.h"
#include "marks/panel_keeper.h"
#include "marks/study_desk.h"
#include "marks/study_panel.h"
#include "print/passage_printer.h"
#include "reader/bookmark_strip.h"
#include "reader/main_form.h"
#include "storage/bookmark_file.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/shown_form.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "text/view_position.h"
#include "ui/message_box.h"
#include "widget_test_main.h"

using lexaro::marks::StudyDesk;
using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::reader::test::shownForm;
using lexaro::study::Colour;
using lexaro::study::MarkKind;
using lexaro::text::Scripture;
using lexaro::text::VerseAddress;

namespace {

const Scripture& bible() { return Scripture::bible(); }

// The desk is found by its object name among the window's children and dereferenced at once, so
// the window must already have created it. Tests use it to reach the mark store and to replace the
// questions and messages the desk would show.
StudyDesk& deskOf(const MainForm& form) { return *form.findChild<StudyDesk*>(QStringLiteral("StudyDesk")); }

QAction* action(const MainForm& form, const char* name) { return parts(form).action(name); }

// Selects the verses first..last of the text, as a reader dragging over them would.
void selectVerses(MainForm& form, const VerseAddress& first, const VerseAddress& last) {
    const auto from = bible().offsetsOf(first);
    const auto to = bible().offsetsOf(last);
    QVERIFY(from && to);
    // The first argument is where the caret ends and the second where the selection starts. Two
    // characters past the caret place of the last verse is enough to touch that verse, and it
    // counts as selected without being covered to its end. With the same address twice, the
    // selection lies in one verse.
    parts(form).navigator()->ScrollToOffset(to->caret + 2, from->caret);
    parts(form).navigator()->ShowPosition();
}

// The verses of the chapter the view shades, as (verse, colour) pairs.
QList<QPair<int, QColor>> shadedVerses(const MainForm& form) {
    // Reads the colours from the view's extra selections, not from the store, so a test sees what
    // is really drawn. The landing line and selections without a background are skipped. A start
    // position in the view is converted to an offset of the text and then to a verse. Only the
    // verse number is returned, so callers keep to one chapter.
    QList<QPair<int, QColor>> shaded;
    for (const auto& selection : parts(form).r()->extraSelections()) {
        if (selection.format.property(QTextFormat::FullWidthSelection).toBool()) continue;  // the landing
        if (!selection.format.hasProperty(QTextFormat::BackgroundBrush)) continue;
        const auto offset = lexaro::text::offsetOfViewPosition(bible(), selection.cursor.selectionStart());
        const auto address = bible().addressAt(offset);
        if (address) shaded.append({address->verse, selection.format.background().color()});
    }
    return shaded;
}

// Asks the store, whereas shadedVerses() asks the view. Tests that use both notice when a change
// reaches one and not the other.
std::vector<lexaro::study::Mark> allMarks(const MainForm& form) { return deskOf(form).store().marks(); }

// Types text key by key, as the window system delivers letters QTest has no key for.
void typeText(QWidget* widget, const QString& text) {
    // Each letter travels as the text of a key event with an unknown key code, which is enough for
    // an edit field to insert it. sendEvent() delivers at once, so the text is in the widget when
    // the loop ends. An empty string sends nothing.
    for (const QChar letter : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

lexaro::marks::StudyPanel* openPanel(const MainForm& form) {
    action(form, "ShowStudyPanel")->trigger();
    auto* panel = form.findChild<lexaro::marks::StudyPanel*>(QStringLiteral("StudyPanel"));
    // The function returns a pointer, so QVERIFY, which leaves with a plain return, cannot be used
    // in it. A panel that does not appear within the wait ends the whole run instead.
    if (!QTest::qWaitFor([panel] { return panel->isVisible(); })) qFatal("the panel does not show");
    return panel;
}

lexaro::marks::PanelKeeper& keeperOf(const MainForm& form) {
    return *form.findChild<lexaro::marks::PanelKeeper*>(QStringLiteral("PanelKeeper"));
}

QString databasePath() { return StudyDesk::defaultPath(); }

// SQLite may keep recent changes in the -wal file and its index in -shm, so both go together with
// the database, or old contents could meet a new file. Copies set aside by an earlier test are
// removed too, because the test of a damaged database counts them.
void removeDatabase() {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(databasePath() + suffix);
    QDir folder = QFileInfo(databasePath()).dir();
    for (const QString& aside : folder.entryList({QStringLiteral("study.sqlite.damaged-*")}, QDir::Files))
        QFile::remove(folder.filePath(aside));
}

}  // namespace

class StudyTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    // Runs before each test and before each data row, so each one starts without a database. The
    // general message sink is silenced here. Tests that care about messages from the marks set the
    // desk's own callbacks instead.
    void init() {
        removeDatabase();
        lexaro::ui::setMessageSink([](const QString&) {});
    }
    void cleanup() { lexaro::ui::setMessageSink({}); }

    void aSelectionAcrossVersesHighlightsEachAndCtrlZTakesItBack() {
        auto form = shownForm();
        selectVerses(*form, {1, 1, 2}, {1, 1, 4});
        action(*form, "Highlight_green")->trigger();
        // The selection becomes one mark with a first and a last verse, not one mark for each
        // verse. Addresses are book, chapter and verse, so {1, 1, 2} to {1, 1, 4} shades three
        // verses from a single record.
        const auto marks = allMarks(*form);
        QCOMPARE(marks.size(), std::size_t(1));
        QCOMPARE(marks.front().first, (VerseAddress{1, 1, 2}));
        QCOMPARE(marks.front().last, (VerseAddress{1, 1, 4}));
        QCOMPARE(marks.front().colour, Colour::Green);
        const QColor green = lexaro::marks::highlightShade(Colour::Green);
        QCOMPARE(shadedVerses(*form), (QList<QPair<int, QColor>>{{2, green}, {3, green}, {4, green}}));

        // The middle verse loses its colour; the verses on either side keep theirs.
        selectVerses(*form, {1, 1, 3}, {1, 1, 3});
        // Taking the colour from verse 3 splits the range 2-4 into two marks, one for verse 2 and
        // one for verse 4. Undo must therefore do more than add a colour: the count below goes
        // back from two marks to one.
        action(*form, "RemoveHighlight")->trigger();
        QCOMPARE(shadedVerses(*form), (QList<QPair<int, QColor>>{{2, green}, {4, green}}));
        QCOMPARE(allMarks(*form).size(), std::size_t(2));

        // Ctrl+Z in the text brings the verse's colour back, and then takes the highlight away.
        QTest::keyClick(parts(*form).r(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shadedVerses(*form), (QList<QPair<int, QColor>>{{2, green}, {3, green}, {4, green}}));
        QCOMPARE(allMarks(*form).size(), std::size_t(1));
        QTest::keyClick(parts(*form).r(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(shadedVerses(*form).isEmpty());
        QVERIFY(allMarks(*form).empty());
    }

    // Ctrl+Z takes back the last change, a bookmark's deletion or a highlight, then the one before.
    void ctrlZUndoesTheLastChangeBookmarkOrMark() {
        const std::vector<lexaro::storage::BookmarkRecord> stored = {{bible().books().start(1), "A"},
                                                                     {bible().books().start(2), "B"}};
        {
            // The block closes the file before the window is built, so the window reads complete
            // records at its start.
            QFile file(lexaro::storage::kBookmarksFileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::fromStdString(lexaro::storage::serializeBookmarks(stored)));
        }
        auto form = shownForm();
        selectVerses(*form, {1, 1, 2}, {1, 1, 2});
        action(*form, "Highlight_yellow")->trigger();
        // The highlight was made first and the bookmark is deleted second, so the two undo steps
        // must come in the opposite order. After the first Ctrl+Z the bookmark is back and the
        // highlight still stands. After the second the highlight is gone and both bookmarks
        // remain.
        parts(*form).Zakl()->selectTab(0);
        parts(*form).bookmarkBar()->DelZaklClick();
        QCOMPARE(parts(*form).Zakl()->count(), 1);
        QTest::keyClick(parts(*form).r(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(parts(*form).Zakl()->count(), 2);
        QCOMPARE(allMarks(*form).size(), std::size_t(1));
        QTest::keyClick(parts(*form).r(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(allMarks(*form).empty());
        QCOMPARE(parts(*form).Zakl()->count(), 2);
        // init() clears only the database and its companions, so this test takes away its own
        // bookmark file and later tests start without it.
        QFile::remove(lexaro::storage::kBookmarksFileName);
    }

    void anotherColourOverAHighlightTakesItsVersesOnly() {
        auto form = shownForm();
        selectVerses(*form, {1, 1, 2}, {1, 1, 5});
        action(*form, "Highlight_yellow")->trigger();
        // Yellow covers verses 2-5 and blue then covers 4-6. Verses 4 and 5 change to blue and 6
        // is new, while 2 and 3 stay yellow. Each verse appears once in the expected list, so
        // overlapping colours are not laid over each other.
        selectVerses(*form, {1, 1, 4}, {1, 1, 6});
        action(*form, "Highlight_blue")->trigger();
        const QColor yellow = lexaro::marks::highlightShade(Colour::Yellow);
        const QColor blue = lexaro::marks::highlightShade(Colour::Blue);
        QCOMPARE(shadedVerses(*form),
                 (QList<QPair<int, QColor>>{{2, yellow}, {3, yellow}, {4, blue}, {5, blue}, {6, blue}}));
    }

    void aNoteIsSavedAsItIsTypedAndShowsAMarkerNotAColour() {
        auto form = shownForm();
        selectVerses(*form, {1, 1, 8}, {1, 1, 8});
        action(*form, "NoteToVerse")->trigger();
        auto* editor = form->findChild<lexaro::marks::NoteEditor*>(QStringLiteral("NoteEditor"));
        QVERIFY(editor->isVisible());
        auto* text = editor->findChild<QPlainTextEdit*>(QStringLiteral("NoteText"));
        // The editor must have taken the focus before the letters are sent, as it would have for a
        // person typing.
        QTRY_VERIFY(text->hasFocus());
        typeText(text, QStringLiteral("Твердь"));
        // Saved after the pause, with no further key.
        QTRY_COMPARE(allMarks(*form).size(), std::size_t(1));
        // A separate wait for the text, because a mark may already exist while its note is not yet
        // complete.
        QTRY_COMPARE(QString::fromStdString(allMarks(*form).front().note), QStringLiteral("Твердь"));
        QCOMPARE(allMarks(*form).front().kind, MarkKind::Note);

        // Keys typed just before the editor closes are saved at the close, not lost.
        typeText(text, QStringLiteral(" небом"));
        // The letters just typed are checked directly after close(), with no waiting macro. The
        // closing itself has to write what the pause has not yet saved.
        editor->close();
        QCOMPARE(QString::fromStdString(allMarks(*form).front().note), QStringLiteral("Твердь небом"));

        // The verse shows a marker and no colour; the marker's tip is the note's first line.
        QVERIFY(shadedVerses(*form).isEmpty());
        // An empty rectangle means that the verse shows no marker. Verse 7 is checked as well, so
        // a marker drawn for the neighbours of verse 8 would fail the test.
        const QRect marker = parts(*form).r()->noteMarkerRect({1, 1, 8});
        QVERIFY(!marker.isEmpty());
        QVERIFY(parts(*form).r()->noteTip(VerseAddress{1, 1, 8}).contains(QStringLiteral("Твердь небом")));
        QVERIFY(parts(*form).r()->noteMarkerRect({1, 1, 7}).isEmpty());

        // A click on the marker opens the note.
        QTest::mouseClick(parts(*form).r()->viewport(), Qt::LeftButton, {}, marker.center());
        QTRY_VERIFY(editor->isVisible());
        QCOMPARE(text->toPlainText(), QStringLiteral("Твердь небом"));

        // Deleting it is undone by Ctrl+Z.
        QTest::mouseClick(editor->findChild<QWidget*>(QStringLiteral("NoteDelete")), Qt::LeftButton);
        QVERIFY(allMarks(*form).empty());
        QVERIFY(parts(*form).r()->noteMarkerRect({1, 1, 8}).isEmpty());
        QTest::keyClick(parts(*form).r(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(allMarks(*form).size(), std::size_t(1));
        QVERIFY(!parts(*form).r()->noteMarkerRect({1, 1, 8}).isEmpty());
    }

    void aNoteOnSelectedVersesCoversThemAll() {
        auto form = shownForm();
        selectVerses(*form, {1, 1, 2}, {1, 1, 4});
        action(*form, "NoteToVerse")->trigger();
        auto* editor = form->findChild<lexaro::marks::NoteEditor*>(QStringLiteral("NoteEditor"));
        QCOMPARE(editor->reference(), QStringLiteral("Заметка к Быт.1:2-4"));
        auto* text = editor->findChild<QPlainTextEdit*>(QStringLiteral("NoteText"));
        typeText(text, QStringLiteral("Тьма"));
        // Saves at once instead of waiting for the typing pause, so the store can be read on the
        // next line.
        editor->saveNow();
        const auto marks = allMarks(*form);
        QCOMPARE(marks.size(), std::size_t(1));
        QCOMPARE(marks.front().first, (VerseAddress{1, 1, 2}));
        QCOMPARE(marks.front().last, (VerseAddress{1, 1, 4}));
        for (const int verse : {2, 3, 4}) QVERIFY(!parts(*form).r()->noteMarkerRect({1, 1, verse}).isEmpty());
        // The same verses open the same note again, not a new one.
        editor->close();
        // The lookup goes by the verses: selecting 2-4 again must bring the text back into the
        // editor, which shows that the existing note was found for the same range.
        selectVerses(*form, {1, 1, 2}, {1, 1, 4});
        action(*form, "NoteToVerse")->trigger();
        QCOMPARE(text->toPlainText(), QStringLiteral("Тьма"));
    }

    // Closing the reader, by any way, keeps the keys typed just before.
    void closingTheReaderKeepsTheNoteTypedJustBefore() {
        auto form = shownForm();
        selectVerses(*form, {1, 1, 8}, {1, 1, 8});
        action(*form, "NoteToVerse")->trigger();
        auto* text = form->findChild<QPlainTextEdit*>(QStringLiteral("NoteText"));
        QTRY_VERIFY(text->hasFocus());
        typeText(text, QStringLiteral("Вечер и утро"));
        // Called directly, without close(), so the test does not lean on the editor's own saving
        // when it closes. There is no wait between the last letter and this call either, which
        // means the pause has not done the work.
        form->saveBeforeExit();  // the display gone: no window closes, no event arrives
        // A second store opens the same database file while the window is still alive. It can see
        // only what has reached the database, so a note held merely in the window's memory would
        // be missing.
        lexaro::study::MarkStore other;
        QVERIFY(other.open(QFile::encodeName(databasePath()).toStdString()).usable());
        QCOMPARE(other.marks().size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(other.marks().front().note), QStringLiteral("Вечер и утро"));
    }

    void thePanelFiltersSearchesAndCountsWhatItShows_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("header");
        // The three numbers are positions in the panel's lists for kind, colour and label, where 0
        // leaves that filter open. The data function below stores three highlights and two notes,
        // so kind 1 gives 3 and kind 2 gives 2. The header also has to use the right Russian
        // plural: 1 отметка, 2 отметки, 5 отметок.
        QTest::newRow("everything") << QString() << 0 << 0 << 0 << QStringLiteral("Показано: 5 отметок");
        QTest::newRow("ё as е, any case")
            << QStringLiteral("ЕЛКА") << 0 << 0 << 0 << QStringLiteral("Показано: 2 отметки");
        QTest::newRow("highlights") << QString() << 1 << 0 << 0 << QStringLiteral("Показано: 3 отметки");
        QTest::newRow("notes") << QString() << 2 << 0 << 0 << QStringLiteral("Показано: 2 отметки");
        QTest::newRow("pink") << QString() << 0 << 4 << 0 << QStringLiteral("Показано: 1 отметка");
        QTest::newRow("a label") << QString() << 0 << 0 << 1 << QStringLiteral("Показано: 1 отметка");
        QTest::newRow("nothing found") << QStringLiteral("пальма") << 0 << 0 << 0
                                       << QStringLiteral("Показано: 0 отметок");
    }
    void thePanelFiltersSearchesAndCountsWhatItShows() {
        QFETCH(QString, search);
        QFETCH(int, kind);
        QFETCH(int, colour);
        QFETCH(int, label);
        QFETCH(QString, header);
        auto form = shownForm();
        auto& store = deskOf(*form).store();
        // The marks go straight into the store, past the commands of the window. The views hear
        // nothing of that, so marksChangedNow() has to follow once the marks and the label are in
        // place.
        QVERIFY(store.addHighlight({1, 1, 1}, {1, 1, 1}, Colour::Yellow));
        QVERIFY(store.addHighlight({2, 3, 14}, {2, 3, 15}, Colour::Pink));
        const auto green = store.addHighlight({1, 22, 1}, {1, 22, 2}, Colour::Green);
        // The two notes write the same word differently, one with ё in small letters and one with
        // a capital Е. The search for ЕЛКА has to find both, which gives the count of 2 for that
        // row.
        QVERIFY(store.addNote({1, 1, 2}, {1, 1, 2}, "Зелёная ёлка"));
        QVERIFY(store.addNote({2, 5, 3}, {2, 5, 4}, "Елка и сосна"));
        const auto prayer = store.addLabel("Молитва");
        QVERIFY2(green && prayer, (green.problem + prayer.problem).c_str());
        // The label goes to the green highlight alone, so the row that filters by the label
        // expects one mark.
        QVERIFY(store.setLabels(green.id, {prayer.id}));
        deskOf(*form).marksChangedNow();

        action(*form, "ShowStudyPanel")->trigger();
        auto* panel = form->findChild<lexaro::marks::StudyPanel*>(QStringLiteral("StudyPanel"));
        QTRY_VERIFY(panel->isVisible());
        panel->findChild<QComboBox*>(QStringLiteral("StudyKind"))->setCurrentIndex(kind);
        panel->findChild<QComboBox*>(QStringLiteral("StudyColour"))->setCurrentIndex(colour);
        panel->findChild<QComboBox*>(QStringLiteral("StudyLabel"))->setCurrentIndex(label);
        typeText(panel->findChild<QLineEdit*>(QStringLiteral("StudySearch")), search);
        QCOMPARE(panel->header(), header);
        // Takes the number out of the header: from "Показано: 5 отметок" the part after the first
        // space is "5 отметок", and its first word gives 5. The list must have that many rows, so
        // the count in the header and the rows shown cannot drift apart.
        const int rows = QStringView(header).mid(header.indexOf(u' ') + 1).split(u' ').front().toInt();
        QCOMPARE(panel->findChild<QListWidget*>(QStringLiteral("StudyList"))->count(), rows);
    }

    void aClickInThePanelGoesToTheVerseAsOnePlaceOfTheHistory() {
        auto form = shownForm();
        QVERIFY(deskOf(*form).store().addNote({2, 3, 14}, {2, 3, 14}, "Так возлюбил"));
        deskOf(*form).marksChangedNow();
        action(*form, "ShowStudyPanel")->trigger();
        auto* list = form->findChild<QListWidget*>(QStringLiteral("StudyList"));
        QTRY_COMPARE(list->count(), 1);
        // Remembered before the click, so the test can measure the step the click adds and does
        // not depend on where the history starts.
        const int newest = parts(*form).history().newest();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        const auto verse = bible().offsetsOf({2, 3, 14});
        QCOMPARE(bible().addressAt(parts(*form).r()->caretOffset()), std::optional<VerseAddress>({2, 3, 14}));
        // The history is a ring of 256 slots, so the next slot after 255 is 0. The click must move
        // it by exactly one: a jump recorded twice would land one slot further.
        QCOMPARE(int(parts(*form).history().newest()), (newest + 1) % 256);
        QCOMPARE(parts(*form).r()->landingLine(), verse->line);
    }

    void labelsAreMadeNamedColouredAndRemovedWithoutTheirMarks() {
        auto form = shownForm();
        auto& store = deskOf(*form).store();
        const auto highlight = store.addHighlight({1, 1, 1}, {1, 1, 1}, Colour::Yellow);
        // Declared after the window that is its parent, so it is destroyed first and removes
        // itself from the parent's children. In the other order the parent would try to delete an
        // object on the stack.
        lexaro::marks::LabelsForm labels(deskOf(*form), form.get());
        QStringList answers{QStringLiteral("Молитва"), QStringLiteral("К воскресной группе")};
        // Replaces the question for a name, so no dialog waits for input. The answers are handed
        // out in order: the first names the new label, the second is used by the rename. A further
        // question would find the list empty.
        labels.askName = [&](const QString&, const QString&) { return answers.takeFirst(); };
        QTest::mouseClick(labels.findChild<QPushButton*>(QStringLiteral("AddLabel")), Qt::LeftButton);
        QCOMPARE(deskOf(*form).labelNames(), QStringList{QStringLiteral("Молитва")});
        // labelNamed() is dereferenced directly, which relies on the label added just before. The
        // check of labelNames() above has already shown that it is there.
        QVERIFY(store.setLabels(highlight.id, {store.labelNamed("Молитва")->id}));
        QTest::mouseClick(labels.findChild<QPushButton*>(QStringLiteral("RenameLabel")), Qt::LeftButton);
        QCOMPARE(deskOf(*form).labelNames(), QStringList{QStringLiteral("К воскресной группе")});
        // The colour is chosen by triggering an entry of the button's menu without opening it.
        // Position 3, counted from 0, is blue.
        labels.findChild<QPushButton*>(QStringLiteral("LabelColour"))->menu()->actions().at(3)->trigger();
        QCOMPARE(store.labels().front().colour, Colour::Blue);
        QTest::mouseClick(labels.findChild<QPushButton*>(QStringLiteral("RemoveLabel")), Qt::LeftButton);
        QVERIFY(store.labels().empty());
        QCOMPARE(allMarks(*form).size(), std::size_t(1));  // the mark stays, without the label
        QVERIFY(allMarks(*form).front().labels.empty());
    }

    void aRowOfThePanelTakesLabelsAndIsDeletedUndoably() {
        auto form = shownForm();
        auto& store = deskOf(*form).store();
        QVERIFY(store.addHighlight({1, 1, 1}, {1, 1, 1}, Colour::Yellow));
        QVERIFY(store.addLabel("Молитва"));
        deskOf(*form).marksChangedNow();
        auto* panel = openPanel(*form);
        auto* list = panel->findChild<QListWidget*>(QStringLiteral("StudyList"));
        QTRY_COMPARE(list->count(), 1);
        list->setCurrentRow(0);
        QMenu* menu = panel->actionsMenu();
        // The signal is sent by hand so that the menu prepares its entries as it would on opening,
        // without a popup that would wait for a choice. The submenu of labels is looked up after
        // that.
        emit menu->aboutToShow();
        menu->findChild<QMenu*>(QStringLiteral("MarkLabels"))->actions().front()->trigger();
        QCOMPARE(deskOf(*form).labelNamesOf(allMarks(*form).front()), QStringList{QStringLiteral("Молитва")});
        QVERIFY(list->item(0)->text().contains(QStringLiteral("Молитва")));
        list->setCurrentRow(0);
        QTest::keyClick(list, Qt::Key_Delete);
        QVERIFY(allMarks(*form).empty());
        QCOMPARE(list->count(), 0);
        // The undo has to restore the mark together with its label. A mark added anew from its
        // verses and colour alone would pass the count but fail the last check.
        QTest::keyClick(parts(*form).r(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(allMarks(*form).size(), std::size_t(1));
        QCOMPARE(deskOf(*form).labelNamesOf(allMarks(*form).front()), QStringList{QStringLiteral("Молитва")});
    }

    // The JSON export of what the panel shows, imported into a fresh database, gives back the same
    // marks; importing it again adds nothing and says so. The Markdown and the PDF hold the list.
    void theShownMarksGoOutAndComeBackIn() {
        QTemporaryDir files;
        const QString json = files.filePath(QStringLiteral("marks.json"));
        const QString markdown = files.filePath(QStringLiteral("marks.md"));
        const QString pdf = files.filePath(QStringLiteral("marks.pdf"));
        // Kept outside the block, because the window and its store are gone by the time the
        // imported marks are compared with these.
        std::vector<lexaro::study::Mark> exported;
        {
            auto form = shownForm();
            auto& store = deskOf(*form).store();
            QVERIFY(store.addHighlight({1, 1, 1}, {1, 1, 2}, Colour::Orange));
            const auto note = store.addNote({1, 2, 3}, {1, 2, 3}, "Покой **седьмого** дня");
            const auto label = store.addLabel("Молитва", Colour::Green);
            QVERIFY(store.setLabels(note.id, {label.id}));
            deskOf(*form).marksChangedNow();
            auto* panel = openPanel(*form);
            QStringList told;
            deskOf(*form).tell = [&](const QString& text) { told << text; };
            // The two exports ask for a file one after the other, so the paths are handed out in
            // that order: JSON first, Markdown second. An attempt to open a file for reading would
            // get an empty path here.
            QStringList paths{json, markdown};
            keeperOf(*form).chooseFile = [&](bool saving, const QString&, const QString&, const QString&) {
                return saving ? paths.takeFirst() : QString();
            };
            keeperOf(*form).exportJson();
            keeperOf(*form).exportMarkdown();
            QCOMPARE(told.size(), 2);
            QVERIFY2(told.front().contains(QStringLiteral("2 отметки")), qPrintable(told.front()));
            QFile shared(markdown);
            QVERIFY(shared.open(QIODevice::ReadOnly));
            const QString sharedText = QString::fromUtf8(shared.readAll());
            // The note's own asterisks must come through unchanged. The next check looks for the
            // words of the first verse, so the list carries the text of the marked verses and not
            // just their references.
            QVERIFY(sharedText.contains(QStringLiteral("Покой **седьмого** дня")));
            QVERIFY(sharedText.contains(QStringLiteral("В начале сотворил Бог небо и землю")));
            keeperOf(*form).printer().askPdfPath = [&](const QString&) { return pdf; };
            keeperOf(*form).printer().pdfAction()->trigger();
            // Only the size is checked, as a sign that pages were written. The contents of the PDF
            // are not read.
            QVERIFY(QFileInfo(pdf).size() > 1000);
            Q_UNUSED(panel);
            exported = store.marks();
        }
        // The first window was destroyed with the block above, so the database is no longer in use
        // when its files are removed. The second window then starts with no marks, and whatever
        // appears later comes from the JSON.
        removeDatabase();
        auto form = shownForm();
        QVERIFY(allMarks(*form).empty());
        QStringList told;
        deskOf(*form).tell = [&](const QString& text) { told << text; };
        keeperOf(*form).chooseFile = [&](bool, const QString&, const QString&, const QString&) { return json; };
        keeperOf(*form).importJson();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.front().startsWith(QStringLiteral("Добавлено: 2 отметки, меток: 1.")), qPrintable(told.front()));
        const auto imported = allMarks(*form);
        QCOMPARE(imported.size(), exported.size());
        for (std::size_t i = 0; i < imported.size(); ++i) {
            // The uid is compared because it identifies a mark across databases, and it is what
            // the second import can recognise. Marks are compared by position, so the order of the
            // two lists has to agree as well.
            QCOMPARE(imported[i].uid, exported[i].uid);
            QCOMPARE(imported[i].first, exported[i].first);
            QCOMPARE(imported[i].last, exported[i].last);
            QCOMPARE(imported[i].note, exported[i].note);
            QCOMPARE(imported[i].colour, exported[i].colour);
        }
        QCOMPARE(deskOf(*form).labelNamesOf(imported.back()), QStringList{QStringLiteral("Молитва")});
        // The highlight covers verses 1 and 2 of the first chapter, which makes two shaded verses.
        // The note adds a marker but no shade, so the number is 2 although it does not count the
        // marks.
        QCOMPARE(shadedVerses(*form).size(), 2);  // shown at once
        keeperOf(*form).importJson();
        QVERIFY2(told.back().contains(QStringLiteral("Добавлено: 0 отметок")), qPrintable(told.back()));
        QCOMPARE(allMarks(*form).size(), exported.size());
    }

    // A second reader's change shows once the window is activated again.
    void anotherReadersChangeShowsWhenTheWindowComesBack() {
        auto form = shownForm();
        QVERIFY(shadedVerses(*form).isEmpty());
        // Stands for another running reader: its own store on the same database file, with no link
        // to the window. The write succeeds while the window is open, but the window is not told
        // about it.
        lexaro::study::MarkStore other;
        QVERIFY(other.open(QFile::encodeName(databasePath()).toStdString()).writable());
        QVERIFY(other.addHighlight({1, 1, 1}, {1, 1, 1}, Colour::Pink));
        QVERIFY(shadedVerses(*form).isEmpty());  // nothing read behind the reader's back
        // Sending the event directly imitates the return to the window without needing a window
        // manager. It is handled before sendEvent() returns, so the new shade can be checked at
        // once.
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(form.get(), &activated);
        QCOMPARE(shadedVerses(*form), (QList<QPair<int, QColor>>{{1, lexaro::marks::highlightShade(Colour::Pink)}}));
    }

    // A folder or a FIFO where the database belongs: told once, left alone, the reader starts, and
    // a highlight then says plainly why it cannot be kept.
    void noFileAtTheDatabasesPlaceIsToldAndLeftAlone_data() {
        QTest::addColumn<bool>("fifo");
        QTest::newRow("a folder") << false;
        QTest::newRow("a FIFO") << true;
    }
    void noFileAtTheDatabasesPlaceIsToldAndLeftAlone() {
        QFETCH(bool, fifo);
        QDir().mkpath(QFileInfo(databasePath()).path());
        const QByteArray path = QFile::encodeName(databasePath());
        // mkfifo() reports success with 0 and mkdir() with true, hence the comparison in one
        // branch only. The parent folder is created two lines earlier, because neither call makes
        // missing folders.
        QVERIFY(fifo ? ::mkfifo(path.constData(), 0600) == 0 : QDir().mkdir(databasePath()));
        // The window is built here and not by shownForm(), because both callbacks must be replaced
        // before show(). Otherwise the start-up message would go to the normal dialogs.
        auto form = std::make_unique<MainForm>(lexaro::testing::bibleData());
        QStringList said;
        deskOf(*form).askToStartAfresh = [&](const QString& question) {
            said << question;
            return false;
        };
        // Questions and plain messages go into one list, so the total proves that the problem is
        // told once, whichever of the two ways is used.
        deskOf(*form).tell = [&](const QString& text) { said << text; };
        form->show();
        QTRY_COMPARE(said.size(), 1);
        QVERIFY2(said.front().contains(databasePath()), qPrintable(said.front()));
        // More than a million characters in the view means that the text of the books was loaded,
        // so the trouble with the database did not hold up the reader itself.
        QVERIFY(parts(*form).r()->document()->characterCount() > 1000000);
        selectVerses(*form, {1, 1, 1}, {1, 1, 1});
        action(*form, "Highlight_yellow")->trigger();
        QCOMPARE(said.size(), 2);
        QVERIFY(!said.back().isEmpty());
        QVERIFY(shadedVerses(*form).isEmpty());
        const QFileInfo left(databasePath());
        // A FIFO exists but is not a regular file, and a folder is still a folder. Either way the
        // object found at the start has not been replaced by a new database.
        QVERIFY(fifo ? !left.isFile() && left.exists() : left.isDir());
        // The place is cleared here because init() uses QFile::remove(), which does not remove a
        // folder. Left behind, the folder would stand where the next test's database belongs.
        if (fifo)
            QFile::remove(databasePath());
        else
            QDir().rmdir(databasePath());
    }

    void aDamagedDatabaseIsToldOnceAndLeftAsItIsUnlessTheReaderAgrees_data() {
        QTest::addColumn<bool>("agree");
        QTest::newRow("left as it is") << false;
        QTest::newRow("moved aside") << true;
    }
    void aDamagedDatabaseIsToldOnceAndLeftAsItIsUnlessTheReaderAgrees() {
        QFETCH(bool, agree);
        QDir().mkpath(QFileInfo(databasePath()).path());
        // A SQLite database starts with a fixed header, and this text does not, so it cannot be
        // taken for one. The bytes are kept in a variable because both outcomes compare a file
        // with them in full.
        const QByteArray damaged = QByteArray("not a database at all, ") + QByteArray(4000, '\x5a');
        {
            QFile file(databasePath());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        auto form = std::make_unique<MainForm>(lexaro::testing::bibleData());
        QStringList questions;
        QStringList told;
        // Answers the question as the data row says, so the same start is tried with a refusal and
        // with consent.
        deskOf(*form).askToStartAfresh = [&](const QString& question) {
            questions << question;
            return agree;
        };
        deskOf(*form).tell = [&](const QString& text) { told << text; };
        form->show();
        QTRY_COMPARE(questions.size(), 1);
        // The path may be shown with the platform's separators or with Qt's forward slashes, and
        // either form is accepted.
        QVERIFY2(questions.front().contains(QDir::toNativeSeparators(databasePath())) ||
                     questions.front().contains(databasePath()),
                 qPrintable(questions.front()));
        QCoreApplication::processEvents();
        QCOMPARE(questions.size(), 1);                                      // once
        QVERIFY(parts(*form).r()->document()->characterCount() > 1000000);  // the reader started
        QDir folder = QFileInfo(databasePath()).dir();
        const QStringList aside = folder.entryList({QStringLiteral("study.sqlite.damaged-*")}, QDir::Files);
        // After a refusal the file must still hold the same bytes, no copy may have been made, and
        // the desk must refuse to write. Without that last rule a later highlight could change the
        // file the reader asked to leave alone.
        if (!agree) {
            QFile file(databasePath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), damaged);
            QVERIFY(aside.isEmpty());
            QVERIFY(!deskOf(*form).writable());
            return;
        }
        // With consent there is exactly one copy, it holds the old bytes, and the message names
        // it. A new database then stands in the old place, which the highlight at the end proves
        // by being stored.
        QCOMPARE(aside.size(), 1);
        QFile kept(folder.filePath(aside.front()));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), damaged);
        QCOMPARE(told.size(), 1);
        QVERIFY(told.front().contains(aside.front()));
        QVERIFY(deskOf(*form).writable());
        selectVerses(*form, {1, 1, 1}, {1, 1, 1});
        action(*form, "Highlight_yellow")->trigger();
        QCOMPARE(allMarks(*form).size(), std::size_t(1));
    }
};

LEXARO_WIDGET_TEST_MAIN(StudyTest)
#include "study_test.moc"

// The parallel-passages panel: toggling, filling, visiting and returning.

#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QtTest>

#include "reader/main_form.h"
#include "reader/status_panels.h"
#include "reader/text_view.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "ui/qt_text.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::text::Scripture;

namespace {

// Drives a shown main form through its panel of parallel passages and checks what the list, the
// status texts, the caret and the jump history hold after each step. Every test but the first
// starts from atGenesisWithPanel; rows are found by their text through items, visited with
// clickItem or the arrow keys, and the outcome is read back through items and panels. Rows come
// from the live list, so an index holds only until the list is refilled. What one form stores in
// the preferences reaches the next form, which the first-words test relies on and undoes.
QStringList items(const MainForm& form) {
    QStringList texts;
    for (int i = 0; i < parts(form).Prl()->count(); ++i) texts << parts(form).Prl()->item(i)->text();
    return texts;
}

// Left to right: the book, the chapter or psalm, the verse, and the note of a visit, such as
// "Ин.", "Гл.1", "Ст.1" and an empty note.
QStringList panels(const MainForm& form) {
    QStringList texts;
    for (int i = 0; i < 4; ++i) texts << parts(form).SB()->panelText(i);
    return texts;
}

// The row must exist: indexOf gives -1 for a missing text, and item() then returns null. Scrolling
// comes first because visualItemRect is in viewport coordinates, and a click outside the viewport
// would miss the row.
void clickItem(MainForm& form, int row) {
    QListWidget* list = parts(form).Prl();
    list->scrollToItem(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// Genesis 1:1 at the caret, with the panel on.
std::unique_ptr<MainForm> atGenesisWithPanel() {
    auto form = std::make_unique<MainForm>(lexaro::testing::bibleData());
    form->show();
    parts(*form).navigator()->GoToChapterVerse({1, 1, 1});
    // The trigger toggles, so this relies on a new form starting with the panel off. The caret is
    // already on the verse, so switching on fills the list for it.
    parts(*form).ParalBut()->trigger();
    return form;
}

}  // namespace

class ParallelPanelTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;  // no stray Settings.dat or BibleBookmarks.dat

private slots:
    void togglingOnFillsTheListForTheCaretsVerse() {
        MainForm form(lexaro::testing::bibleData());
        form.show();
        QVERIFY(!parts(form).Prl()->isVisible());
        QVERIFY(!parts(form).ParalBut()->isChecked());
        parts(form).ParalBut()->trigger();  // on Genesis' heading: the list stays empty
        QVERIFY(parts(form).ParalBut()->isChecked());
        QVERIFY(parts(form).Prl()->isVisible());
        QCOMPARE(parts(form).Prl()->count(), 0);

        // With the panel on, moving the caret is enough to refill the list; its last row leads
        // back to the verse it was filled for.
        parts(form).navigator()->GoToChapterVerse({1, 1, 1});
        QCOMPARE(items(form).last(), QString("вернуться к Быт.1:1"));
        QVERIFY(items(form).contains("Ин.1:1"));
        // The return row has an entry too, so a filled list has as many entries as rows.
        QCOMPARE(parts(form).Prl()->ParallelEntries().size(), static_cast<std::size_t>(parts(form).Prl()->count()));

        parts(form).ParalBut()->trigger();
        QVERIFY(!parts(form).ParalBut()->isChecked());
        QVERIFY(!parts(form).Prl()->isVisible());
    }

    void visitingAPassageLeavesTheListAndRecordsOneJump() {
        auto form = atGenesisWithPanel();
        const QStringList before = items(*form);
        const int john = before.indexOf("Ин.1:1");
        QVERIFY(john >= 0);
        // Read before the click, so that the differences below count the visits alone and not the
        // jump that set up the form.
        const auto jumps = parts(*form).history().newest();
        clickItem(*form, john);
        QCOMPARE(items(*form), before);
        QCOMPARE(panels(*form), (QStringList{"Ин.", "Гл.1", "Ст.1", "Просмотр параллельных мест для Быт.1:1"}));
        QCOMPARE(form->windowTitle(), QString("Евангелие от Иоанна"));
        QCOMPARE(parts(*form).history().newest(), jumps + 1);
        // The status texts could be right with the caret elsewhere, so the caret's own offset is
        // mapped back to its line as well.
        const int line = Scripture::bible().lineOf(parts(*form).r()->caretOffset());
        QCOMPARE(Scripture::bible().line(line).number, 1);

        clickItem(*form, parts(*form).Prl()->count() - 1);  // the way back
        QCOMPARE(panels(*form), (QStringList{"Быт.", "Гл.1", "Ст.1", ""}));
        QCOMPARE(parts(*form).r()->caretOffset(), Scripture::bible().line(2).start);
        // Going back is recorded as a jump of its own, which makes two since the count was taken.
        QCOMPARE(parts(*form).history().newest(), jumps + 2);
    }

    void aPsalmVisitedFromThePanelIsShownAsAPsalm() {
        auto form = atGenesisWithPanel();
        parts(*form).navigator()->GoToChapterVerse({lexaro::text::kPsalmsBook, 127, 1});
        const int psalm = items(*form).indexOf("Пс.118:1");
        QVERIFY(psalm >= 0);
        clickItem(*form, psalm);
        // The second text names a psalm where other books have "Гл.", and the note keeps the verse
        // the list was filled for, not the one visited.
        QCOMPARE(panels(*form), (QStringList{"Пс.", "Пс.118", "Ст.1", "Просмотр параллельных мест для Пс.127:1"}));
        // The arrow keys visit the others: a psalm by "Пс.", a chapter of another book by "Гл.".
        for (int row = psalm + 1; row < parts(*form).Prl()->count() - 1; ++row) {
            // The loop stops short of the return row: with 10 rows and the psalm at row 3, Down
            // visits rows 4 to 8.
            QTest::keyClick(parts(*form).Prl(), Qt::Key_Down);
            const QStringList shown = panels(*form);
            QCOMPARE(shown[1].left(3), QString(shown[0] == "Пс." ? "Пс." : "Гл."));
        }
    }

    void arrowKeysVisitEachPassageAndAKeyInTheViewRefills() {
        auto form = atGenesisWithPanel();
        clickItem(*form, 0);
        // The click on row 0 was a visit too, so the count is taken after it and the Down key must
        // add exactly one.
        const auto jumps = parts(*form).history().newest();
        QTest::keyClick(parts(*form).Prl(), Qt::Key_Down);
        QCOMPARE(parts(*form).history().newest(), jumps + 1);
        QCOMPARE(parts(*form).Prl()->currentRow(), 1);
        QCOMPARE(items(*form).last(), QString("вернуться к Быт.1:1"));

        QTest::keyClick(parts(*form).r(), Qt::Key_Right);  // back in the view: the list follows the caret
        const QStringList shown = panels(*form);
        QCOMPARE(shown[3], QString(""));
        // Rebuilds the reference as the list writes it: mid(3) drops "Гл.", "Пс." or "Ст.", so
        // "Ин.", "Гл.1" and "Ст.1" give "Ин.1:1".
        const QString here = shown[0] + shown[1].mid(3).trimmed() + ":" + shown[2].mid(3);
        // The caret must have left Genesis 1:1, or the old list would pass the next check without
        // a refill.
        QVERIFY(here != QString("Быт.1:1"));
        // A verse may have no parallels; its list is then empty and has no return row to compare.
        if (!items(*form).isEmpty()) QCOMPARE(items(*form).last(), "вернуться к " + here);
    }

    void everyItemCanBeReadWhole() {
        auto form = atGenesisWithPanel();
        QListWidget* list = parts(*form).Prl();
        const QFontMetrics metrics(list->font());
        list->scrollToBottom();
        QCoreApplication::processEvents();  // the list lays its items out
        // The widest text that scrolling can bring into sight: a range of 40 over a viewport 200
        // wide reaches 240.
        const int reach = list->horizontalScrollBar()->maximum() + list->viewport()->width();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const int advance = metrics.horizontalAdvance(item->text());
            QVERIFY2(list->visualItemRect(item).width() >= advance && reach >= advance, qPrintable(item->text()));
            QVERIFY2(list->visualItemRect(item).height() >= metrics.height(), qPrintable(item->text()));
            QVERIFY2(item->toolTip().startsWith(item->text() + "\n"), qPrintable(item->text()));  // and its verse
        }
    }

    void eachItemShowsItsVerseOnHover() {
        auto form = atGenesisWithPanel();
        const int john = items(*form).indexOf("Ин.1:1");
        QVERIFY(john >= 0);
        QCOMPARE(parts(*form).Prl()->item(john)->toolTip(),
                 QString("Ин.1:1\nВ начале было Слово, и Слово было у Бога, и Слово было Бог."));
        QVERIFY(
            parts(*form).Prl()->item(items(*form).size() - 1)->toolTip().startsWith("вернуться к Быт.1:1\nВ начале"));
    }

    void aKeyShowsTheFirstWordsOfEachPassageAndIsRemembered() {
        {
            // The inner scope destroys this form before the next is built, so the next can know
            // the setting only from where it was stored.
            auto form = atGenesisWithPanel();
            QVERIFY(!items(*form).contains("Ин.1:1\nВ начале было Слово, и Слово…"));
            // A shortcut fires only in the active window, so the test waits for activation before
            // sending the key.
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            QTest::keyClick(parts(*form).r(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY2(items(*form).contains("Ин.1:1\nВ начале было Слово, и Слово…"),
                     qPrintable(items(*form).join('|')));
            const QListWidget* list = parts(*form).Prl();
            // A row now holds the reference and a line of words, so it needs at least two text
            // heights.
            QVERIFY(list->visualItemRect(list->item(0)).height() >= 2 * QFontMetrics(list->font()).height());
        }
        {
            auto form = atGenesisWithPanel();  // a new window remembers it
            QVERIFY(items(*form).contains("Ин.1:1\nВ начале было Слово, и Слово…"));
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            QTest::keyClick(parts(*form).r(), Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(items(*form).contains("Ин.1:1"));
        }
        // The second press switched the words off again; a third form shows that this is
        // remembered too, and later tests start without them.
        auto form = atGenesisWithPanel();
        QVERIFY(items(*form).contains("Ин.1:1"));
    }

    void theNoteOfAVisitShowsWholeInTheFreeWidth() {
        auto form = atGenesisWithPanel();
        clickItem(*form, items(*form).indexOf("Ин.1:1"));
        const auto* bar = parts(*form).SB();
        QList<QLabel*> panels = bar->findChildren<QLabel*>();
        // findChildren does not promise the order on screen, so sorting by x makes the index match
        // the place from the left.
        std::sort(panels.begin(), panels.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
        QCOMPARE(panels.size(), 4);
        const QString note = "Просмотр параллельных мест для Быт.1:1";
        QCOMPARE(panels[3]->text(), note);
        const QFontMetrics metrics(panels[3]->font());
        // The frame takes room on both sides: a text 300 wide in a frame of 1 needs 302.
        const int frames = 2 * panels[3]->frameWidth();
        QVERIFY2(panels[3]->width() >= metrics.horizontalAdvance(note) + frames,
                 qPrintable(QString::number(panels[3]->width())));
        // The note's panel runs to the size grip; the others hold their longest texts.
        QVERIFY(panels[3]->geometry().right() >= bar->width() - 2 * bar->height());
        struct Longest {
            int panel;
            QStringList texts;
        };
        QStringList books;
        for (int book = 1; book <= Scripture::bible().books().count(); ++book)
            books << lexaro::ui::toQString(Scripture::bible().books().book(book).abbreviation);
        // The second panel is tried with both of its prefixes, and the first with every
        // abbreviation, since the widest one depends on the font.
        for (const Longest& each : {Longest{0, books}, Longest{1, {"Гл.150", "Пс.150"}}, Longest{2, {"Ст.176"}}})
            for (const QString& text : each.texts)
                QVERIFY2(panels[each.panel]->width() >= metrics.horizontalAdvance(text) + frames, qPrintable(text));
    }

    void aVerseOfABookMarkedWithAStarShowsAnEmptyList() {
        auto form = atGenesisWithPanel();
        QVERIFY(parts(*form).Prl()->count() > 0);
        parts(*form).navigator()->GoToChapterVerse({18, 1, 1});  // Tobit
        // Not even the return row is shown when the lookup finds nothing.
        QCOMPARE(parts(*form).Prl()->count(), 0);
        // After such a lookup the entries no longer match the rows in number, so they must not be
        // read as the contents of the list.
        QCOMPARE(parts(*form).Prl()->ParallelEntries().back().book, 1);  // an empty lookup keeps the entries
    }
};

LEXARO_WIDGET_TEST_MAIN(ParallelPanelTest)
#include "parallel_panel_test.moc"

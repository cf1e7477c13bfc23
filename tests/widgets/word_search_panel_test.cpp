// The word search's panel: typing, the header, the marks, the chart, going to a verse, copying
// and the remembered scope, in the reader's own window over the Bible.

#include "search/word_search_panel.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QtTest>

#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "search/book_bar_chart.h"
#include "search/found_verses_model.h"
#include "search/marked_text_delegate.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "widget_test_main.h"

using lexaro::reader::ReaderWindows;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::search::FoundVersesModel;
using lexaro::search::WordSearchPanel;

namespace {

// The number counts from 1 in the book table's order, where John is the 54th entry, and the
// chart's bars are asked for by the same number.
constexpr int kJohn = 54;

// The panel of a reader's window and its parts, by their names.
struct Panel {
    // The parts are looked up inside the panel, so the panel must be found first. Members are
    // initialised in the order of their declaration, which is why panel is declared above the
    // others. The pointers are borrowed from the window: a Panel must not be used after its
    // ReaderWindows is gone.
    explicit Panel(const ReaderWindows& windows)
        : panel(find<WordSearchPanel>(windows.mainForm(), "WordSearchPanel")),
          query(find<QLineEdit>(*panel, "query")),
          header(find<QLabel>(*panel, "header")),
          results(find<QAbstractItemView>(*panel, "results")),
          scope(find<QComboBox>(*panel, "scope")),
          chart(find<lexaro::search::BookBarChart>(*panel, "bookChart")) {}

    // Types the query as a reader does. The answer comes once the letters already queued are
    // handled, with no pause of its own: delivering the posted events brings it, no timer.
    void type(const QString& text) const {
        // The spy starts before the first letter, so an answer that came too early would be
        // counted as well. This helper returns void because the QTest checks leave a function by a
        // bare return.
        QSignalSpy shown(panel, &WordSearchPanel::resultsShown);
        for (const QChar letter : text) {  // QTest's key clicks know only ASCII
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
            QApplication::sendEvent(query, &press);
            QApplication::sendEvent(query, &release);
        }
        QCOMPARE(query->text(), text);
        QVERIFY(shown.isEmpty());  // nothing is searched while the letters come
        // No event loop runs inside a test function, so the queued search would not start by
        // itself; this call delivers it before returning.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(shown.count(), 1);  // once for all the letters
    }
    void chooseScope(const QString& title) const {
        const int index = scope->findText(title);
        // findText gives -1 for a title the box does not have.
        QVERIFY(index >= 0);
        scope->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the signal is sent by hand.
        emit scope->activated(index);
    }
    int rows() const { return results->model()->rowCount(); }
    // The display role gives the reference and the verse as one line; the model's own roles give
    // the marked text. The result is always read as a string, so numeric roles are asked from the
    // index directly.
    QString row(int k, int role = Qt::DisplayRole) const { return results->model()->index(k, 0).data(role).toString(); }

    WordSearchPanel* panel;
    QLineEdit* query;
    QLabel* header;
    QAbstractItemView* results;
    QComboBox* scope;
    lexaro::search::BookBarChart* chart;
};

// The rows a view asks to be measured: each one costs a laid-out verse.
class MeasuringDelegate : public lexaro::search::MarkedTextDelegate {
public:
    using MarkedTextDelegate::MarkedTextDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // A set keeps each row once however often the view asks for it, so its size is the number
        // of different rows measured.
        measured.insert(index.row());
        return MarkedTextDelegate::sizeHint(option, index);
    }
    // Mutable because sizeHint is const and still has to record the row.
    mutable QSet<int> measured;
};

}  // namespace

// QTest runs each private slot as a test, except init, which it calls before every one of them.
// workDir is a member, so all the tests share the one directory for as long as the object lives.
class WordSearchPanelTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    // Several tests leave a scope or an open panel behind in the preferences. Resetting both here
    // keeps the tests independent of their order, while two windows made within one test still see
    // what the first has stored.
    void init() {
        lexaro::ui::preferences().setValue(QStringLiteral("wordSearch/scope"), QString());
        lexaro::ui::preferences().setValue(QStringLiteral("layout/wordSearchPanel/shown"), false);
    }

    // Each case starts the reader twice: the first start places the panel and closes the window,
    // the second must find the panel in the same place. The preferences are not reset between the
    // cases, so each one has to leave the panel closed for the next.
    void thePanelReopensWhereItWasAtTheNextStart() {
        struct Case {
            const char* name;
            Qt::DockWidgetArea area;
            bool floating;
            bool shown;
        } cases[] = {
            {"docked at the bottom", Qt::BottomDockWidgetArea, false, true},
            {"docked on the left", Qt::LeftDockWidgetArea, false, true},
            {"floating", Qt::RightDockWidgetArea, true, true},
            {"closed", Qt::LeftDockWidgetArea, false, false},
        };
        for (const Case& c : cases) {
            // A panel docked at the bottom takes the window's width, so only its height is its
            // own; at a side it is the width. Only that one dimension is set and compared for a
            // docked panel.
            const Qt::Orientation across = c.area == Qt::BottomDockWidgetArea ? Qt::Vertical : Qt::Horizontal;
            auto extent = [across](const QWidget* panel) {
                return across == Qt::Vertical ? panel->height() : panel->width();
            };
            // Both measurements stand outside the block because they must outlive the first
            // window.
            QRect floatingAt;
            int size = 0;
            {
                // The block destroys the first set of windows before the second is built, as a
                // real restart would.
                ReaderWindows windows;
                auto& form = windows.mainForm();
                form.show();
                windows.showStartWindows();
                const Panel panel(windows);
                QVERIFY2(!panel.panel->isVisible(), c.name);  // as the earlier case's start left it: closed
                panel.panel->open();
                form.addDockWidget(c.area, panel.panel);
                if (c.floating) {
                    panel.panel->setFloating(true);
                    panel.panel->setGeometry(QRect(200, 150, 420, 380));
                } else {
                    // The 333 is only a request to the layout. The size the panel really got is
                    // read below, and that one is compared after the restart.
                    form.resizeDocks({panel.panel}, {333}, across);
                }
                // Layout changes travel as posted events, so the geometry is read only after they
                // are delivered.
                QCoreApplication::sendPostedEvents();
                floatingAt = panel.panel->geometry();
                size = extent(panel.panel);
                // The panel is closed before the form here; in the other cases it is still open
                // when the form closes, and that difference is what the next start must restore.
                if (!c.shown) panel.panel->close();  // its own close button
                form.close();
            }
            ReaderWindows windows;
            auto& form = windows.mainForm();
            form.show();
            windows.showStartWindows();
            QCoreApplication::sendPostedEvents();
            const Panel panel(windows);
            QVERIFY2(panel.panel->isVisible() == c.shown, c.name);
            // A closed panel is checked for nothing but being closed, since its area and size do
            // not show.
            if (!c.shown) {
                windows.mainForm().close();
                continue;
            }
            QCOMPARE(panel.panel->isFloating(), c.floating);
            QCOMPARE(form.dockWidgetArea(panel.panel), c.area);
            if (c.floating)
                QCOMPARE(panel.panel->geometry(), floatingAt);
            else
                QCOMPARE(extent(panel.panel), size);
            // Closing the panel first leaves it stored as closed, which the next case checks at
            // its start.
            panel.panel->close();
            form.close();
        }
    }

    // The shortcut is compared as a property and the action triggered directly, so the test does
    // not depend on the window having the keyboard focus.
    void ctrlShiftFOpensThePanelReadyForTyping() {
        ReaderWindows windows;
        windows.mainForm().show();
        const Panel panel(windows);
        QVERIFY(!panel.panel->isVisible());
        QAction* open = parts(windows.mainForm()).action("OpenWordSearch");
        QCOMPARE(open->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F")));
        open->trigger();
        QVERIFY(panel.panel->isVisible());
        QVERIFY(find<QRadioButton>(*panel.panel, "allForms")->isChecked());
        QVERIFY(!find<QRadioButton>(*panel.panel, "exactForm")->isChecked());
        QCOMPARE(panel.scope->currentText(), QString("Вся Библия"));
    }

    void aLongQueryIsRefusedAndALongAnswerIsMeasuredOnlyWhereItShows() {
        ReaderWindows windows;
        windows.mainForm().show();
        const Panel panel(windows);
        panel.panel->open();
        // Each step adds five characters and the loop still runs at exactly 1000, so the string
        // ends at 1005, long enough to cut both 1000 and 1001 from it.
        QString words;
        while (words.size() <= 1000) words += QStringLiteral("свет ");
        // The order matters: the accepted query fills the list first, so the zero rows after the
        // refused one show that the old answer is cleared.
        for (const int length : {1000, 1001}) {
            panel.query->setText(words.left(length));
            panel.panel->searchNow();
            if (length > 1000) {
                QCOMPARE(panel.header->text(), QString("Запрос длиннее 1000 знаков."));
                QCOMPARE(panel.rows(), 0);
            } else {
                QVERIFY2(panel.rows() > 0, qPrintable(panel.header->text()));
            }
        }
        // The delegate is replaced before the query with the huge answer, so that the measuring of
        // its rows is recorded.
        auto* measuring = new MeasuringDelegate(panel.results);
        panel.results->setItemDelegate(measuring);
        panel.query->setText(QStringLiteral("и"));
        panel.panel->searchNow();
        const int rows = panel.rows();
        QVERIFY(rows > 10000);
        // The header must carry the same number as the list has rows; the space after it keeps a
        // longer number from passing.
        QVERIFY2(panel.header->text().startsWith(QString::number(rows) + " "), qPrintable(panel.header->text()));
        const QModelIndex last = panel.results->model()->index(rows - 1, 0);
        panel.results->scrollToBottom();
        // The view may need several rounds of layout before its end is in sight, so the check is
        // repeated with the event loop running.
        QTRY_VERIFY(panel.results->viewport()->rect().intersects(panel.results->visualRect(last)));
        // Grabbing paints the viewport at once, so rows measured only while painting are counted
        // too.
        panel.results->viewport()->grab();
        // Fewer than 300 measured rows out of more than 10000 means the view did not lay out the
        // whole answer. The last row must be among them, or the scroll reached the end without
        // measuring what it shows.
        QVERIFY2(measuring->measured.size() < 300, qPrintable(QString::number(measuring->measured.size())));
        QVERIFY(measuring->measured.contains(rows - 1));
    }

    void typingAQueryShowsTheHeaderAndTheMarkedVerses() {
        ReaderWindows windows;
        const Panel panel(windows);
        panel.chooseScope(QStringLiteral("Евангелия"));
        panel.type(QStringLiteral("любовь"));
        QCOMPARE(panel.header->text(), QString("9 стихов в 3 книгах"));
        QCOMPARE(panel.rows(), 9);
        QCOMPARE(panel.row(0), QString("Мф.24:12 и, по причине умножения беззакония, во многих охладеет любовь;"));
        // Every form of the word is marked where it stands: "любовь", "любви".
        QVERIFY(panel.row(0, FoundVersesModel::MarkedTextRole).contains(QStringLiteral("<u>любовь</u>")));
        // One verse with the other form is enough, whichever row it stands in.
        bool marksAnotherForm = false;
        for (int k = 0; k < panel.rows(); ++k)
            marksAnotherForm |= panel.row(k, FoundVersesModel::MarkedTextRole).contains(QStringLiteral("<u>любви</u>"));
        QVERIFY(marksAnotherForm);

        // The letters are not typed again: the click alone must search anew, taking the nine
        // verses down to three. The header's noun follows the number, "9 стихов" but "3 стиха".
        find<QRadioButton>(*panel.panel, "exactForm")->click();
        for (int k = 0; k < panel.rows(); ++k) QVERIFY(!panel.row(k).contains(QStringLiteral("любви")));
        QCOMPARE(panel.rows(), 3);
        QCOMPARE(panel.header->text(), QString("3 стиха в 2 книгах"));
    }

    void aBarNarrowsTheListToItsBookAndAllBooksWidensIt() {
        ReaderWindows windows;
        const Panel panel(windows);
        panel.chooseScope(QStringLiteral("Евангелия"));
        panel.type(QStringLiteral("любовь"));
        QVERIFY(panel.chart->bar(kJohn));
        QVERIFY(!panel.chart->bar(1));  // no bar for a book outside the scope
        // The click filters the answer already found: of its nine verses six are John's, and the
        // button for all books brings back the nine with no new query.
        QTest::mouseClick(panel.chart->bar(kJohn), Qt::LeftButton);
        QCOMPARE(panel.rows(), 6);
        for (int k = 0; k < panel.rows(); ++k)
            QVERIFY2(panel.row(k).startsWith(QStringLiteral("Ин.")), qPrintable(panel.row(k)));
        QTest::mouseClick(panel.chart->allBooks(), Qt::LeftButton);
        QCOMPARE(panel.rows(), 9);
    }

    // Stepping through the list moves the reader's text along with it, and each verse stepped onto
    // enters the history. Enter on the verse already reached must add nothing.
    void theArrowKeysAndEnterGoToTheVerseOnce() {
        ReaderWindows windows;
        windows.mainForm().show();
        const Panel panel(windows);
        panel.chooseScope(QStringLiteral("Евангелия"));
        panel.type(QStringLiteral("любовь"));
        const auto historyBefore = parts(windows.mainForm()).history().newest();
        // Row 1 is the second verse, the one the two Down keys below end on.
        const int verseStart = panel.results->model()->index(1, 0).data(FoundVersesModel::TextStartRole).toInt();

        QTest::keyClick(panel.query, Qt::Key_Down);  // into the list, on its first verse
        QTest::keyClick(panel.results, Qt::Key_Down);
        QCOMPARE(panel.results->currentIndex().row(), 1);
        QCOMPARE(parts(windows.mainForm()).r()->selectionStartOffset(), verseStart);
        const auto historyAfterSteps = parts(windows.mainForm()).history().newest();
        QCOMPARE(historyAfterSteps, historyBefore + 2);  // each verse stepped onto is one place

        QTest::keyClick(panel.results, Qt::Key_Return);
        QCOMPARE(parts(windows.mainForm()).r()->selectionStartOffset(), verseStart);
        QCOMPARE(parts(windows.mainForm()).history().newest(), historyAfterSteps);  // the same place, kept once
        // The jump selects the verse's text, and its length must match what the model gives for
        // the row.
        QCOMPARE(parts(windows.mainForm()).r()->textCursor().selectedText().size(),
                 panel.results->model()->index(1, 0).data(FoundVersesModel::TextLengthRole).toInt());
    }

    void copyPutsTheSelectedReferencesOrVersesOnTheClipboard() {
        ReaderWindows windows;
        const Panel panel(windows);
        panel.chooseScope(QStringLiteral("Евангелия"));
        panel.type(QStringLiteral("любовь"));
        auto* selection = panel.results->selectionModel();
        // The second row is selected before the first, yet the copied text must follow the list's
        // order, not the order of selection.
        selection->select(panel.results->model()->index(1, 0), QItemSelectionModel::Select);
        selection->select(panel.results->model()->index(0, 0), QItemSelectionModel::Select);

        struct Case {
            const char* action;
            QString text;
        } cases[] = {
            {"copyReferences", QStringLiteral("Мф.24:12\nЛк.2:52")},
            {"copyVerses",
             QStringLiteral("[Мф.24:12] и, по причине умножения беззакония, во многих охладеет любовь;\n[Лк.2:52] "
                            "Иисус же преуспевал в премудрости и возрасте и в любви у Бога и человеков.")},
        };
        for (const Case& c : cases) {
            // Without clearing, the text left by the previous case could hide an action that
            // copies nothing.
            QGuiApplication::clipboard()->clear();
            find<QAction>(*panel.results, c.action)->trigger();
            QCOMPARE(QGuiApplication::clipboard()->text(), c.text);
        }
    }

    void theChosenScopeIsRememberedByTheNextPanel() {
        struct Case {
            QString title;
        } cases[] = {{QStringLiteral("Деяния и Послания")}, {QStringLiteral("Книги с … по …")}};
        for (const Case& c : cases) {
            {
                ReaderWindows windows;
                // The temporary Panel only reaches the box; the choice is made in the window's own
                // widget and must be stored by the time the window is gone.
                Panel(windows).chooseScope(c.title);
            }
            ReaderWindows windows;
            QCOMPARE(Panel(windows).scope->currentText(), c.title);
        }
        // The range's books too.
        {
            // The last case above left the range scope chosen, so this window starts with it.
            ReaderWindows windows;
            auto* to = find<QComboBox>(*Panel(windows).panel, "scopeTo");
            // The items count from 0, so index 4 is the fifth book, "Втор.", which the next window
            // must show.
            to->setCurrentIndex(4);
            emit to->activated(4);
        }
        ReaderWindows windows;
        QCOMPARE(find<QComboBox>(*Panel(windows).panel, "scopeTo")->currentText(), QString("Втор."));
    }

    void theTextMenuFindsEveryFormOfTheCaretsWord() {
        ReaderWindows windows;
        windows.mainForm().show();
        const Panel panel(windows);
        auto* view = parts(windows.mainForm()).r();
        // "В начале сотворил Бог небо и землю.": the caret after "начале".
        const int after =
            static_cast<int>(lexaro::text::Scripture::bible().text().find("\xED\xE0\xF7\xE0\xEB\xE5")) + 6;
        // The Bible's text is held in cp1251, one byte a letter, so the six letters of the word
        // are six offsets and the caret lands right behind its last letter, where it must still
        // count as standing on the word.
        view->placeCaret(after);
        // The menu's popup handler is called directly, as if the menu had been opened, before the
        // item's state is read.
        parts(windows.mainForm()).textMenu()->PopupMenu1Popup();
        QAction* item = parts(windows.mainForm()).menuItem("FindAllForms");
        QCOMPARE(item->text(), QString("Найти все формы слова"));
        QVERIFY(item->isEnabled() && item->isVisible());
        QSignalSpy shown(panel.panel, &WordSearchPanel::resultsShown);
        item->trigger();
        // The answer must be there as soon as the item is triggered: no posted events are
        // delivered in between, unlike for typed letters.
        QCOMPARE(shown.count(), 1);
        QVERIFY(panel.panel->isVisible());
        QCOMPARE(panel.query->text(), QString("начале"));
        QVERIFY(panel.rows() > 0);
    }
};

// The test class with its Q_OBJECT is defined in this .cpp, so moc's output has to be included
// below, after the definition.
LEXARO_WIDGET_TEST_MAIN(WordSearchPanelTest)
#include "word_search_panel_test.moc"

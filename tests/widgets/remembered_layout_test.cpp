// The text's face chosen in the preferences, and the windows' layout kept from one run to the next.

#include <QAbstractTextDocumentLayout>
#include <QFontComboBox>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTextBlock>
#include <QtTest>

#include "commentary/tolkov_form.h"
#include "preferences/font_page.h"
#include "preferences/preferences_form.h"
#include "reader/main_form.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/shown_form.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"
#include "text/view_position.h"
#include "ui/preferences.h"
#include "ui/remembered_place.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::reader::test::shownAt;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

// Checks what the reader's choices of font and window layout do now and in the next run. The font
// test works the preferences window over a live main form and commentary viewer, first cancelling
// and then accepting; the layout tests close one window and build another to play the next run.
// The stored preferences are the only link between two such windows and are shared by the tests,
// so forgetLayout() and storeTextFont({}) put the defaults back. Clamping to the screens is tested
// apart with invented screens, then through real windows.
lexaro::preferences::PreferencesForm* openPreferences(MainForm& form) {
    form.ParametryClick();
    return find<lexaro::preferences::PreferencesForm>(form, "PreferencesForm");
}

// Another family with Cyrillic letters than the one shown.
// Chooses a family the install step guarantees (fonts-dejavu-core: DejaVu Sans and DejaVu Serif,
// both with Cyrillic letters), the one the view does not show, as a reader picks it from the list.
void chooseAnotherFamily(QFontComboBox* family, const QString& shown) {
    // The choice differs from what is shown in each case: Serif gives Sans, and Sans or a third
    // family gives Serif.
    const QString wanted =
        shown == QStringLiteral("DejaVu Serif") ? QStringLiteral("DejaVu Sans") : QStringLiteral("DejaVu Serif");
    const int index = family->findText(wanted);
    // A failed check returns from this helper alone, so callers must ask whether the test has
    // failed before they go on.
    QVERIFY2(index >= 0, qPrintable(wanted + QStringLiteral(" is not offered (Debian package fonts-dejavu-core)")));
    // Setting the index a box already has emits no change signal. Clearing it first makes the
    // choice count as one even then.
    if (index == family->currentIndex()) family->setCurrentIndex(-1);
    family->setCurrentIndex(index);
}

// The height of the top line's paragraph (its chapter) over the height its lines take edge to edge.
qreal topVerseSpacing(const lexaro::reader::TextView* view) {
    const Scripture& bible = Scripture::bible();
    // The view counts lines of the Bible and the document counts positions, so the top line's
    // start offset is turned into a position and then into the block that holds it.
    const QTextBlock top =
        view->document()->findBlock(lexaro::text::viewPositionOf(bible, bible.line(view->topLine()).start));
    const qreal height = view->document()->documentLayout()->blockBoundingRect(top).height();
    qreal lines = 0;
    // The lines give their plain height while the block includes the spacing. Three lines of 20
    // make 60; a block 90 high then gives 1.5, that is, a spacing of 150 percent.
    for (int i = 0; i < top.layout()->lineCount(); ++i) lines += top.layout()->lineAt(i).height();
    return height / lines;
}

// Writes the values that stand for no stored layout: an empty rectangle, an opening maximised, no
// tree width and a hidden strip. Called before a test that counts on them and again after one that
// changed them.
void forgetLayout() {
    lexaro::ui::Preferences& stored = lexaro::ui::preferences();
    stored.setValue(QStringLiteral("layout/mainWindow"), QRect());
    stored.setValue(QStringLiteral("layout/maximised"), true);
    stored.setValue(QStringLiteral("layout/treeWidth"), 0);
    stored.setValue(QStringLiteral("layout/bookmarkStrip"), false);
}

}  // namespace

class RememberedLayoutTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    // Three stages on the same window: a choice shown at once, its cancelling, and a choice
    // accepted. At each the place in the text must hold although the new face changes the height
    // of the lines.
    void theFontShowsAtOnceKeepsThePlaceAndCancelPutsItBack() {
        // Five characters into the line, so that a caret thrown back to the line's start would be
        // noticed.
        const Offset verse = Scripture::bible().line(15000).start + 5;
        auto form = shownAt(verse);
        lexaro::commentary::TolkovForm viewer;
        // Attached before the preferences open, so the choice has to reach the commentary as well
        // as the main window.
        form->attachCommentaryViewer(&viewer);
        viewer.TolR()->setPlainText(QStringLiteral("Первая строка толкования\nвторая"));
        auto* view = parts(*form).r();
        const int top = view->topLine();
        const QString family = view->font().family();
        QCOMPARE(topVerseSpacing(view), 1.0);

        auto* preferences = openPreferences(*form);
        auto* page = find<lexaro::preferences::FontPage>(*preferences, "FontPage");
        chooseAnotherFamily(find<QFontComboBox>(*page, "Family"), family);
        // The helper's check cannot end this test by itself; without this line it would go on with
        // a family that was not chosen.
        if (QTest::currentTestFailed()) return;
        find<QSpinBox>(*page, "Spacing")->setValue(150);
        find<QRadioButton>(*page, "Regular")->setChecked(true);

        const QString chosen = page->shownChoice().family;
        QVERIFY(chosen != family);
        QCOMPARE(view->font().family(), chosen);
        QVERIFY(!view->font().bold());
        QCOMPARE(view->lineSpacing(), 150);
        QCOMPARE(topVerseSpacing(view), 1.5);
        QCOMPARE(view->topLine(), top);
        QCOMPARE(view->caretOffset(), verse);
        QCOMPARE(parts(*form).T()->font().family(), chosen);
        QCOMPARE(viewer.TolR()->font().family(), chosen);
        QCOMPARE(viewer.TolR()->document()->firstBlock().blockFormat().lineHeight(), 150.0);

        preferences->reject();                                                // "Отмена"
        // A window marked for deletion goes when the event loop gets to it. Doing it here keeps
        // the next search by name from finding the old preferences window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the window closed for good
        QCOMPARE(view->font().family(), family);
        QVERIFY(view->font().bold());
        QCOMPARE(view->lineSpacing(), 100);
        QCOMPARE(topVerseSpacing(view), 1.0);
        QCOMPARE(view->topLine(), top);
        QCOMPARE(view->caretOffset(), verse);
        QCOMPARE(viewer.TolR()->font().family(), family);
        // Trying the font out must not store it: after the cancel the key has no value at all.
        QVERIFY(!lexaro::ui::preferences().value(QStringLiteral("font/spacing")).isValid());

        preferences = openPreferences(*form);
        page = find<lexaro::preferences::FontPage>(*preferences, "FontPage");
        chooseAnotherFamily(find<QFontComboBox>(*page, "Family"), family);
        if (QTest::currentTestFailed()) return;
        find<QSpinBox>(*page, "Spacing")->setValue(200);
        // Copied out now, because the page is destroyed with its window after the accept.
        const QString kept = page->shownChoice().family;
        preferences->accept();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("font/family")).toString(), kept);
        QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("font/spacing")).toInt(), 200);
        // The weight was not touched this time, so the bold restored by the cancel is what gets
        // stored.
        QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("font/bold")).toBool(), true);
        QCOMPARE(view->topLine(), top);

        // A new window shows the stored face.
        form.reset();
        auto next = std::make_unique<MainForm>(lexaro::testing::bibleData());
        QCOMPARE(parts(*next).r()->font().family(), kept);
        QCOMPARE(parts(*next).r()->lineSpacing(), 200);
        // Puts the default font back for the tests after this one.
        lexaro::ui::storeTextFont({});
    }

    void theLayoutIsSavedAtCloseAndRestoredByTheNextWindow() {
        forgetLayout();
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // A place unlike any default, set 40 and 30 pixels into the usable area. The screen must
        // have room for it, or the next window would be moved and the comparison would fail.
        const QRect place(available.topLeft() + QPoint(40, 30), QSize(560, 420));
        {
            auto form = shownAt(0);
            QVERIFY(form->opensMaximised());  // the default with nothing stored
            form->setGeometry(place);
            auto* splitter = find<QSplitter>(*form, "Splitter1");
            // The tree gets 230 and the text the remaining 330 of the 560, so the sum fits and the
            // splitter has nothing to share out anew.
            splitter->setSizes({230, place.width() - 230});
            parts(*form).bookmarkBar()->HideZaklClick();  // the strip shows
            form->close();
        }
        auto next = std::make_unique<MainForm>(lexaro::testing::bibleData());
        QVERIFY(!next->opensMaximised());
        // The place must be right as soon as the window is built, before it is shown.
        QCOMPARE(next->geometry(), place);
        next->show();
        // The splitter lays out its panes when the window is shown, so their widths are read after
        // this.
        QVERIFY(QTest::qWaitForWindowExposed(next.get()));
        QCOMPARE(find<QSplitter>(*next, "Splitter1")->sizes().value(0), 230);
        QVERIFY(parts(*next).Zakl()->isVisible());
        next->close();
        forgetLayout();
    }

    void aPlaceOffEveryScreenComesBackOnTheScreens_data() {
        // The rows assume a primary screen of 1280 by 800 at the origin and a second of 640 by 480
        // to its right, ending at 1920.
        QTest::addColumn<QRect>("stored");
        QTest::addColumn<QRect>("expected");
        // Two screens side by side, the left one primary.
        QTest::newRow("on the first screen") << QRect(100, 100, 300, 200) << QRect(100, 100, 300, 200);
        QTest::newRow("on the second screen") << QRect(1400, 50, 300, 200) << QRect(1400, 50, 300, 200);
        // The window would end at 2200, past 1920, so it moves left to 1920 - 300 = 1620 and keeps
        // its size.
        QTest::newRow("over the right edge") << QRect(1900, 100, 300, 200) << QRect(1620, 100, 300, 200);
        QTest::newRow("above the top") << QRect(100, -150, 300, 200) << QRect(100, 0, 300, 200);
        QTest::newRow("larger than its screen") << QRect(-50, 0, 1500, 900) << QRect(0, 0, 1280, 800);
        // It touches neither screen, so it is centred on the primary one: (1280 - 300) / 2 = 490
        // and (800 - 200) / 2 = 300.
        QTest::newRow("where a third screen was") << QRect(3000, 100, 300, 200) << QRect(490, 300, 300, 200);
        QTest::newRow("far above") << QRect(100, -5000, 300, 200) << QRect(490, 300, 300, 200);
        // A damaged or hostile preferences file: the largest numbers, which overflow on the way.
        QTest::newRow("the most negative")
            << QRect(-2147483647, -2147483647, 2147483647, 2147483647) << QRect(0, 0, 1280, 800);
        QTest::newRow("the largest size") << QRect(0, 0, 2147483647, 2147483647) << QRect(0, 0, 1280, 800);
        // Off both screens but small enough to keep its size, so it is centred: (1280 - 600) / 2 =
        // 340 and (800 - 600) / 2 = 100.
        QTest::newRow("the largest place") << QRect(2147483000, 2147483000, 600, 600) << QRect(340, 100, 600, 600);
    }

    void aPlaceOffEveryScreenComesBackOnTheScreens() {
        QFETCH(QRect, stored);
        QFETCH(QRect, expected);
        const QRect primary(0, 0, 1280, 800);
        const QRect second(1280, 0, 640, 480);
        // The screens are passed in, so the result does not depend on the machine the test runs
        // on.
        QCOMPARE(lexaro::ui::clampToScreens(stored, {primary, second}, primary), expected);
    }

    void aWindowLeftOffTheScreensComesBackOnThePrimaryOne() {
        const QString key = QStringLiteral("layout/testWindow");
        lexaro::ui::preferences().setValue(key, QRect(9000, -7000, 240, 160));
        QWidget window;
        window.resize(240, 160);
        new lexaro::ui::RememberedPlace(&window, key);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY2(available.contains(window.geometry()), "on the primary screen");
        // The window is moved, not shrunk, since its size fits the screen.
        QCOMPARE(window.size(), QSize(240, 160));

        window.move(available.topLeft() + QPoint(20, 25));
        window.hide();  // where the reader left it is kept
        QCOMPARE(lexaro::ui::preferences().value(key).toRect(), window.geometry());
    }

    // Clamped before the first show, so that no giant window is made, nor saved back.
    void aGiantStoredWindowOpensOnTheScreen() {
        forgetLayout();
        lexaro::ui::Preferences& stored = lexaro::ui::preferences();
        // The default is to open maximised, and the stored rectangle would then not be put to the
        // test.
        stored.setValue(QStringLiteral("layout/maximised"), false);
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        // The last rectangle does cover the screen, from -40000 to 49999 across, so it has to be
        // cut down although it is not off the screen.
        for (const QRect& giant : {QRect(-2147483647, -2147483647, 2147483647, 2147483647),
                                   QRect(0, 0, 2147483647, 2147483647), QRect(-40000, 5, 90000, 90000)}) {
            stored.setValue(QStringLiteral("layout/mainWindow"), giant);
            auto form = std::make_unique<MainForm>(lexaro::testing::bibleData());
            QVERIFY2(available.contains(form->geometry()), qPrintable(QDebug::toString(form->geometry())));
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QVERIFY2(available.contains(form->geometry()), qPrintable(QDebug::toString(form->geometry())));
            form->close();
            // Closing writes the place again; the giant must have been replaced by one that fits.
            QVERIFY(available.contains(stored.value(QStringLiteral("layout/mainWindow")).toRect()));
        }
        forgetLayout();
    }

    void theFirstTreeShowsWholeTitlesUpToAQuarterOfTheWindow() {
        forgetLayout();
        // A quarter is 350 for the wide window and 163 for the narrow one. Which branch below is
        // taken depends on the font's width, so both are allowed for at either size.
        for (const int windowWidth : {1400, 652}) {
            auto form = std::make_unique<MainForm>(lexaro::testing::bibleData());
            form->resize(windowWidth, 500);
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            auto* tree = parts(*form).T();
            const int treeWidth = find<QSplitter>(*form, "Splitter1")->sizes().value(0);
            QVERIFY2(treeWidth <= windowWidth / 4, qPrintable(QString::number(treeWidth)));
            if (tree->wholeTitlesWidth() <= windowWidth / 4) {
                tree->expandAll();  // every title, the longest book's name among them, shows whole
                // A scroll bar with a maximum of zero has nowhere to go, which means that no title
                // is cut off.
                QCOMPARE(tree->horizontalScrollBar()->maximum(), 0);
            } else {
                QCOMPARE(treeWidth, windowWidth / 4);
            }
        }
    }
};

LEXARO_WIDGET_TEST_MAIN(RememberedLayoutTest)
#include "remembered_layout_test.moc"

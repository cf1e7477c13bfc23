// The readings of the day: the window over a Sunday, a weekday of Lent and the days around them,
// its references opening in the reader, its copy and its place at start.

#include "readings/readings_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>
#include <chrono>

#include "lectionary/readings.h"
#include "lectionary/readings_copy.h"
#include "navigation/verse_line.h"
#include "print/passage_printer.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "ui/preferences.h"
#include "ui/qt_text.h"
#include "widget_test_main.h"

using lexaro::reader::ReaderWindows;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::readings::ReadingsForm;
using lexaro::text::Scripture;

namespace {

// Drives the window of the day's readings as a reader would and checks what it shows, prints,
// copies and stores. Expected texts are partly written out in Russian and partly taken from the
// lectionary through readingsOf(), so both the wording and the link to the data are held. Some
// tests build a bare ReadingsForm on the shared program data; those that need the main window, its
// history or its start go through ReaderWindows, which hands out both forms. Widgets are looked up
// by name, so renaming one in the form breaks the tests here.
const QDate kSunday(2025, 7, 13);         // the fifth Sunday after Pentecost
const QDate kLentWednesday(2025, 3, 12);  // a weekday of Great Lent
const QDate kNativity(2027, 1, 7);        // a Thursday
const QDate kAnnunciation(2027, 4, 7);    // a Wednesday of Great Lent

// Paragraphs come out of the browser separated by a line feed, which is why the expected strings
// below can join a heading to the line under it with "\n".
QString shownText(const ReadingsForm& form) { return find<QTextBrowser>(form, "Readings")->toPlainText(); }

// Where the first reference of the shown readings is drawn in the browser's viewport.
QPoint firstReference(QTextBrowser* browser) {
    // Blocks and their fragments are walked in document order, so the first anchor met is the
    // topmost link.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor()) {
                QTextCursor at(browser->document());
                // One character past the fragment's start puts the cursor inside the link; at the
                // start itself the point would lie on the link's edge, where a click could miss
                // it.
                at.setPosition(fragment.fragment().position() + 1);
                return browser->cursorRect(at).center();
            }
    // No anchor gives a null point, which the caller must test before it clicks.
    return {};
}

// The text's offset of a verse's first letter.
lexaro::text::Offset verseStart(const lexaro::lectionary::Reading& reading) {
    // The first range of the first pericope decides, so the reading must have at least one of
    // each. A reading made of several passages is thus known by where its first one begins.
    const auto& range = reading.pericopes.front().ranges.front();
    return Scripture::bible().offsetsOf({range.book, range.firstChapter, range.firstVerse})->caret;
}

// Qt's date is taken apart and rebuilt as a chrono date, whose month and day take unsigned
// numbers. The result is dereferenced unchecked, so call it just for dates the lectionary covers.
lexaro::lectionary::DayReadings readingsOf(const QDate& date) {
    const lexaro::ProgramData& data = lexaro::testing::bibleData();
    return *lexaro::lectionary::readingsOf(
        data.readings(), data.feasts(),
        std::chrono::year_month_day(std::chrono::year(date.year()),
                                    std::chrono::month(static_cast<unsigned>(date.month())),
                                    std::chrono::day(static_cast<unsigned>(date.day()))));
}

}  // namespace

// Each slot is a test of its own with its own window. The stored preferences are shared by them
// all, so a test that depends on one sets it first.
class ReadingsFormTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;  // no stray files, and preferences of its own

private slots:
    void opensOnTodayWithItsTitle() {
        ReadingsForm form(lexaro::testing::bibleData());
        QCOMPARE(form.windowTitle(), QString("Чтения дня"));
        QCOMPARE(form.date(), QDate::currentDate());
        QVERIFY(find<QDateEdit>(form, "Date")->calendarPopup());
        // Sized from its text's font: wide enough for a verse line, never past the screen.
        const QFontMetrics metrics(find<QTextBrowser>(form, "Readings")->font());
        // Sixty average letters or 1000 pixels, whichever is less: at 8 pixels a letter the window
        // must be at least 480 wide, while at 20 the product is 1200 and 1000 is enough.
        QVERIFY(form.width() >= std::min(metrics.averageCharWidth() * 60, 1000));
    }

    // The keys land on the readings, so a screen reader reads them at once, and Escape closes.
    void aSundayShowsTheApostleTheGospelAndTheMatinsGospelWithTheirTexts() {
        ReadingsForm form(lexaro::testing::bibleData());
        form.setDate(kSunday);
        const auto day = readingsOf(kSunday);
        // The loop below dereferences all three readings, and the Matins Gospel is the one checked
        // for presence beforehand.
        QVERIFY(day.matinsGospel);
        QCOMPARE(find<QLabel>(form, "DayName")->text(), QString("Неделя 5-я по Пятидесятнице"));
        QVERIFY(find<QLabel>(form, "DayNotes")->isHidden());  // no feast
        const QString text = shownText(form);
        // Each search starts where the last one ended, so the pieces must stand in this order and
        // not merely be present. A miss gives -1, and the check after it leaves the test before
        // that could serve as a start.
        int from = 0;
        // The Gospel's heading has no service above it because it follows the Apostle under the
        // same Liturgy; a service is written once, over its first reading.
        for (const auto& [heading, reading] :
             {std::pair{"Литургия\nАпостол · рядовое", day.apostle}, std::pair{"Евангелие · рядовое", day.gospel},
              std::pair{"Утреня\nЕвангелие · рядовое", day.matinsGospel}}) {
            const auto& range = reading->pericopes.front().ranges.front();
            const auto first =
                lexaro::navigation::verseLine(Scripture::bible(), lexaro::testing::bibleData().synodalText(),
                                              range.book, range.firstChapter, range.firstVerse);
            // In order: the service and the reading's part with its reason, the reference as the table writes
            // it, the first verse with its number (the plain text turns the space that binds the number to its
            // verse into an ordinary one).
            from = text.indexOf(QString(heading) + "\n", from);
            QVERIFY2(from >= 0, heading);
            from = text.indexOf(lexaro::ui::toQString(reading->notation), from);
            QVERIFY2(from >= 0, heading);
            // The first 20 letters of the verse are enough to tell it, together with its number,
            // from a reference without its text.
            from = text.indexOf(QString::number(range.firstVerse) + " " + lexaro::ui::toQString(first->body).left(20),
                                from);
            QVERIFY2(from >= 0, heading);
        }
    }

    // One form is taken through three dates, so the test also shows that a new date replaces the
    // name, the notes and the text of the one before.
    void aGreatFeastNamesTheDayAndGivesItsReadingsByService() {
        ReadingsForm form(lexaro::testing::bibleData());
        form.setDate(kNativity);
        QCOMPARE(find<QLabel>(form, "DayName")->text(), QString("Рождество Господа и Спаса нашего Иисуса Христа"));
        QCOMPARE(find<QLabel>(form, "DayNotes")->text(), QString("Четверг 32-й седмицы по Пятидесятнице"));
        const QString nativity = shownText(form);
        // The reason ends with a line feed, so in the searches below the reference has to begin
        // the very next line.
        const QString reason = QStringLiteral(" · Рождество Господа и Спаса нашего Иисуса Христа\n");
        const int apostle = nativity.indexOf("Литургия\nАпостол" + reason + "Гал., 209 зач., IV, 4–7.");
        const int gospel = nativity.indexOf("Евангелие" + reason + "Мф., 3 зач., II, 1–12.");
        const int matins = nativity.indexOf("Утреня\nЕвангелие" + reason + "Мф., 2 зач., I, 18–25.");
        // The chain covers missing pieces too: a Gospel or Matins not found would be -1, which
        // cannot be greater than a position of zero or more.
        QVERIFY2(apostle >= 0 && apostle < gospel && gospel < matins, qPrintable(nativity.left(300)));
        QVERIFY(!nativity.contains("Иак."));  // the Thursday's ordinary readings are not read

        // The Annunciation in Lent has its Liturgy, and its paremias at Vespers.
        form.setDate(kAnnunciation);
        QCOMPARE(find<QLabel>(form, "DayName")->text(), QString("Благовещение Пресвятой Богородицы"));
        const QString annunciation = shownText(form);
        // These words belong to the notice shown on a Lenten weekday without readings; the feast
        // must lift it even though the day is a Wednesday of Lent.
        QVERIFY(!annunciation.contains("не читаются"));
        QVERIFY(annunciation.contains("Литургия\nАпостол · Благовещение Пресвятой Богородицы\nЕвр., 306 зач."));
        QVERIFY(annunciation.contains("Вечерня\nПаремия · Благовещение Пресвятой Богородицы\nБыт., XXVIII, 10–17."));

        // A special day is named under the day's name, and its readings come before the ordinary ones.
        form.setDate(QDate(2027, 1, 2));
        QCOMPARE(find<QLabel>(form, "DayName")->text(), QString("Суббота 31-й седмицы по Пятидесятнице"));
        QCOMPARE(find<QLabel>(form, "DayNotes")->text(), QString("Суббота пред Рождеством Христовым"));
        const QString saturday = shownText(form);
        QVERIFY(saturday.indexOf("Апостол · Суббота пред Рождеством Христовым") <
                saturday.indexOf("Апостол · рядовое"));
    }

    // The PDF is written for real and read back with pdftotext, so that program must be installed
    // where the test runs.
    void thePdfHoldsTheDayAndEachReadingWithItsServiceAndReason() {
        ReadingsForm form(lexaro::testing::bibleData());
        form.setDate(kNativity);
        auto* printer = form.findChild<lexaro::print::PassagePrinter*>();
        QVERIFY(printer);
        const QString path = QDir(workDir.path()).filePath(QStringLiteral("readings.pdf"));
        QString suggested;
        // Stands in for the question about the file's place: it notes the name the form offers and
        // answers with a path in the temporary folder. It refers to locals of this test, so the
        // printer must not ask again after the test ends.
        printer->askPdfPath = [&](const QString& offered) {
            suggested = offered;
            return path;
        };
        // The click runs its slot before it returns, so the offered name can be compared on the
        // next line.
        find<QPushButton>(form, "SavePdf")->click();
        QCOMPARE(QFileInfo(suggested).fileName(),
                 QString("07.01.2027. Рождество Господа и Спаса нашего Иисуса Христа.pdf"));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, "-"});
        // False when the program could not be started or runs longer than 30 seconds, so a missing
        // tool fails here and not as an empty text further down.
        QVERIFY(pdftotext.waitForFinished(30000));
        // Runs of spaces and line breaks become one space. The expected strings can then be found
        // wherever the page happened to wrap them.
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
        // The date, the feast and the day, then each reading under its service, part, reason and notation.
        int from = 0;
        // The printed form differs from the window: the service stands on the reading's own line,
        // the reason is in brackets, and the Matins reading is called "Утреннее Евангелие" in
        // full.
        for (const char* expected :
             {"07.01.2027. Рождество Господа и Спаса нашего Иисуса Христа", "Четверг 32-й седмицы по Пятидесятнице",
              "Литургия. Апостол (Рождество Господа и Спаса нашего Иисуса Христа): Гал., 209 "
              "зач., IV, 4–7.",
              "Литургия. Евангелие (Рождество Господа и Спаса нашего Иисуса Христа): Мф., 3 "
              "зач., II, 1–12.",
              "Утреня. Утреннее Евангелие (Рождество Господа и Спаса нашего Иисуса Христа): "
              "Мф., 2 зач., I, 18–25."}) {
            from = text.indexOf(QString(expected), from);
            QVERIFY2(from >= 0, qPrintable(QString(expected) + " in " + text.left(600)));
        }
        QVERIFY(!text.contains("глава"));  // no chapter names a page of the day's readings
    }

    // The whole text is compared, not searched, so a leftover heading or reading beside the notice
    // would fail the test.
    void aWeekdayOfLentSaysNothingIsRead() {
        ReadingsForm form(lexaro::testing::bibleData());
        form.setDate(kLentWednesday);
        QCOMPARE(find<QLabel>(form, "DayName")->text(), QString("Среда 2-й седмицы Великого поста"));
        QCOMPARE(shownText(form), QString("В этот день Апостол и Евангелие на литургии не читаются."));
    }

    // Each step is checked twice, by the form's date and by the day's name, which is worked out
    // from the lectionary for the expected date. A label that lagged behind the date would be
    // caught.
    void theArrowsMoveTheDateADay() {
        ReadingsForm form(lexaro::testing::bibleData());
        form.setDate(kSunday);
        const struct {
            const char* button;
            // Counted from the Sunday and not from the step before: the 13th goes to the 14th, the
            // 15th, back to the 14th and the 13th, and then to the 12th.
            QDate after;
        } steps[] = {{"NextDay", kSunday.addDays(1)},
                     {"NextDay", kSunday.addDays(2)},
                     {"PreviousDay", kSunday.addDays(1)},
                     {"PreviousDay", kSunday},
                     {"PreviousDay", kSunday.addDays(-1)}};
        for (const auto& step : steps) {
            QTest::mouseClick(find<QToolButton>(form, step.button), Qt::LeftButton);
            QCOMPARE(form.date(), step.after);
            QCOMPARE(find<QLabel>(form, "DayName")->text(),
                     lexaro::ui::toQString(lexaro::lectionary::dayTitle(readingsOf(step.after))));
        }
        // The calendar's ends hold.
        form.setDate(QDate(2099, 12, 31));
        // The date set above is the last one allowed, so the click must leave it as it is.
        QTest::mouseClick(find<QToolButton>(form, "NextDay"), Qt::LeftButton);
        QCOMPARE(form.date(), QDate(2099, 12, 31));
    }

    // Follows one click all the way: the signal with the verse's offset, the caret in the main
    // window, and the history of places.
    void aReferenceOpensItsFirstVerseInTheReaderAsOnePlace() {
        ReaderWindows windows;
        auto& main = windows.mainForm();
        main.show();
        auto& form = windows.readingsForm();
        form.setDate(kSunday);
        form.show();
        QSignalSpy chosen(&form, &ReadingsForm::passageChosen);
        // The history may already hold a place from the start, so the test compares with this
        // number and not with a fixed one.
        const int placesBefore = parts(main).history().newest();

        auto* browser = find<QTextBrowser>(form, "Readings");
        // The date must be set and the form shown before this, since the point depends on how the
        // text is laid out. It is in the viewport's coordinates, hence the click goes to the
        // viewport and not to the browser.
        const QPoint reference = firstReference(browser);
        QVERIFY(!reference.isNull());
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, reference);

        // The Apostle is the first reading shown on this Sunday, so the first link must be its
        // reference.
        const auto start = verseStart(*readingsOf(kSunday).apostle);
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.front().front().value<lexaro::text::Offset>(), start);
        QCOMPARE(parts(main).r()->caretOffset(), start);
        QCOMPARE(parts(main).history().newest(), placesBefore + 1);
    }

    void theCopyHoldsTheReadingsWithTheirTexts() {
        ReadingsForm form(lexaro::testing::bibleData());
        form.setDate(kSunday);
        // Emptied first, so that a copy left by an earlier test cannot pass for this one.
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(find<QPushButton>(form, "Copy"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        // The copy has its own layout: the date before the day's name, and each reading led in by
        // its part with the reason in brackets.
        QVERIFY(copied.startsWith("13.07.2025. Неделя 5-я по Пятидесятнице\nАпостол (рядовое): "));
        QVERIFY(copied.contains("\nЕвангелие (рядовое): "));
        QVERIFY(copied.contains("\nУтреннее Евангелие (рядовое): "));
    }

    void theTreeTheToolBarAndCtrlDOpenTheWindow() {
        ReaderWindows windows;
        auto& main = windows.mainForm();
        main.show();
        auto& form = windows.readingsForm();
        QVERIFY(!form.isVisible());
        // The shortcut is just compared here and the action triggered directly; the keys
        // themselves are pressed in the keyboard test below.
        QCOMPARE(parts(main).action("Readings")->shortcut(), QKeySequence("Ctrl+D"));
        parts(main).action("Readings")->trigger();
        QVERIFY(form.isVisible());
        // Hidden again, or the tree's turn would pass without opening anything.
        form.hide();

        auto* tree = parts(main).T();
        const int placesBefore = parts(main).history().newest();
        // The readings are the last node of the tree; the next line holds that, so a node added
        // after it shows up as a wrong title.
        tree->setCurrentItem(tree->node(tree->nodeCount() - 1));
        QCOMPARE(tree->currentItem()->text(0), QString("Чтения дня"));
        QTest::keyClick(tree, Qt::Key_Return);
        QVERIFY(form.isVisible());
        QCOMPARE(parts(main).history().newest(), placesBefore);  // the reader's place is not recorded again
    }

    // Ctrl+D, a date typed in digits as people write it, and Esc.
    void theKeyboardOpensTheWindowTypesADateAndClosesIt() {
        ReaderWindows windows;
        auto& main = windows.mainForm();
        auto& form = windows.readingsForm();
        main.show();
        main.activateWindow();
        // Shortcuts and focus depend on the active window, and activation comes from the window
        // system some time later, so it is waited for.
        QTRY_VERIFY(main.isActiveWindow());
        QTest::keyClick(parts(main).r(), Qt::Key_D, Qt::ControlModifier);
        QVERIFY(form.isVisible());
        QTRY_VERIFY(form.isActiveWindow());
        // The keys go to whatever has the focus, which proves that the window puts it on the date.
        // No dots are typed: the field moves on by itself from 13 to 07 and to 2025.
        QTest::keyClicks(QApplication::focusWidget(), "13072025");
        QCOMPARE(form.date(), kSunday);
        QCOMPARE(find<QLabel>(form, "DayName")->text(), QString("Неделя 5-я по Пятидесятнице"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!form.isVisible());

        // Opened again, the date is ready for typing once more.
        main.activateWindow();
        QTRY_VERIFY(main.isActiveWindow());
        QTest::keyClick(parts(main).r(), Qt::Key_D, Qt::ControlModifier);
        QTRY_VERIFY(form.isActiveWindow());
        QTest::keyClicks(QApplication::focusWidget(), "12032025");
        QCOMPARE(form.date(), kLentWednesday);
    }

    // The print preview of the readings shows its whole tool bar, and stays on the screen.
    void thePrintPreviewHoldsItsToolBar() {
        ReaderWindows windows;
        auto& form = windows.readingsForm();
        form.setDate(kSunday);
        form.showDialog();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The preview is opened by the button in the first pass and by Ctrl+P in the second.
        for (const bool byKey : {false, true}) {
            // Fresh in each pass, so a preview that was not inspected leaves a null rectangle and
            // cannot borrow the sizes of the pass before.
            QRect preview, screen;
            int toolBarNeeds = 0, toolBarHas = 0;
            QTimer look;  // inspects the preview once it is up, from inside its own event loop
            connect(&look, &QTimer::timeout, this, [&] {
                auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                // The timer may fire before the preview is up, or with another modal window on
                // top; it then returns and looks again at its next tick.
                if (!dialog || dialog->objectName() != "PrintPreview" || !dialog->isVisible()) return;
                look.stop();
                auto* bar = dialog->findChild<QToolBar*>();
                toolBarNeeds = bar ? bar->sizeHint().width() : -1;
                toolBarHas = bar ? bar->width() : 0;
                preview = dialog->frameGeometry();
                screen = dialog->screen()->availableGeometry();
                // Ends the preview's event loop. Until then the click or key press that opened it
                // does not return, so without this the test would hang.
                dialog->reject();
            });
            // An interval of zero fires whenever the event loop is idle, the preview's own loop
            // included. It must start before the preview opens, as no line below runs meanwhile.
            look.start(0);
            if (byKey) {
                form.activateWindow();
                QTRY_VERIFY(form.isActiveWindow());
                QTest::keyClick(find<QTextBrowser>(form, "Readings"), Qt::Key_P, Qt::ControlModifier);
            } else {
                QTest::mouseClick(find<QPushButton>(form, "Print"), Qt::LeftButton);
            }
            QVERIFY(!preview.isNull());
            QVERIFY2(toolBarHas >= toolBarNeeds, qPrintable(QString("%1 < %2").arg(toolBarHas).arg(toolBarNeeds)));
            // The frame's geometry is used, so the title bar and borders have to fit on the screen
            // as well.
            QVERIFY(screen.contains(preview));
        }
    }

    // Stores the opposite of the wanted choice, then clicks the box. For asked = true the setting
    // starts false, the click makes it true, and the next set of windows must show the readings at
    // its start.
    void theWindowOpensAtStartWhenTheReaderAsks() {
        for (const bool asked : {false, true}) {
            lexaro::ui::preferences().setValue("readings/showAtStart", !asked);
            ReaderWindows windows;
            auto* box = find<QCheckBox>(windows.readingsForm(), "ShowAtStart");
            QCOMPARE(box->isChecked(), !asked);
            box->click();
            QCOMPARE(lexaro::ui::preferences().value("readings/showAtStart").toBool(), asked);

            // A second set of windows plays the program's next run; it knows of the choice through
            // the stored preference.
            ReaderWindows next;
            next.mainForm().show();
            next.showStartWindows();
            QCOMPARE(next.readingsForm().isVisible(), asked);
        }
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// signal and slot code to be built.
LEXARO_WIDGET_TEST_MAIN(ReadingsFormTest)
#include "readings_form_test.moc"

// "Копировать отрывок": the verses a selection touches on the clipboard as one citation, plain and
// rich, in the form chosen in the preferences window.

#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "navigation/citation.h"
#include "preferences/citation_choice.h"
#include "preferences/preferences_form.h"
#include "reader/citation_clipboard.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/cp1251.h"
#include "text/scripture.h"
#include "ui/qt_text.h"
#include "widget_test_main.h"

using lexaro::navigation::CitationFormat;
using lexaro::reader::MainForm;
using lexaro::reader::test::find;
using lexaro::reader::test::parts;
using lexaro::text::Offset;
using lexaro::text::Scripture;
using Reference = CitationFormat::Reference;

namespace {

// Selects passages in the main form, copies them and compares the clipboard's plain text and HTML
// with citations built from the verse texts below. One form serves the whole class, and the
// citation format is a stored preference, so it is set back to the default before each test. A
// test usually chooses a format, selects a range and reads the clipboard, in that order, because
// the copy uses the format in force at that moment. The last test sets the format through the
// preferences window instead.
const QString kJohn3v16 = QStringLiteral(
    "Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного, дабы всякий верующий в Него, не погиб, но имел "
    "жизнь вечную.");
const QString kJohn3v17 =
    QStringLiteral("Ибо не послал Бог Сына Своего в мир, чтобы судить мир, но чтобы мир спасен был чрез Него.");
const QString kJohn3v18 = QStringLiteral(
    "Верующий в Него не судится, а неверующий уже осужден, потому что не уверовал во имя Единородного Сына Божия.");
const QString kJohn3v36 = QStringLiteral(
    "Верующий в Сына имеет жизнь вечную, а не верующий в Сына не увидит жизни, но гнев Божий пребывает на нем.");
// The comma and the dash at the end belong to the verse, and the citation must keep them.
const QString kJohn4v1 = QStringLiteral(
    "Когда же узнал Иисус о дошедшем до фарисеев слухе, что Он более приобретает учеников и крестит, нежели Иоанн, —");
const QString kJohn4v2 = QStringLiteral("хотя Сам Иисус не крестил, а ученики Его, —");
const QString kJob1v1 = QStringLiteral(
    "Был человек в земле Уц, имя его Иов; и был человек этот непорочен, справедлив и богобоязнен и удалялся от зла.");
const QString kJoel2v28 = QStringLiteral(
    "И будет после того, излию от Духа Моего на всякую плоть, и будут пророчествовать сыны ваши и дочери ваши; "
    "старцам вашим будут сниться сны, и юноши ваши будут видеть видения.");

const Scripture& bible() { return Scripture::bible(); }

int bookOf(const char* abbreviation) {
    return bible().books().bookOfAbbreviation(lexaro::cp1251::fromUtf8(abbreviation));
}

// The optional place is dereferenced unchecked, so the verse must exist in the text.
Offset verseStart(const char* book, int chapter, int verse) {
    return bible().offsetsOf({bookOf(book), chapter, verse})->caret;
}

// The nearest line of a kind above a verse: its chapter's marker, its book's heading.
int lineAbove(const char* book, int chapter, int verse, lexaro::text::LineKind kind) {
    // The search goes upwards with no stop at the first line, so a line of the wanted kind must
    // stand at or above the verse.
    int line = bible().lineOf(verseStart(book, chapter, verse));
    while (bible().line(line).kind != kind) --line;
    return line;
}

// What the clipboard held at one moment, copied out so that a later copy does not change it. The
// html is empty when the clipboard offers none.
struct Clipboard {
    QString text;
    QString html;
};

Clipboard clipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return {data->text(), data->hasHtml() ? data->html() : QString()};
}

}  // namespace

class CitationCopyTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;
    // Shared by all the tests, so the caret and the selection stay where the last test left them.
    // A test must set its own place before it copies.
    std::unique_ptr<MainForm> form;

    // Selects start..end as a jump does and presses the keys in the text.
    void copyWithKeys(Offset start, Offset end) {
        parts(*form).navigator()->ScrollToOffset(start, end);
        parts(*form).r()->setFocus();
        // A known text replaces the last citation. Without it, keys that copied nothing could pass
        // on what an earlier case left behind.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QTest::keyClick(parts(*form).r(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }

private slots:
    // Runs once, before the first test. The window must be active before the keys are sent, since
    // a shortcut works in the active window.
    void initTestCase() {
        form = std::make_unique<MainForm>(lexaro::testing::bibleData());
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    void cleanupTestCase() { form.reset(); }
    // A format chosen in one test is kept in the preferences and would reach the next. The default
    // puts the reference before, gives each verse a line and leaves out the numbers.
    void init() { lexaro::preferences::chooseCitationFormat({}); }

    void theKeysCopyTheVersesTheSelectionTouches() {
        // The format's values are, in order, the reference's side, the verse numbers and the
        // single paragraph.
        struct Case {
            const char* name;
            Offset start, end;
            CitationFormat format;
            QString text;
            QString html;
        };
        // Ten characters into the verse with start equal to end is a bare caret, and the whole
        // verse is still copied.
        const Offset v16 = verseStart("Ин.", 3, 16);
        // Selections that begin or end inside a verse take it whole: from 4 characters into verse
        // 16 to 2 into verse 18 gives three full verses. A reference before is in square brackets
        // with a hyphen, one after is in round brackets with an en dash. Numbers show the chapter
        // only where it changes, so 3:36 to 4:2 reads 36, 4:1, 2. In the HTML the reference is
        // bold and a line break becomes a br tag.
        const Case cases[] = {
            {"the caret's verse",
             v16 + 10,
             v16 + 10,
             {},
             "[Ин.3:16] " + kJohn3v16,
             "<p><b>[Ин.3:16]</b> " + kJohn3v16 + "</p>"},
            {"three verses, after, numbered, one paragraph",
             v16 + 4,
             verseStart("Ин.", 3, 18) + 2,
             {Reference::After, true, true},
             "16 " + kJohn3v16 + " 17 " + kJohn3v17 + " 18 " + kJohn3v18 + " (Ин. 3:16–18)",
             "<p>16 " + kJohn3v16 + " 17 " + kJohn3v17 + " 18 " + kJohn3v18 + " <b>(Ин. 3:16–18)</b></p>"},
            {"across chapters, a line each",
             verseStart("Ин.", 3, 36),
             verseStart("Ин.", 4, 2) + 1,
             {},
             "[Ин.3:36-4:2]\n" + kJohn3v36 + "\n" + kJohn4v1 + "\n" + kJohn4v2,
             "<p><b>[Ин.3:36-4:2]</b><br>" + kJohn3v36 + "<br>" + kJohn4v1 + "<br>" + kJohn4v2 + "</p>"},
            {"across chapters, numbered",
             verseStart("Ин.", 3, 36),
             verseStart("Ин.", 4, 2) + 1,
             {Reference::Before, true, true},
             "[Ин.3:36-4:2] 36 " + kJohn3v36 + " 4:1 " + kJohn4v1 + " 2 " + kJohn4v2,
             "<p><b>[Ин.3:36-4:2]</b> 36 " + kJohn3v36 + " 4:1 " + kJohn4v1 + " 2 " + kJohn4v2 + "</p>"},
            // An abbreviation without a full stop is set off from the numbers.
            {"a verse of Job",
             verseStart("Иов", 1, 1),
             verseStart("Иов", 1, 1),
             {},
             "[Иов 1:1] " + kJob1v1,
             "<p><b>[Иов 1:1]</b> " + kJob1v1 + "</p>"},
            {"a verse of Joel, after",
             verseStart("Иоил", 2, 28),
             verseStart("Иоил", 2, 28),
             {Reference::After},
             kJoel2v28 + " (Иоил 2:28)",
             "<p>" + kJoel2v28 + " <b>(Иоил 2:28)</b></p>"},
        };
        for (const Case& test : cases) {
            // Must come before the keys, because the format is read when the passage is copied.
            lexaro::preferences::chooseCitationFormat(test.format);
            copyWithKeys(test.start, test.end);
            const Clipboard copied = clipboard();
            QVERIFY2(copied.text == test.text, test.name);
            QVERIFY2(copied.html == test.html, qPrintable(QString::fromUtf8(test.name) + ": " + copied.html));
        }
    }

    // From a chapter's marker or a book's heading above them: nothing of the marker, the heading or
    // the lines' structure comes along; the bracketed words of the text stay in.
    void aSelectionFromAMarkerOrHeadingCopiesTheVersesOnly() {
        using lexaro::text::LineKind;
        // One paragraph is needed here: with a line per verse the citation would hold line breaks
        // of its own, and the check for structure characters below would fail.
        const CitationFormat format{Reference::After, false, true};
        lexaro::preferences::chooseCitationFormat(format);
        struct Case {
            const char* book;
            int chapter, lastVerse;
            LineKind from;
        };
        for (const Case& test : {Case{"Быт.", 5, 3, LineKind::ChapterMarker}, Case{"Ин.", 1, 2, LineKind::Heading}}) {
            const int above = lineAbove(test.book, test.chapter, 1, test.from);
            // The selection starts at the beginning of the marker or heading and ends 3 characters
            // into the last verse, so it crosses lines that are not verses.
            copyWithKeys(bible().line(above).start, verseStart(test.book, test.chapter, test.lastVerse) + 3);
            const QString text = clipboard().text;
            // The same range and format, given straight to the citation function. This checks
            // which verses the selection was taken to touch; the literal texts after the loop
            // check the wording.
            const auto expected = lexaro::navigation::citation(
                bible(), lexaro::testing::bibleData().synodalText(),
                {bookOf(test.book), test.chapter, 1, test.chapter, test.lastVerse}, format);
            QCOMPARE(text, lexaro::ui::toQString(*expected));
            QVERIFY(!text.contains(lexaro::ui::toQString(bible().lineText(above)).trimmed()));
            for (const QChar structure : {u'\t', u'\r', u'\n'}) QVERIFY(!text.contains(structure));
        }
        // The clipboard still holds the loop's last case, John 1:1-2. Genesis was overwritten by
        // it and is copied once more below.
        QVERIFY(clipboard().text.startsWith(QStringLiteral("В начале было Слово")));
        copyWithKeys(bible().line(lineAbove("Быт.", 5, 1, LineKind::ChapterMarker)).start,
                     verseStart("Быт.", 5, 3) + 3);
        QVERIFY(clipboard().text.contains(QStringLiteral("сто тридцать [230] лет и родил [сына]")));
        QVERIFY(clipboard().text.endsWith(QStringLiteral(" нарек ему имя: Сиф. (Быт. 5:1–3)")));
    }

    // The pieces are made by hand, so neither the form nor the clipboard takes part. The markup
    // characters in the reference and the verses are escaped while the br tags stay real, so the
    // breaks cannot be put in before the escaping. The joint, a line feed here, becomes a break
    // too.
    void theHtmlIsEscaped() {
        lexaro::navigation::CitationPieces pieces;
        pieces.reference = "[A<1>]";
        pieces.verses = "x & \"y\"\nz";
        pieces.joint = '\n';
        QCOMPARE(lexaro::reader::citationHtml(pieces),
                 QStringLiteral("<p><b>[A&lt;1&gt;]</b><br>x &amp; &quot;y&quot;<br>z</p>"));
    }

    void theMenuItemCopiesAndIsOffWhereNoVerseIs() {
        QAction* item = parts(*form).menuItem("CopyPassage");
        QCOMPARE(item->text(), QStringLiteral("Копировать отрывок"));
        QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
        parts(*form).navigator()->ScrollToOffset(0, 0);  // the first book's heading
        // The popup handler is called directly, without opening the menu. The item's state is read
        // after it, so it has to run again after every move of the caret.
        parts(*form).textMenu()->PopupMenu1Popup();
        QVERIFY(!item->isEnabled());
        const Offset v16 = verseStart("Ин.", 3, 16);
        parts(*form).navigator()->ScrollToOffset(v16, v16);
        parts(*form).textMenu()->PopupMenu1Popup();
        QVERIFY(item->isEnabled());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        // Goes through the menu's action instead of the keys and must give the same citation.
        item->trigger();
        QCOMPARE(clipboard().text, "[Ин.3:16] " + kJohn3v16);
    }

    // The format as the reader sets it: in the preferences window, kept when confirmed only.
    void thePreferencesWindowChoosesTheFormat() {
        const Offset v16 = verseStart("Ин.", 3, 16);
        // Triggering the action returns while the window is open, so the test can go on and click
        // in it. The window is looked up by name among the form's children, so an earlier one must
        // be gone by then.
        auto openForm = [this] {
            parts(*form).action("Parametry")->trigger();
            auto* preferences = find<lexaro::preferences::PreferencesForm>(*form, "PreferencesForm");
            return preferences;
        };
        auto* preferences = openForm();
        QVERIFY(preferences->isVisible());
        QCOMPARE(preferences->windowTitle(), QStringLiteral("Параметры"));
        // These three are the default that init() chose, so the window shows the format in force
        // when it opens.
        QVERIFY(find<QRadioButton>(*preferences, "ReferenceBefore")->isChecked());
        QVERIFY(find<QRadioButton>(*preferences, "LinePerVerse")->isChecked());
        QVERIFY(!find<QCheckBox>(*preferences, "VerseNumbers")->isChecked());
        find<QRadioButton>(*preferences, "ReferenceAfter")->click();
        find<QCheckBox>(*preferences, "VerseNumbers")->click();
        find<QRadioButton>(*preferences, "OneParagraph")->click();
        // The sample follows the clicks at once, before anything is confirmed.
        QCOMPARE(find<QLabel>(*preferences, "Sample")->text(),
                 QStringLiteral("1 В начале было Слово, и Слово было у Бога, и Слово было Бог. 2 Оно было в начале у "
                                "Бога. (Ин. 1:1–2)"));
        // Cancelled: nothing is kept.
        find<QDialogButtonBox>(*preferences, "Buttons")->button(QDialogButtonBox::Cancel)->click();
        copyWithKeys(v16, verseStart("Ин.", 3, 17) + 1);
        // Still the default form: reference in front, a line per verse, no numbers.
        QCOMPARE(clipboard().text, "[Ин.3:16-17]\n" + kJohn3v16 + "\n" + kJohn3v17);
        // Deleted at once so that the next lookup by name finds the new window and not this one.
        delete preferences;  // closed; it would go at the next turn of the event loop

        preferences = openForm();
        find<QRadioButton>(*preferences, "ReferenceAfter")->click();
        // A click toggles the box, so this turns the numbers on only if the cancelled choice was
        // dropped. Had it been kept, the same click would turn them off.
        find<QCheckBox>(*preferences, "VerseNumbers")->click();
        find<QRadioButton>(*preferences, "OneParagraph")->click();
        find<QDialogButtonBox>(*preferences, "Buttons")->button(QDialogButtonBox::Ok)->click();
        copyWithKeys(v16, verseStart("Ин.", 3, 17) + 1);
        // The same selection as after the cancel, so the different result comes from the confirmed
        // format alone.
        QCOMPARE(clipboard().text, "16 " + kJohn3v16 + " 17 " + kJohn3v17 + " (Ин. 3:16–17)");
        QCOMPARE(clipboard().html, "<p>16 " + kJohn3v16 + " 17 " + kJohn3v17 + " <b>(Ин. 3:16–17)</b></p>");
        delete preferences;

        // The choice is in the preferences file, and the window shows it when it opens again.
        QCOMPARE(lexaro::ui::preferences().value(QStringLiteral("citation/referenceAfter")).toBool(), true);
        // A new window has only the stored choice to start from, so the three marks below show
        // that every part of the format was kept.
        preferences = openForm();
        QVERIFY(find<QRadioButton>(*preferences, "ReferenceAfter")->isChecked());
        QVERIFY(find<QCheckBox>(*preferences, "VerseNumbers")->isChecked());
        QVERIFY(find<QRadioButton>(*preferences, "OneParagraph")->isChecked());
        delete preferences;
    }
};

LEXARO_WIDGET_TEST_MAIN(CitationCopyTest)
#include "citation_copy_test.moc"

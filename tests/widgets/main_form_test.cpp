// The reading window on the offscreen platform: start-up, the tree, back and forward,
// the font size and the keys of the text view.

#include <QComboBox>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include "tests/widgets/temporary_current_dir.h"
#include <memory>

#include "reader/contents_tree.h"
#include "reader/font_size_box.h"
#include "reader/main_form.h"
#include "reader/status_panels.h"
#include "reader/text_view.h"

using lexaro::reader::MainForm;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

constexpr int kGenesisNode = 1;
constexpr int kExodusNode = 2;
constexpr int kLeviticusNode = 3;
constexpr int kNewTestamentNode = 51;
constexpr int kMatthewCommentaryNode = 53;
constexpr int kRevelationNode = 105;

const Scripture& bible() { return Scripture::bible(); }

std::unique_ptr<MainForm> shownForm() {
    auto form = std::make_unique<MainForm>();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("window not exposed");
    return form;
}

QStringList panels(const MainForm& form) {
    QStringList texts;
    for (int i = 0; i < 4; ++i) texts << form.SB()->panelText(i);
    return texts;
}

// Selects a tree node and presses Enter on it, as a reader opening it from the keyboard.
void openNode(MainForm& form, int index) {
    form.T()->setCurrentItem(form.T()->node(index));
    QTest::keyClick(form.T(), Qt::Key_Return);
}

}  // namespace

class MainFormTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;  // no stray Settings.dat or BibleBookmarks.dat

private slots:
    void firstStartShowsGenesisAtTheTop() {
        auto form = shownForm();
        QCOMPARE(form->r()->caretOffset(), 0);
        QCOMPARE(form->r()->topLine(), 0);
        QCOMPARE(panels(*form), (QStringList{"Быт.", "", "", ""}));
        QCOMPARE(form->windowTitle(), QString("Бытие"));
        QCOMPARE(form->T()->markedNode(), kGenesisNode);
        QCOMPARE(form->T()->imageOf(kGenesisNode), lexaro::navigation::OpenBookImage);
        QCOMPARE(form->T()->currentItem(), form->T()->node(kGenesisNode));
        QCOMPARE(form->history().newest(), 0);
        QCOMPARE(form->history().slot(0), 0);
        QCOMPARE(form->TextCopy().size(), static_cast<std::size_t>(bible().size()));
        QCOMPARE(form->r()->document()->blockCount(), bible().lineCount() + 1);
    }

    void theTreeHoldsTheFixedNodesClosed() {
        MainForm form;
        QCOMPARE(form.T()->nodeCount(), 117);
        QCOMPARE(form.T()->topLevelItemCount(), 3);
        for (int i = 0; i < form.T()->nodeCount(); ++i) QVERIFY(!form.T()->node(i)->isExpanded() || i == 0);
        QCOMPARE(form.T()->node(kRevelationNode)->text(0), QString("Откровение Иоанна Богослова (Апокалипсис)"));
        QCOMPARE(form.T()->imageOf(109), lexaro::navigation::MapImage);
    }

    void openingRevelationPutsItsHeadingAtTheTop() {
        auto form = shownForm();
        const Offset start = bible().books().start(77);
        openNode(*form, kRevelationNode);
        QCOMPARE(form->r()->caretOffset(), start);
        QCOMPARE(form->r()->topLine(), bible().lineOf(start));
        QCOMPARE(panels(*form), (QStringList{"Откр.", "", "", ""}));
        QCOMPARE(form->windowTitle(), QString("Откровение Иоанна Богослова (Апокалипсис)"));
        QCOMPARE(form->T()->imageOf(kGenesisNode), lexaro::navigation::ClosedBookImage);
        QCOMPARE(form->T()->imageOf(kRevelationNode), lexaro::navigation::OpenBookImage);
        QCOMPARE(form->history().newest(), 1);
        QCOMPARE(form->history().slot(1), start);
        QVERIFY(form->r()->hasFocus());
    }

    void doubleClickOpensABook() {
        auto form = shownForm();
        form->T()->node(0)->setExpanded(true);
        QTreeWidgetItem* exodus = form->T()->node(kExodusNode);
        const QRect rect = form->T()->visualItemRect(exodus);
        const QPoint point(rect.left() + 24, rect.center().y());
        QTest::mouseClick(form->T()->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(form->T()->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(form->r()->caretOffset(), bible().books().start(2));
        QCOMPARE(form->windowTitle(), QString("Исход"));
    }

    void groupsPushTheCurrentPlaceAndTheRestRecordsNothing() {
        auto form = shownForm();
        openNode(*form, 0);  // "Ветхий Завет"
        QCOMPARE(form->history().newest(), 0);
        openNode(*form, kMatthewCommentaryNode);  // opened by a module, not by the view
        QCOMPARE(form->history().newest(), 0);
        QCOMPARE(form->r()->caretOffset(), 0);
        openNode(*form, kNewTestamentNode);
        QCOMPARE(form->history().newest(), 1);
        QCOMPARE(form->history().slot(1), 0);
        QCOMPARE(form->r()->caretOffset(), 0);
    }

    void movingIntoTheNextBookSwapsTheNodeImages() {
        auto form = shownForm();
        const Offset emptyLine = bible().books().start(2) - 2;
        form->ScrollToOffset(emptyLine, emptyLine);
        form->ShowPosition();
        QCOMPARE(form->SB()->panelText(1), QString("Гл.50 "));
        QTest::keyClick(form->r(), Qt::Key_Down);
        QCOMPARE(form->r()->caretOffset(), bible().books().start(2));
        QCOMPARE(panels(*form), (QStringList{"Исх.", "", "", ""}));
        QCOMPARE(form->T()->imageOf(kGenesisNode), lexaro::navigation::ClosedBookImage);
        QCOMPARE(form->T()->imageOf(kExodusNode), lexaro::navigation::OpenBookImage);
        QCOMPARE(form->windowTitle(), QString("Исход"));
        QTest::keyClick(form->r(), Qt::Key_Down);
        QCOMPARE(panels(*form), (QStringList{"Исх.", "Гл.1  ", "Ст.", ""}));
        QTest::keyClick(form->r(), Qt::Key_Down);
        QCOMPARE(panels(*form), (QStringList{"Исх.", "Гл.1  ", "Ст.1", ""}));
    }

    void backAndForwardWalkTheJumps() {
        auto form = shownForm();
        const Offset a = bible().books().start(2);
        const Offset b = bible().books().start(3);
        openNode(*form, kExodusNode);
        openNode(*form, kLeviticusNode);
        // Moving by hand is not recorded: back goes to the place before the last jump.
        QTest::keyClick(form->r(), Qt::Key_Down);
        form->UndoClick();
        QCOMPARE(form->r()->caretOffset(), a);
        QCOMPARE(form->windowTitle(), QString("Исход"));
        form->UndoClick();
        QCOMPARE(form->r()->caretOffset(), 0);
        QCOMPARE(form->r()->topLine(), 0);
        form->UndoClick();
        QCOMPARE(form->r()->caretOffset(), 0);
        form->RedoClick();
        QCOMPARE(form->r()->caretOffset(), a);
        form->RedoClick();
        QCOMPARE(form->r()->caretOffset(), b);
        QCOMPARE(form->T()->markedNode(), kLeviticusNode);
        form->RedoClick();
        QCOMPARE(form->r()->caretOffset(), b);
        QCOMPARE(form->history().newest(), 2);
    }

    void theLastScreenfulStaysAtTheEnd() {
        auto form = shownForm();
        const Offset nearEnd = bible().size() - 50;
        form->ScrollToOffset(nearEnd, nearEnd);
        QCOMPARE(form->r()->caretOffset(), nearEnd);
        // The last line of the text is in the view.
        QTextCursor lastLine(form->r()->document()->lastBlock().previous());
        const QRect lastRect = form->r()->cursorRect(lastLine);
        QVERIFY(lastRect.top() >= 0);
        QVERIFY(lastRect.bottom() <= form->r()->viewport()->height());
        QVERIFY(form->r()->topLine() < bible().lineOf(nearEnd));
    }

    void aFontSizeChangeMovesTheCaretHomeAndKeepsThePanels() {
        auto form = shownForm();
        const Offset verse = bible().line(500).start + 3;
        form->ScrollToOffset(verse, verse + 4);
        form->ShowPosition();
        const QStringList before = panels(*form);
        QSignalSpy picked(form->FontSize(), &QComboBox::activated);
        form->FontSize()->setCurrentIndex(5);
        emit form->FontSize()->activated(5);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(form->r()->font().pointSize(), 13);
        QVERIFY(form->r()->font().bold());
        QCOMPARE(form->r()->caretOffset(), 0);
        QVERIFY(!form->r()->textCursor().hasSelection());
        QCOMPARE(panels(*form), before);
        QVERIFY(form->r()->isVisible());
    }

    void typedCharactersChangeNothing() {
        auto form = shownForm();
        const Offset verse = bible().line(2).start + 4;
        form->ScrollToOffset(verse, verse);
        const QString firstLines = form->r()->document()->firstBlock().next().next().text();
        QTest::keyClicks(form->r(), "abc 7");
        QCOMPARE(form->r()->caretOffset(), verse);
        QCOMPARE(form->r()->document()->firstBlock().next().next().text(), firstLines);
        QCOMPARE(form->r()->document()->characterCount(), static_cast<int>(bible().size() - bible().lineCount() + 1));

        QTest::keyClicks(form->FontSize(), "12");
        QCOMPARE(form->FontSize()->currentText(), QString("9"));
    }

    void aMousePressSetsTheClickOffset() {
        auto form = shownForm();
        const QRect line = form->r()->cursorRect(QTextCursor(form->r()->document()->findBlockByNumber(2)));
        QTest::mouseClick(form->r()->viewport(), Qt::LeftButton, {}, line.center() + QPoint(40, 0));
        QVERIFY(form->ClickOffset() > bible().line(2).start);
        QCOMPARE(form->ClickOffset(), form->r()->caretOffset());
        QCOMPARE(form->SB()->panelText(2), QString("Ст.1"));
    }

    void theSplashGoesOnTheThirdTick() {
        auto splash = new QWidget;
        splash->show();
        QPointer<QWidget> watched(splash);
        MainForm form;
        form.attachSplash(splash);
        QTest::qWait(2300);
        QVERIFY(watched && watched->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(watched.isNull(), 2500);
    }
};

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"

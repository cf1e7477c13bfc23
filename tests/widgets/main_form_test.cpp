// The reading window on the offscreen platform: start-up, the tree, back and forward,
// the font size and the keys of the text view.

#include "reader/main_form.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTextBlock>
#include <QtTest>
#include <functional>
#include <memory>

#include "forms/icons.h"
#include "navigation/contents.h"
#include "reader/contents_tree.h"
#include "reader/font_size_box.h"
#include "reader/reader_place.h"
#include "reader/status_panels.h"
#include "reader/text_view.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/shown_form.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/view_position.h"
#include "ui/qt_text.h"
#include "widget_test_main.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::reader::test::shownForm;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

// Indexes into the tree, not book numbers: the tree also holds groups, commentaries and maps.
// Exodus is 2 in both countings, but Revelation is node 105 and book 77.
constexpr int kGenesisNode = 1;
constexpr int kExodusNode = 2;
constexpr int kLeviticusNode = 3;
constexpr int kNewTestamentNode = 51;
constexpr int kMatthewNode = 52;
constexpr int kMatthewCommentaryNode = 53;
constexpr int kJohnNode = 58;
constexpr int kSupplementsNode = 108;
constexpr int kRevelationNode = 105;

const Scripture& bible() { return Scripture::bible(); }

// The panels in order: book, chapter, verse and note. Comparing the four together also catches a
// text left over from the previous place.
QStringList panels(const MainForm& form) {
    QStringList texts;
    for (int i = 0; i < 4; ++i) texts << parts(form).SB()->panelText(i);
    return texts;
}

// What a node shows: the open book while it is expanded with children under it or marks the
// caret's book, else its own closed book or map; the picture drawn is the image's.
void checkTreeImages(const MainForm& form, const char* after) {
    using lexaro::navigation::NodeImage;
    // A failed QVERIFY2 leaves this helper but not the test that called it, so a caller that goes
    // on to further steps has to ask currentTestFailed() itself.
    const lexaro::reader::ContentsTree* tree = parts(form).T();
    for (int i = 0; i < tree->nodeCount(); ++i) {
        const QTreeWidgetItem* node = tree->node(i);
        // A leaf may be flagged as expanded with nothing under it, hence the child count. The
        // marked node counts as open even when collapsed, so Matthew keeps the open book after
        // Left closes it.
        const bool open = (node->childCount() > 0 && node->isExpanded()) || i == tree->markedNode();
        const NodeImage expected =
            open ? lexaro::navigation::OpenBookImage : lexaro::navigation::contentsNodes()[i].image;
        const QString where = QString("%1, node %2").arg(after).arg(i);
        QVERIFY2(tree->imageOf(i) == expected, qPrintable(where));
        const lexaro::forms::Icon picture =
            expected == lexaro::navigation::OpenBookImage ? lexaro::forms::Icon::BookOpen
            : expected == lexaro::navigation::MapImage    ? lexaro::forms::Icon::Map
                                                          : lexaro::forms::Icon::BookClosed;
        // Copies of one QIcon share a cache key, so this compares the identity of the picture
        // without rendering it. It relies on icon() handing out the same shared icon for the same
        // picture.
        QVERIFY2(node->icon(0).cacheKey() == lexaro::forms::icon(picture).cacheKey(), qPrintable(where));
    }
}

// Selects a tree node and presses Enter on it, as a reader opening it from the keyboard.
void openNode(MainForm& form, int index) {
    // Making the node current does not open it; the Return key does. The key goes to the tree
    // itself, so this works even after an earlier opening has moved the focus to the text.
    parts(form).T()->setCurrentItem(parts(form).T()->node(index));
    QTest::keyClick(parts(form).T(), Qt::Key_Return);
}

}  // namespace

// Drives the window by keys, mouse events and navigator calls, then checks that the caret, the
// status panels, the title, the marked tree node and the history agree on the place. Each test
// builds its own form, so caret and history start afresh, while the scripture text is shared by
// them all. Offsets count bytes of that text; positions in the view's document differ from them
// and go through viewPositionOf.
class MainFormTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;  // no stray Settings.dat or BibleBookmarks.dat

private slots:
    void firstStartShowsGenesisAtTheTop() {
        auto form = shownForm();
        QCOMPARE(parts(*form).r()->caretOffset(), 0);
        QCOMPARE(parts(*form).r()->topLine(), 0);
        QCOMPARE(panels(*form), (QStringList{"Быт.", "", "", ""}));
        QCOMPARE(form->windowTitle(), QString("Бытие"));
        QCOMPARE(parts(*form).T()->markedNode(), kGenesisNode);
        QCOMPARE(parts(*form).T()->imageOf(kGenesisNode), lexaro::navigation::OpenBookImage);
        QCOMPARE(parts(*form).T()->currentItem(), parts(*form).T()->node(kGenesisNode));
        // newest() is a slot index, not an offset. The starting place already fills slot 0, so the
        // first recorded jump lands in slot 1.
        QCOMPARE(parts(*form).history().newest(), 0);
        QCOMPARE(parts(*form).history().slot(0), 0);
        // One byte of text for each offset, which is what lets an index found in the text be used
        // as an Offset.
        QCOMPARE(lexaro::text::Scripture::bible().text().size(), static_cast<std::size_t>(bible().size()));
        // A paragraph of the view for each chapter, heading and gap, not one for each of the 38,606
        // lines: 1,516 as counted in the data (the text's last line break leaves an empty one).
        const QTextDocument* document = parts(*form).r()->document();
        QCOMPARE(document->blockCount(), 1516);
        const QTextBlock genesis1 = document->findBlock(lexaro::text::viewPositionOf(bible(), bible().line(2).start));
        QVERIFY(genesis1.text().contains(QStringLiteral("\t1\tВ начале сотворил Бог небо и землю.")));
        QVERIFY(genesis1.text().contains(QStringLiteral("\t31\tИ увидел Бог все, что Он создал")));
        QVERIFY(!genesis1.text().contains(QStringLiteral("Гл.2")));
    }

    void theTreeHoldsTheFixedNodesClosed() {
        MainForm form(lexaro::testing::bibleData());
        // nodeCount() takes in the nodes of every depth, topLevelItemCount() the roots alone. The
        // form is not shown here, as the tree is complete once it is constructed.
        QCOMPARE(parts(form).T()->nodeCount(), 118);
        QCOMPARE(parts(form).T()->topLevelItemCount(), 3);
        for (int i = 0; i < parts(form).T()->nodeCount(); ++i)
            QVERIFY(!parts(form).T()->node(i)->isExpanded() || i == 0);
        QCOMPARE(parts(form).T()->node(kRevelationNode)->text(0), QString("Откровение Иоанна Богослова (Апокалипсис)"));
        QCOMPARE(parts(form).T()->imageOf(109), lexaro::navigation::MapImage);
    }

    void openingRevelationPutsItsHeadingAtTheTop() {
        auto form = shownForm();
        // Books are numbered from 1, so 77 is the book's own number, while the node opened next is
        // 105.
        const Offset start = bible().books().start(77);
        openNode(*form, kRevelationNode);
        QCOMPARE(parts(*form).r()->caretOffset(), start);
        // topLine() counts lines of the text, not paragraphs of the view, so it can be compared
        // with lineOf() directly.
        QCOMPARE(parts(*form).r()->topLine(), bible().lineOf(start));
        QCOMPARE(panels(*form), (QStringList{"Откр.", "", "", ""}));
        QCOMPARE(form->windowTitle(), QString("Откровение Иоанна Богослова (Апокалипсис)"));
        QCOMPARE(parts(*form).T()->imageOf(kGenesisNode), lexaro::navigation::ClosedBookImage);
        QCOMPARE(parts(*form).T()->imageOf(kRevelationNode), lexaro::navigation::OpenBookImage);
        QCOMPARE(parts(*form).history().newest(), 1);
        QCOMPARE(parts(*form).history().slot(1), start);
        // The focus has to leave the tree, or the arrow keys pressed next would move through the
        // nodes instead of the text.
        QVERIFY(parts(*form).r()->hasFocus());
    }

    void doubleClickOpensABook() {
        auto form = shownForm();
        // A node under a collapsed parent has no rectangle on screen, so the group is opened
        // before visualItemRect is asked for Exodus.
        parts(*form).T()->node(0)->setExpanded(true);
        QTreeWidgetItem* exodus = parts(*form).T()->node(kExodusNode);
        const QRect rect = parts(*form).T()->visualItemRect(exodus);
        // The rectangle is in viewport coordinates, which is why the mouse events go to the
        // viewport. The point lies 24 pixels inside the item, clear of the branch area to its
        // left.
        const QPoint point(rect.left() + 24, rect.center().y());
        QTest::mouseClick(parts(*form).T()->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseDClick(parts(*form).T()->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(parts(*form).r()->caretOffset(), bible().books().start(2));
        QCOMPARE(form->windowTitle(), QString("Исход"));
    }

    void groupsPushTheCurrentPlaceAndTheRestRecordsNothing() {
        auto form = shownForm();
        openNode(*form, 0);  // "Ветхий Завет"
        QCOMPARE(parts(*form).history().newest(), 0);
        openNode(*form, kMatthewCommentaryNode);  // opened by a module, not by the view
        QCOMPARE(parts(*form).history().newest(), 0);
        QCOMPARE(parts(*form).r()->caretOffset(), 0);
        // The New Testament group records the current place without moving the caret. The place is
        // still 0, so slots 0 and 1 now hold the same offset: an equal neighbour is not dropped.
        openNode(*form, kNewTestamentNode);
        QCOMPARE(parts(*form).history().newest(), 1);
        QCOMPARE(parts(*form).history().slot(1), 0);
        QCOMPARE(parts(*form).r()->caretOffset(), 0);
    }

    void movingIntoTheNextBookSwapsTheNodeImages() {
        auto form = shownForm();
        // A line break takes two bytes in the text, so two back from the start of Exodus is the
        // empty line that closes Genesis. It still belongs to chapter 50, and one Down crosses
        // into the next book.
        const Offset emptyLine = bible().books().start(2) - 2;
        parts(*form).navigator()->ScrollToOffset(emptyLine, emptyLine);
        parts(*form).navigator()->ShowPosition();
        // The chapter number is padded to three places, hence one space after 50 here and two
        // after 1 below.
        QCOMPARE(parts(*form).SB()->panelText(1), QString("Гл.50 "));
        QTest::keyClick(parts(*form).r(), Qt::Key_Down);
        QCOMPARE(parts(*form).r()->caretOffset(), bible().books().start(2));
        QCOMPARE(panels(*form), (QStringList{"Исх.", "", "", ""}));
        QCOMPARE(parts(*form).T()->imageOf(kGenesisNode), lexaro::navigation::ClosedBookImage);
        QCOMPARE(parts(*form).T()->imageOf(kExodusNode), lexaro::navigation::OpenBookImage);
        QCOMPARE(form->windowTitle(), QString("Исход"));
        // From the heading, Down reaches the chapter's marker line, which has a chapter but no
        // verse number, and a second Down reaches verse 1.
        QTest::keyClick(parts(*form).r(), Qt::Key_Down);
        QCOMPARE(panels(*form), (QStringList{"Исх.", "Гл.1  ", "Ст.", ""}));
        QTest::keyClick(parts(*form).r(), Qt::Key_Down);
        QCOMPARE(panels(*form), (QStringList{"Исх.", "Гл.1  ", "Ст.1", ""}));
    }

    // "*" expands a node with everything under it; leaves keep their own images and the marked
    // book stays marked, whatever expands or collapses the nodes and wherever the caret goes next.
    void theTreeImagesFollowEveryWayOfExpanding() {
        auto form = shownForm();
        lexaro::reader::ContentsTree* tree = parts(*form).T();
        openNode(*form, kMatthewNode);
        // The steps run in this order on one form and build on each other: the branch click, for
        // instance, acts on the group that an earlier step expanded. Adding or moving a step
        // changes the state the later ones meet.
        const std::vector<std::pair<const char*, std::function<void()>>> ways{
            {"* on the Old Testament",
             [&] {
                 tree->setCurrentItem(tree->node(0));
                 QTest::keyClick(tree, Qt::Key_Asterisk);
             }},
            {"* on the New Testament",
             [&] {
                 tree->setCurrentItem(tree->node(kNewTestamentNode));
                 QTest::keyClick(tree, Qt::Key_Asterisk);
             }},
            {"* on the supplements",
             [&] {
                 tree->setCurrentItem(tree->node(kSupplementsNode));
                 QTest::keyClick(tree, Qt::Key_Asterisk);
             }},
            {"Left on Matthew",
             [&] {
                 tree->setCurrentItem(tree->node(kMatthewNode));
                 QTest::keyClick(tree, Qt::Key_Left);
             }},
            {"the caret into John", [&] { openNode(*form, kJohnNode); }},
            {"a click on the supplements' branch",
             [&] {
                 // Ten pixels left of the item's rectangle is the branch area, so the click
                 // toggles the node instead of selecting it.
                 const QRect row = tree->visualItemRect(tree->node(kSupplementsNode));
                 QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() - 10, row.center().y()));
             }},
            {"collapseAll", [&] { tree->collapseAll(); }},
            {"expandAll", [&] { tree->expandAll(); }},
            {"the caret back into Genesis", [&] { openNode(*form, kGenesisNode); }},
        };
        // The images are checked after each step, and the loop ends at the first failure, because
        // later steps would start from a wrong tree and hide which one broke it.
        for (const auto& [name, way] : ways) {
            way();
            checkTreeImages(*form, name);
            if (QTest::currentTestFailed()) return;
        }
    }

    void backAndForwardWalkTheJumps() {
        auto form = shownForm();
        const Offset a = bible().books().start(2);
        const Offset b = bible().books().start(3);
        openNode(*form, kExodusNode);
        openNode(*form, kLeviticusNode);
        // Moving by hand is not recorded: back goes to the place before the last jump.
        QTest::keyClick(parts(*form).r(), Qt::Key_Down);
        // The slots now hold 0, Exodus and Leviticus. The caret stands a line below the start of
        // Leviticus, yet back goes straight to Exodus, not to the start of Leviticus.
        parts(*form).navigator()->UndoClick();
        QCOMPARE(parts(*form).r()->caretOffset(), a);
        QCOMPARE(form->windowTitle(), QString("Исход"));
        parts(*form).navigator()->UndoClick();
        QCOMPARE(parts(*form).r()->caretOffset(), 0);
        QCOMPARE(parts(*form).r()->topLine(), 0);
        // Back at the oldest place, like forward at the newest one below, leaves the caret where
        // it is.
        parts(*form).navigator()->UndoClick();
        QCOMPARE(parts(*form).r()->caretOffset(), 0);
        parts(*form).navigator()->RedoClick();
        QCOMPARE(parts(*form).r()->caretOffset(), a);
        parts(*form).navigator()->RedoClick();
        QCOMPARE(parts(*form).r()->caretOffset(), b);
        QCOMPARE(parts(*form).T()->markedNode(), kLeviticusNode);
        parts(*form).navigator()->RedoClick();
        QCOMPARE(parts(*form).r()->caretOffset(), b);
        // Walking back and forth moves within the three slots and adds none, so the newest is
        // still 2.
        QCOMPARE(parts(*form).history().newest(), 2);
    }

    void theLastScreenfulStaysAtTheEnd() {
        auto form = shownForm();
        // Fifty bytes before the end there is too little text left to fill the view, so this line
        // cannot be brought to the top as lines elsewhere are.
        const Offset nearEnd = bible().size() - 50;
        parts(*form).navigator()->ScrollToOffset(nearEnd, nearEnd);
        QCOMPARE(parts(*form).r()->caretOffset(), nearEnd);
        // The last line of the text is in the view.
        QTextCursor lastLine(parts(*form).r()->document());
        // End stands in the empty paragraph after the last line break. One character back is the
        // end of the last line that has text.
        lastLine.movePosition(QTextCursor::End);
        lastLine.movePosition(QTextCursor::PreviousCharacter);
        const QRect lastRect = parts(*form).r()->cursorRect(lastLine);
        // cursorRect is in viewport coordinates: a top of at least 0 and a bottom within the
        // height mean the line is wholly in view.
        QVERIFY(lastRect.top() >= 0);
        QVERIFY(lastRect.bottom() <= parts(*form).r()->viewport()->height());
        QVERIFY(parts(*form).r()->topLine() < bible().lineOf(nearEnd));
    }

    // A size change used to put the caret at Genesis 1:1 while the panels named the old place.
    void aFontSizeChangeKeepsThePlaceTheSelectionAndThePanels() {
        auto form = shownForm();
        const Offset verse = bible().line(500).start + 3;
        // The first offset becomes the start of the selection and the second the caret, so four
        // characters are selected. ShowPosition then brings the panels up to date before they are
        // read.
        parts(*form).navigator()->ScrollToOffset(verse, verse + 4);
        parts(*form).navigator()->ShowPosition();
        const QStringList before = panels(*form);
        const int topBefore = parts(*form).r()->topLine();
        QSignalSpy picked(parts(*form).FontSize(), &QComboBox::activated);
        parts(*form).FontSize()->setCurrentIndex(5);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so the test emits it. The spy's count of 1 shows that handling the choice does not emit
        // it again.
        emit parts(*form).FontSize()->activated(5);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(parts(*form).r()->font().pointSize(), 13);
        QVERIFY(parts(*form).r()->font().bold());
        QCOMPARE(parts(*form).r()->caretOffset(), verse + 4);
        QCOMPARE(parts(*form).r()->selectionStartOffset(), verse);
        QCOMPARE(parts(*form).r()->topLine(), topBefore);
        QCOMPARE(panels(*form), before);
        QVERIFY(parts(*form).r()->isVisible());
    }

    void theWheelChangesTheSizeOnlyWhenTheBoxHasTheFocus() {
        auto form = shownForm();
        parts(*form).r()->setFocus();
        auto* box = parts(*form).FontSize();
        const QPoint centre = box->rect().center();
        // An angle delta of -120 is one notch downwards, which moves to the next row, from 9 to
        // 10. The event is sent straight to the box, so the focus alone decides whether it takes
        // effect.
        auto turn = [&] {
            QWheelEvent wheel(centre, box->mapToGlobal(centre), {}, QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(box, &wheel);
        };
        turn();
        QCOMPARE(box->currentText(), QString("9"));
        box->setFocus();
        // The focus may arrive only after events are processed, so it is waited for before the
        // second turn.
        QTRY_VERIFY(box->hasFocus());
        turn();
        QCOMPARE(box->currentText(), QString("10"));
    }

    // A new width lays whole chapters out anew; the verse at the top stays at the top.
    void resizingTheWindowKeepsTheTopLine() {
        auto form = shownForm();
        auto* view = parts(*form).r();
        for (int line : {500, 20000, 20007}) {
            parts(*form).navigator()->ScrollToOffset(bible().line(line).start, bible().line(line).start);
            QCOMPARE(view->topLine(), line);
            // The three widths are worked out before the first resize, so they all come from the
            // original one: 800 would give 400, 1600 and then 800 again. The last resize restores
            // the size for the next line tested.
            for (int width : {form->width() / 2, form->width() * 2, form->width()}) {
                form->resize(width, form->height());
                // topLine() names a line of the text, not a wrapped row, so the number stays
                // comparable although each width wraps the chapter differently.
                QCOMPARE(view->topLine(), line);
            }
        }
    }

    // The view keeps a chapter in one paragraph; a triple click still takes one line, its break too.
    void aTripleClickSelectsTheLineUnderTheMouse() {
        auto form = shownForm();
        auto* view = parts(*form).r();
        const Offset verse = bible().line(500).start + 3;
        parts(*form).navigator()->ScrollToOffset(verse, verse);
        // The scroll has put the caret inside the line, so the caret's rectangle gives a point on
        // it.
        const QPoint point = view->cursorRect().center();
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, point);
        // A press following a double click at the same point, within the double-click interval, is
        // what the text view takes for a triple click.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, point);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, point);
        QCOMPARE(view->selectionStartOffset(), bible().line(500).start);
        // The caret ends at the start of the next line, not at the end of this one, because the
        // line break is part of the selection.
        QCOMPARE(view->caretOffset(), bible().line(501).start);
    }

    // The place announced carries the caret line's verse by its address: those keyed by the verse
    // take it from there, not from the status bar's texts.
    void thePlaceAnnouncedCarriesTheVersesAddress() {
        auto form = shownForm();
        auto* place = form->findChild<lexaro::reader::ReaderPlace*>(QStringLiteral("ReaderPlace"));
        QVERIFY(place);
        std::vector<lexaro::reader::PlaceChange> seen;
        // The slot runs during the emit, as both ends are in one thread, so the changes are in the
        // list as soon as the navigator call returns and no waiting is needed.
        connect(place, &lexaro::reader::ReaderPlace::placeChanged,
                [&seen](const lexaro::reader::PlaceChange& change) { seen.push_back(change); });
        const auto psalm = bible().offsetsOf({lexaro::text::kPsalmsBook, 50, 3});
        parts(*form).navigator()->GoToChapterVerse({lexaro::text::kPsalmsBook, 50, 3});
        QVERIFY(!seen.empty());
        QCOMPARE(seen.back().address, (lexaro::text::VerseAddress{lexaro::text::kPsalmsBook, 50, 3}));
        // In the Psalms the chapter panel begins with "Пс." instead of "Гл.". The fourth panel is
        // left out, as its note is no part of the place.
        QCOMPARE(panels(*form).mid(0, 3), (QStringList{"Пс.", "Пс.50 ", "Ст.3"}));
        // On the chapter's marker line: a place, but no verse.
        parts(*form).navigator()->ScrollToOffset(psalm->chapter, psalm->chapter);
        parts(*form).navigator()->ShowPosition();
        // The address is empty on a marker line while the book is still given, so a receiver has
        // to test the address before using it.
        QCOMPARE(seen.back().address, std::nullopt);
        QCOMPARE(seen.back().book, lexaro::text::kPsalmsBook);
    }

    // Dragging a selection moves the caret without a key or a press at its end: the status bar
    // still names the caret's verse, as it does after a key.
    void aDraggedSelectionShowsTheVerseItReaches() {
        auto form = shownForm();
        auto* view = parts(*form).r();
        const auto verse20 = bible().offsetsOf({1, 1, 20});
        const auto verse7 = bible().offsetsOf({1, 1, 7});
        // Verse 7 goes to the top so that the verses down to 20 lie below it in the view, where
        // the mouse can reach them.
        parts(*form).navigator()->ScrollToOffset(verse7->caret, verse7->caret);
        // Worked out anew for each mouse event, since the rectangle depends on how far the view is
        // scrolled at that moment.
        const auto pointOf = [view](Offset offset) {
            QTextCursor at(view->document());
            at.setPosition(lexaro::text::viewPositionOf(bible(), offset));
            return view->cursorRect(at).center();
        };
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, pointOf(verse20->caret + 5));
        QCOMPARE(panels(*form).mid(0, 3), (QStringList{"Быт.", "Гл.1  ", "Ст.20"}));
        // The drag runs upwards, so the anchor stays in verse 20 while the caret moves to 15, 10
        // and 7. The panels must name the caret's end, and do so after each move, with the button
        // still down.
        for (const int verse : {15, 10, 7}) {
            QTest::mouseMove(view->viewport(), pointOf(bible().offsetsOf({1, 1, verse})->caret + 5));
            QCOMPARE(panels(*form).mid(0, 3), (QStringList{"Быт.", "Гл.1  ", "Ст." + QString::number(verse)}));
        }
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, pointOf(verse7->caret + 5));
        QVERIFY(view->textCursor().hasSelection());
        QCOMPARE(panels(*form).mid(0, 3), (QStringList{"Быт.", "Гл.1  ", "Ст.7"}));
    }

    void typedCharactersChangeNothing() {
        auto form = shownForm();
        const Offset verse = bible().line(2).start + 4;
        parts(*form).navigator()->ScrollToOffset(verse, verse);
        const QString firstLines = parts(*form).r()->document()->firstBlock().next().next().text();
        QTest::keyClicks(parts(*form).r(), "abc 7");
        QCOMPARE(parts(*form).r()->caretOffset(), verse);
        QCOMPARE(parts(*form).r()->document()->firstBlock().next().next().text(), firstLines);
        // A break is two bytes in the text but one character in the document, so each line makes
        // the document one shorter. The 1 added is the final paragraph separator that Qt counts. A
        // typed character let through would raise the total.
        QCOMPARE(parts(*form).r()->document()->characterCount(),
                 static_cast<int>(bible().size() - bible().lineCount() + 1));

        // Typing does not pick a size either: the box keeps 9 although 12 was typed into it.
        QTest::keyClicks(parts(*form).FontSize(), "12");
        QCOMPARE(parts(*form).FontSize()->currentText(), QString("9"));
    }

    void aMousePressSetsTheClickOffset() {
        auto form = shownForm();
        QTextCursor lineStart(parts(*form).r()->document());
        lineStart.setPosition(lexaro::text::viewPositionOf(bible(), bible().line(2).start));
        const QRect line = parts(*form).r()->cursorRect(lineStart);
        // Forty pixels right of the start of verse 1 is still on the same row but past its first
        // character, so the offset must be strictly greater than the line's start.
        QTest::mouseClick(parts(*form).r()->viewport(), Qt::LeftButton, {}, line.center() + QPoint(40, 0));
        QVERIFY(form->ClickOffset() > bible().line(2).start);
        QCOMPARE(form->ClickOffset(), parts(*form).r()->caretOffset());
        QCOMPARE(parts(*form).SB()->panelText(2), QString("Ст.1"));
    }

    // Each panel is as wide as designed, or wider where a text it can show needs it: any book's
    // abbreviation, any chapter of up to three figures after "Гл." or "Пс.", any verse after "Ст.",
    // and the notes shown while the text is laid out again and while a parallel passage is visited.
    void theStatusPanelsShowEveryTextWhole() {
        auto form = shownForm();
        QStringList books;
        for (int book = 1; book <= bible().books().count(); ++book)
            books << lexaro::ui::toQString(bible().books().book(book).abbreviation);
        QStringList chapters;
        QStringList verses;
        // Digits can differ in width in a proportional font, so the numbers are measured one by
        // one instead of trusting the longest. Chapters are padded as the panel pads them: 7
        // becomes "Гл.7  ".
        for (int n = 1; n <= 999; ++n) {
            chapters << "Гл." + QString::number(n).leftJustified(3) << "Пс." + QString::number(n).leftJustified(3);
            verses << "Ст." + QString::number(n);
        }
        const std::array<QStringList, 4> texts{
            books, chapters, verses, {"Идет форматирование текста", "Просмотр параллельных мест для Пс.118:176"}};
        const std::array<int, 4> designWidths{100, 63, 65, 200};
        for (int panel = 0; panel < 4; ++panel) {
            // The labels' object names count from 1, the arrays here from 0.
            const auto* label = parts(*form).SB()->findChild<QLabel*>(QString("SBPanel%1").arg(panel + 1));
            // The design width is a lower limit, not an exact value: a larger font may widen a
            // panel, but nothing may narrow it.
            QVERIFY(label->width() >= designWidths[panel]);
            const QFontMetrics metrics(label->font());
            const int indent = metrics.horizontalAdvance(QLatin1Char('x')) / 2;  // a framed label's own
            for (const QString& text : texts[panel])
                QVERIFY2(metrics.horizontalAdvance(text) + indent <= label->contentsRect().width(), qPrintable(text));
        }
    }

    // Every size on the list, and a stored one added to it, shows whole in the size box.
    void theSizeBoxShowsEverySizeWhole() {
        auto form = shownForm();
        auto* box = parts(*form).FontSize();
        // Called before the loop so that the row for 72 is among those count() returns.
        box->showStoredSize(72);
        QVERIFY(box->width() >= 52);
        for (int row = 0; row < box->count(); ++row) {
            box->setCurrentIndex(row);
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.currentText = box->currentText();
            // Asks the style for the part of the box left for text, without the frame and the
            // arrow; the box's full width would let a clipped number pass. Two pixels are kept
            // spare below.
            const QRect field =
                box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
            QVERIFY2(box->fontMetrics().horizontalAdvance(box->currentText()) + 2 <= field.width(),
                     qPrintable(box->currentText()));
        }
    }

    void theSplashGoesOnTheThirdTick() {
        auto splash = new QWidget;
        splash->show();
        // Becomes null by itself when the widget is deleted, so the test can tell deleted from
        // hidden without touching a dead object.
        QPointer<QWidget> watched(splash);
        MainForm form(lexaro::testing::bibleData());
        form.attachSplash(splash);
        // The ticks are the timer's own, counted here without waiting for the clock.
        auto* timer = form.findChild<QTimer*>(QStringLiteral("Tm"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1000);
        // Stopped so that no real tick adds to those made by hand. At 1000 ms each, three ticks
        // leave the splash up for about three seconds.
        timer->stop();
        for (int tick = 1; tick <= 2; ++tick) {
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            // deleteLater waits for the event loop, which does not run here, so the pending
            // deletions are carried out by hand. Doing it after the first two ticks as well
            // exposes a splash released too early.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(watched && watched->isVisible(), qPrintable(QStringLiteral("gone at tick %1").arg(tick)));
        }
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(watched.isNull());
    }
};

// The class is declared in a .cpp file, so the code moc generates for Q_OBJECT is included after
// it, where the full class is known.
LEXARO_WIDGET_TEST_MAIN(MainFormTest)
#include "main_form_test.moc"

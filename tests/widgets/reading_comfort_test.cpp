// Zoom that keeps the place, and the keys that walk the history, step chapters and read full-screen.

#include <QtTest>

#include "reader/main_form.h"
#include "reader/text_zoom.h"
#include "tests/support/reader_parts.h"
#include "tests/widgets/temporary_current_dir.h"
#include "text/scripture.h"

using lexaro::reader::MainForm;
using lexaro::reader::test::parts;
using lexaro::text::Offset;
using lexaro::text::Scripture;

namespace {

std::unique_ptr<MainForm> shownAt(Offset offset) {
    auto form = std::make_unique<MainForm>(Scripture::bible());
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) qWarning("window not exposed");
    parts(*form).navigator()->ScrollToOffset(offset, offset);
    parts(*form).navigator()->ShowPosition();
    return form;
}

void ctrlWheel(QWidget* viewport, int notches) {
    const QPoint centre = viewport->rect().center();
    QWheelEvent wheel(centre, viewport->mapToGlobal(centre), {}, QPoint(0, notches * 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &wheel);
}

}  // namespace

class ReadingComfortTest : public QObject {
    Q_OBJECT
    TemporaryCurrentDir workDir;

private slots:
    void zoomFollowsTheWheelAndTheKeysAndKeepsThePlace() {
        const Offset verse = Scripture::bible().line(12000).start + 3;
        auto form = shownAt(verse);
        auto* view = parts(*form).r();
        const int top = view->topLine();
        const QStringList panels = {parts(*form).SB()->panelText(0), parts(*form).SB()->panelText(2)};

        ctrlWheel(view->viewport(), 2);
        QCOMPARE(parts(*form).FontSize()->currentText(), QString("11"));
        QCOMPARE(view->font().pointSize(), 11);
        QCOMPARE(view->topLine(), top);
        QCOMPARE(view->caretOffset(), verse);
        QCOMPARE(QStringList({parts(*form).SB()->panelText(0), parts(*form).SB()->panelText(2)}), panels);

        QTest::keyClick(view, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(view->font().pointSize(), 10);
        QTest::keyClick(view, Qt::Key_Equal, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(view->font().pointSize(), 12);
        QTest::keyClick(view, Qt::Key_0, Qt::ControlModifier);  // back to the stored size
        QCOMPARE(view->font().pointSize(), 9);
        QCOMPARE(parts(*form).FontSize()->currentText(), QString("9"));
        QCOMPARE(view->topLine(), top);

        for (int i = 0; i < 80; ++i) ctrlWheel(view->viewport(), 1);
        QCOMPARE(view->font().pointSize(), lexaro::reader::TextZoom::kLargest);
        for (int i = 0; i < 80; ++i) ctrlWheel(view->viewport(), -1);
        QCOMPARE(view->font().pointSize(), lexaro::reader::TextZoom::kSmallest);
        QCOMPARE(view->caretOffset(), verse);
    }

    void keysWalkTheHistoryAndStepChapters() {
        auto form = shownAt(0);
        auto* view = parts(*form).r();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);  // the next chapter: Genesis 2
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.2"));
        QTest::keyClick(view, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.3"));
        QTest::keyClick(view, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.2"));
        QTest::keyClick(view, Qt::Key_Left, Qt::AltModifier);  // back through the jumps
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.3"));
        QTest::keyClick(view, Qt::Key_Right, Qt::AltModifier);
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.2"));
        QTest::mouseClick(view->viewport(), Qt::BackButton, {}, view->viewport()->rect().center());
        QCOMPARE(parts(*form).SB()->panelText(1).trimmed(), QString("Гл.3"));
    }

    void f11ShowsTheTextAloneAndEscBringsTheWindowBack() {
        auto form = shownAt(0);
        auto* view = parts(*form).r();
        QVERIFY(parts(*form).ToolBar1()->isVisible());
        QTest::keyClick(view, Qt::Key_F11);
        QVERIFY(form->isFullScreen());
        QVERIFY(!parts(*form).ToolBar1()->isVisible());
        QVERIFY(!parts(*form).T()->isVisible());
        QVERIFY(!parts(*form).SB()->isVisible());
        QVERIFY(view->isVisible());
        QTest::keyClick(view, Qt::Key_Escape);
        QVERIFY(!form->isFullScreen());
        QVERIFY(parts(*form).ToolBar1()->isVisible());
        QVERIFY(parts(*form).T()->isVisible());
        QVERIFY(parts(*form).SB()->isVisible());
    }
};

QTEST_MAIN(ReadingComfortTest)
#include "reading_comfort_test.moc"

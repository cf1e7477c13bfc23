// The focus ring follows the keyboard focus onto scrolled views only, and goes with the view.

#include "ui/focus_ring.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "widget_test_main.h"

namespace {

// Gives the ring that belongs to this very view, or null when there is none or it is hidden.
// Searching direct children only keeps a ring on some nested view from being taken for this one's.
QWidget* ringOn(QWidget* view) {
    QWidget* ring = view->findChild<QWidget*>(QStringLiteral("FocusRing"), Qt::FindDirectChildrenOnly);
    return ring && ring->isVisible() ? ring : nullptr;
}

}  // namespace

class FocusRingTest : public QObject {
    Q_OBJECT

private slots:
    // Switched on once for the whole application; the views in both tests are created afterwards
    // and do nothing themselves to get a ring.
    void initTestCase() { lexaro::ui::showFocusRings(*qApp); }

    void theRingMarksTheFocusedViewAndNoField() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit(&window);
        auto* list = new QListWidget(&window);
        auto* text = new QPlainTextEdit(&window);
        for (QWidget* part : {static_cast<QWidget*>(field), static_cast<QWidget*>(list), static_cast<QWidget*>(text)})
            layout->addWidget(part);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // Pairs the widget given the focus with the one expected to have the ring. The last pair
        // focuses the inside of the text view, and the ring still has to be on the view around it.
        const struct {
            QWidget* focused;
            QWidget* ringed;
        } cases[] = {{list, list}, {text, text}, {field, nullptr}, {text->viewport(), text}};
        for (const auto& [focused, ringed] : cases) {
            focused->setFocus();
            QTRY_VERIFY(focused->hasFocus());
            // Both views are checked on each pass, so the ring must also have left the view that
            // had it before.
            QCOMPARE(ringOn(list) != nullptr, ringed == list);
            QCOMPARE(ringOn(text) != nullptr, ringed == text);
            if (ringed) QCOMPARE(ringOn(ringed)->geometry(), ringed->rect());
        }
    }

    void aViewThatGoesTakesItsRingAndANewOneComes() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* field = new QLineEdit(&window);
        layout->addWidget(field);
        // Declared after the window and therefore destroyed before it, at the latest. Deleting a
        // child removes it from its parent, so the window does not delete it a second time.
        auto list = std::make_unique<QListWidget>(&window);
        layout->addWidget(list.get());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        list->setFocus();
        QTRY_VERIFY(ringOn(list.get()));
        list.reset();  // the ring goes with it
        // The list is created after the first ring has gone, so a ring on it shows that the
        // mechanism outlives the view it last marked.
        auto* other = new QListWidget(&window);
        layout->addWidget(other);
        other->show();
        other->setFocus();
        QTRY_VERIFY(ringOn(other));
    }
};

LEXARO_WIDGET_TEST_MAIN(FocusRingTest)
#include "focus_ring_test.moc"

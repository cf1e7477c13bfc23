#include "ui/focus_ring.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <memory>

#include "ui/accessibility.h"

namespace lexaro::ui {
namespace {

constexpr int kRingWidth = 2;

// Drawn over its scroll area, edge to edge, letting every mouse event through to what it covers.
class FocusRing : public QWidget {
public:
    FocusRing() {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        markDecorative(this);
    }

    void follow(QWidget* focused) {
        QWidget* area = scrollAreaOf(focused);
        if (area_) area_->removeEventFilter(this);
        area_ = area;
        if (!area) {
            hide();
            setParent(nullptr);
            return;
        }
        setParent(area);
        area->installEventFilter(this);
        fit();
        show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == area_ && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) fit();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), kRingWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawRect(
            QRectF(rect()).adjusted(kRingWidth / 2.0, kRingWidth / 2.0, -kRingWidth / 2.0, -kRingWidth / 2.0));
    }

private:
    // A view's viewport hands its focus to the view, so the focus is on the view itself.
    static QAbstractScrollArea* scrollAreaOf(QWidget* widget) { return qobject_cast<QAbstractScrollArea*>(widget); }
    void fit() {
        setGeometry(area_->rect());
        raise();
    }

    // As a plain widget: the area may be in its destructor, no longer a scroll area, when the
    // focus leaves it (a pointer of the derived type would then be a wrong downcast).
    QPointer<QWidget> area_;
};

}  // namespace

void showFocusRings(QApplication& application) {
    // The ring lives on the view it marks and goes with it; a new one is made when it is gone.
    auto ring = std::make_shared<QPointer<FocusRing>>();
    QObject::connect(&application, &QApplication::focusChanged, &application, [ring](QWidget*, QWidget* now) {
        if (!*ring) *ring = new FocusRing;
        (*ring)->follow(now);
    });
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &application, [ring] {
        if (*ring && !(*ring)->parent()) delete ring->data();
    });
}

}  // namespace lexaro::ui

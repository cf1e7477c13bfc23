#include "ui/remembered_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <utility>

#include "ui/preferences.h"
#include "ui/window_places.h"

namespace lexaro::ui {
namespace {

qint64 areaOf(const QRect& rect) { return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height(); }

// frame, cut down to area's size, moved inside it.
QRect inside(QRect frame, const QRect& area) {
    frame.setSize(frame.size().boundedTo(area.size()));
    // right() is left plus width minus 1, hence the + 1: in an area from 0 to 1919, a frame 800
    // wide may start at 1120 at most. The size was cut down first, so the upper bound never falls
    // below the lower one, as std::clamp requires.
    frame.moveLeft(std::clamp(frame.left(), area.left(), area.right() - frame.width() + 1));
    frame.moveTop(std::clamp(frame.top(), area.top(), area.bottom() - frame.height() + 1));
    return frame;
}

}  // namespace

// Picks the screen that shares the largest area with the frame, the earlier one on a tie. A frame
// that touches no screen is centred on the primary one.
QRect clampToScreens(const QRect& frame, const QList<QRect>& screens, const QRect& primary) {
    const QRect* best = nullptr;
    for (const QRect& screen : screens)
        if (areaOf(screen & frame) > 0 && (!best || areaOf(screen & frame) > areaOf(*best & frame))) best = &screen;
    if (best) return inside(frame, *best);
    QRect centred = inside(frame, primary);
    centred.moveCenter(primary.center());
    return centred;
}

QRect clampToScreensNow(const QRect& frame) {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) areas << screen->availableGeometry();
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return frame;
    return clampToScreens(frame, areas, primary->availableGeometry());
}

QRect geometryOnScreensNow(const QWidget* window, const QRect& geometry) {
    // A stored place is read from a file anyone may have edited: cut to what a widget can be
    // before the frame is added, which would overflow at the ends of int.
    const int far = QWIDGETSIZE_MAX;
    const QRect bounded(std::clamp(geometry.left(), -far, far), std::clamp(geometry.top(), -far, far),
                        std::clamp(geometry.width(), 0, far), std::clamp(geometry.height(), 0, far));
    const QMargins frame = frameMargins(window);
    return clampToScreensNow(bounded.marginsAdded(frame)).marginsRemoved(frame);
}

RememberedPlace::RememberedPlace(QWidget* window, QString key)
    : QObject(window), window_(window), key_(std::move(key)) {
    window->installEventFilter(this);
}

void RememberedPlace::store() {
    if (shown_ && !window_->geometry().isEmpty()) preferences().remember(key_, window_->geometry());
}

void RememberedPlace::restore() {
    const QRect stored = preferences().value(key_).toRect();
    if (!stored.isValid()) return;  // the window's own first place
    const bool fixedSize = window_->minimumSize() == window_->maximumSize();
    QRect place = stored;
    // A window that cannot be resized takes only the stored position and keeps its present size.
    if (fixedSize) place.setSize(window_->size());
    window_->setGeometry(geometryOnScreensNow(window_, place));
}

bool RememberedPlace::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_) {
        // Sent once the window has taken its own place: the stored one overrides it.
        if (event->type() == QEvent::ShowToParent && !shown_) {
            // Set once and never cleared, so later showings leave the window where it is.
            shown_ = true;
            restore();
        } else if (event->type() == QEvent::Hide && !event->spontaneous()) {
            // Spontaneous hides come from the window system, as when minimising, and store
            // nothing.
            store();
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lexaro::ui

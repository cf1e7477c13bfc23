/*
 * Computes where a window's frame can go without covering an obstacle, and moves the window there.
 * The search works on plain rectangles and tries the wanted place, then the four sides of the
 * obstacle, then a smaller size. Widgets are converted to frame rectangles on the way in and back
 * to client geometry on the way out.
 */
#include "ui/window_places.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <array>
#include <optional>

namespace lexaro::ui {
namespace {

constexpr QMargins kUsualFrame(4, 30, 4, 4);  // a title bar and thin borders
constexpr int kGap = 4;                       // between a place and the obstacle it avoids

// r moved by the least amount into area, as far as it fits.
QRect movedInto(QRect r, const QRect& area) {
    // QRect's right() is left + width - 1, hence the + 1: in an area from 0 to 99, a width of 30
    // may start at 70 at most. A rectangle wider than the area starts at its left edge, because
    // the outer max wins.
    r.moveLeft(std::max(area.left(), std::min(r.left(), area.right() - r.width() + 1)));
    r.moveTop(std::max(area.top(), std::min(r.top(), area.bottom() - r.height() + 1)));
    return r;
}

bool fits(const QRect& r, const QRect& area, const QRect& obstacle) {
    return area.contains(r) && !r.intersects(obstacle);
}

int distance(const QRect& a, const QRect& b) { return (a.topLeft() - b.topLeft()).manhattanLength(); }

// The parts of area to the right of, to the left of, below and above the obstacle.
std::array<QRect, 4> sidesOf(const QRect& area, const QRect& obstacle) {
    // With an obstacle from x 100 to 199, the right side starts at 204. A side without room comes
    // out with no or negative size, which callers must allow for.
    const QRect room = obstacle.marginsAdded(QMargins(kGap, kGap, kGap, kGap));
    return {QRect(QPoint(room.right() + 1, area.top()), area.bottomRight()),
            QRect(area.topLeft(), QPoint(room.left() - 1, area.bottom())),
            QRect(QPoint(area.left(), room.bottom() + 1), area.bottomRight()),
            QRect(area.topLeft(), QPoint(area.right(), room.top() - 1))};
}

}  // namespace

QMargins frameMargins(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    // Equal rectangles mean no frame is known. With the usual one, a 400 by 300 client area counts
    // as 408 by 334.
    if (frame == client) return kUsualFrame;  // not framed yet
    return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
            frame.bottom() - client.bottom()};
}

QRect frameOf(const QWidget* window) { return window->geometry().marginsAdded(frameMargins(window)); }

QRect placeClear(const QRect& wanted, const QRect& area, const QRect& obstacle, bool mayShrink) {
    const QRect inside = movedInto(wanted, area);
    if (fits(inside, area, obstacle)) return inside;

    if (!obstacle.isEmpty()) {
        std::optional<QRect> nearest;
        for (const QRect& side : sidesOf(area, obstacle)) {
            const QRect candidate = movedInto(inside, side);
            // Distance is measured from the wanted place, not the moved one; on a tie the earlier
            // side stays, in the order right, left, below, above.
            if (fits(candidate, area, obstacle) &&
                (!nearest || distance(candidate, wanted) < distance(*nearest, wanted)))
                nearest = candidate;
        }
        if (nearest) return *nearest;
    }
    if (!mayShrink) return inside;

    QRect room = area;
    if (!obstacle.isEmpty()) {
        const auto sides = sidesOf(area, obstacle);
        room = *std::max_element(sides.begin(), sides.end(), [](const QRect& a, const QRect& b) {
            // Negative sizes count as zero, or two of them would multiply to a positive area; 64
            // bits keep the product from overflowing.
            return qint64(std::max(a.width(), 0)) * std::max(a.height(), 0) <
                   qint64(std::max(b.width(), 0)) * std::max(b.height(), 0);
        });
    }
    if (room.isEmpty()) return inside;
    return movedInto(QRect(wanted.topLeft(), wanted.size().boundedTo(room.size())), room);
}

void placeClearOf(QWidget* window, const QRect& obstacle, bool mayShrink) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    const QMargins frame = frameMargins(window);
    const QRect wanted = window->geometry().marginsAdded(frame);
    const QRect place = placeClear(wanted, screen->availableGeometry(), obstacle, mayShrink);
    // setGeometry takes the client area, so the same margins that were added come off again.
    if (place != wanted) window->setGeometry(place.marginsRemoved(frame));
}

int captionWidth(const QString& caption, int buttonsRoom) {
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    return title.horizontalAdvance(caption) + buttonsRoom;
}

}  // namespace lexaro::ui

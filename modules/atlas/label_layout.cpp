/*
 * Finds free spots for map labels by testing candidate rectangles against the bounds, the areas
 * already taken and the dots. Dots and blocked areas must be added before the labels they should
 * affect, because place does not revisit a label once it is set. Earlier calls to place therefore
 * have the first choice.
 */
#include "modules/atlas/label_layout.h"

#include <algorithm>
#include <cmath>

namespace lexaro::atlas {

int LabelLayout::addDot(const QPointF& centre, double radius, int rank) {
    dots_.append({centre, radius, rank});
    return static_cast<int>(dots_.size()) - 1;
}

double LabelLayout::distance(const QPointF& point, const QRectF& area) {
    // On each axis at most one difference is positive: for x = 4 and an area from 10 to 30 they
    // are 6, 0 and -26, giving 6.
    const double dx = std::max({area.left() - point.x(), 0.0, point.x() - area.right()});
    const double dy = std::max({area.top() - point.y(), 0.0, point.y() - area.bottom()});
    return std::hypot(dx, dy);
}

std::optional<QVector<int>> LabelLayout::displaced(const QRectF& candidate, const LabelClaim& claim) const {
    if (!bounds_.contains(candidate)) return std::nullopt;
    if (std::any_of(taken_.begin(), taken_.end(), [&](const QRectF& other) { return other.intersects(candidate); }))
        return std::nullopt;
    // A reader takes a name for the name of the dot nearest to it.
    const double own = claim.ownDot >= 0 ? distance(dots_[claim.ownDot].centre, candidate) : 0;
    QVector<int> pushed;
    for (int i = 0; i < dots_.size(); ++i) {
        const Dot& dot = dots_[i];
        if (i == claim.ownDot || dot.pushedAside) continue;
        const double away = distance(dot.centre, candidate);
        // With its own dot 5 pixels away, a label is refused by another dot 7 away but not by one
        // 8 away, as 5 + 3 = 8. A dot of equal rank does not give way.
        const bool inTheWay = dot.area().intersects(candidate) ||
                              (claim.ownDot >= 0 ? away < own + kClearance : away < dot.radius + kClearance);
        if (!inTheWay) continue;
        if (!claim.mayPushAside || dot.rank <= claim.rank) return std::nullopt;
        pushed.append(i);
    }
    return pushed;
}

QRectF LabelLayout::place(const QVector<QRectF>& candidates, const LabelClaim& claim) {
    const QRectF* best = nullptr;
    QVector<int> bestPushed;
    for (const QRectF& candidate : candidates) {
        const auto pushed = displaced(candidate, claim);
        // A tie keeps the earlier candidate, so callers list the preferred spots first. A
        // candidate that pushes nothing ends the search.
        if (!pushed || (best && pushed->size() >= bestPushed.size())) continue;
        best = &candidate;
        bestPushed = *pushed;
        if (bestPushed.isEmpty()) break;
    }
    if (!best) return {};
    // A dot pushed aside stays so, and later labels may cover its place.
    for (int dot : bestPushed) dots_[dot].pushedAside = true;
    taken_.append(*best);
    return *best;
}

}  // namespace lexaro::atlas

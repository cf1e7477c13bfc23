#pragma once
// Places map labels so that none lies on another and none can be read as another place's name:
// each label tries a few spots around its anchor and takes the first that is free and nearer to
// its own dot than to any other. A label that must be shown may push aside the dots of places
// of a lower rank (they are left off the map at this zoom); any other label with no free spot is
// left out.

#include <QPointF>
#include <QRectF>
#include <QVector>
#include <optional>

namespace lexaro::atlas {

// Who asks for a spot. A smaller rank is the firmer.
struct LabelClaim {
    int ownDot = -1;  // the label's dot, -1 for a name without one (a land, a sea)
    int rank = 0;
    bool mayPushAside = false;  // dots of a larger rank give way rather than the label
};

class LabelLayout {
public:
    // How much nearer (in pixels) a label must be to its own dot than to any other dot, and how
    // far a label without a dot keeps from every dot's edge.
    static constexpr double kClearance = 3;

    explicit LabelLayout(const QRectF& bounds) : bounds_(bounds) {}

    // Something that labels must not cover (the title, the scale bar).
    void block(const QRectF& area) { taken_.append(area); }
    // A place's dot: labels keep off it and must not sit nearer to it than to their own dot.
    // Returns the dot's number.
    int addDot(const QPointF& centre, double radius, int rank = 0);
    // Whether a dot gave way to a firmer label.
    bool pushedAside(int dot) const { return dots_[dot].pushedAside; }

    // The first of the candidate rectangles that lies inside the bounds, covers nothing placed
    // or blocked, and cannot be taken for another dot's label; with mayPushAside, the one that
    // pushes the fewest dots aside. It is then taken. An empty rectangle when none will do.
    QRectF place(const QVector<QRectF>& candidates, const LabelClaim& claim = {});

    // The distance from a point to the nearest point of a rectangle (0 inside it).
    static double distance(const QPointF& point, const QRectF& area);

private:
    struct Dot {
        QPointF centre;
        double radius;
        int rank;
        bool pushedAside = false;
        QRectF area() const { return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius}; }
    };
    // The dots a candidate would push aside, or nothing when it cannot be taken.
    std::optional<QVector<int>> displaced(const QRectF& candidate, const LabelClaim& claim) const;

    QRectF bounds_;
    QVector<QRectF> taken_;
    QVector<Dot> dots_;
};

}  // namespace lexaro::atlas

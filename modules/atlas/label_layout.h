#pragma once
// Places map labels so that none lies on another: each label tries a few spots around its
// anchor, in order, and takes the first that is free; a label with no free spot is left out.

#include <QRectF>
#include <QVector>

namespace lexaro::atlas {

class LabelLayout {
public:
    explicit LabelLayout(const QRectF& bounds) : bounds_(bounds) {}

    // Something that labels must not cover (a dot, the title, the scale bar).
    void block(const QRectF& area) { taken_.append(area); }

    // The first of the candidate rectangles that lies inside the bounds and covers nothing
    // placed or blocked; it is then taken. An empty rectangle when none is free.
    QRectF place(const QVector<QRectF>& candidates);

private:
    QRectF bounds_;
    QVector<QRectF> taken_;
};

}  // namespace lexaro::atlas

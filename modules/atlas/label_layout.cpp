#include "modules/atlas/label_layout.h"

namespace lexaro::atlas {

QRectF LabelLayout::place(const QVector<QRectF>& candidates) {
    for (const QRectF& candidate : candidates) {
        if (!bounds_.contains(candidate)) continue;
        bool free = true;
        for (const QRectF& other : taken_)
            if (other.intersects(candidate)) {
                free = false;
                break;
            }
        if (!free) continue;
        taken_.append(candidate);
        return candidate;
    }
    return {};
}

}  // namespace lexaro::atlas

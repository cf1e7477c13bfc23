#include "modules/atlas/map_labels.h"

#include <QFontMetricsF>
#include <QHash>
#include <QLineF>
#include <algorithm>

#include "modules/atlas/label_layout.h"
#include "modules/atlas/map_style.h"

namespace lexaro::atlas {
namespace {

// Leading dots nearer than this cannot be told apart by their names: they share one.
constexpr double kTogether = 8;

// Lines of a label: a sea's bracketed second name goes on a line of its own.
QStringList labelLines(const Place& place) {
    const qsizetype bracket = place.name.indexOf(QStringLiteral(" ("));
    if (place.kind == PlaceKind::Sea && bracket > 0) return {place.name.left(bracket), place.name.mid(bracket + 1)};
    return {place.name};
}

QSizeF textSize(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() * lines.size()};
}

QRectF centredOn(const QPointF& at, const QSizeF& size) {
    return {at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height()};
}

// Where a place's name may go around its dot (or its point, for seas and rivers), best first.
QVector<QRectF> placeSpots(const QPointF& at, const QSizeF& size, PlaceKind kind) {
    if (style::dotRadius(kind) == 0) {
        const QRectF centred = centredOn(at, size);
        const double w = size.width() / 2 + 6, h = size.height() / 2 + 4;
        return {centred,
                centred.translated(0, -h),
                centred.translated(0, h),
                centred.translated(-w, 0),
                centred.translated(w, 0),
                centred.translated(-w, -h),
                centred.translated(w, h)};
    }
    const double gap = style::dotRadius(kind) + 3;
    const double w = size.width(), h = size.height();
    return {QRectF(at.x() + gap, at.y() - h / 2, w, h),
            QRectF(at.x() - gap - w, at.y() - h / 2, w, h),
            QRectF(at.x() - w / 2, at.y() - gap - h, w, h),
            QRectF(at.x() - w / 2, at.y() + gap, w, h),
            QRectF(at.x() + gap - 2, at.y() - gap - h + 2, w, h),
            QRectF(at.x() + gap - 2, at.y() + gap - 2, w, h),
            QRectF(at.x() - gap - w + 2, at.y() - gap - h + 2, w, h),
            QRectF(at.x() - gap - w + 2, at.y() + gap - 2, w, h),
            QRectF(at.x() + gap, at.y() - h + 2, w, h),
            QRectF(at.x() + gap, at.y() - 2, w, h),
            QRectF(at.x() - gap - w, at.y() - h + 2, w, h),
            QRectF(at.x() - gap - w, at.y() - 2, w, h),
            QRectF(at.x() - w / 4, at.y() - gap - h, w, h),
            QRectF(at.x() - 3 * w / 4, at.y() - gap - h, w, h),
            QRectF(at.x() - w / 4, at.y() + gap, w, h),
            QRectF(at.x() - 3 * w / 4, at.y() + gap, w, h)};
}

// Where a land's name may go: on its point, else shifted, nearest first.
QVector<QRectF> regionSpots(const QPointF& at, const QSizeF& size) {
    const QRectF centred = centredOn(at, size);
    QVector<QRectF> spots;
    for (double dy : {0.0, -0.75, 0.75, -1.5, 1.5, -2.25, 2.25})
        for (double dx : {0.0, -0.25, 0.25, -0.5, 0.5, -0.75, 0.75})
            spots.append(centred.translated(dx * size.width(), dy * size.height()));
    std::stable_sort(spots.begin(), spots.end(), [&](const QRectF& a, const QRectF& b) {
        return QLineF(a.center(), at).length() < QLineF(b.center(), at).length();
    });
    return spots;
}

// Towns that a map names as surely as its cities.
bool leadingTown(const QString& map, const QString& place) {
    static const QHash<QString, QStringList> towns{
        {QStringLiteral("two"), {QStringLiteral("Капернаум"), QStringLiteral("Назарет"), QStringLiteral("Вифлеем")}}};
    return towns.value(map).contains(place);
}

// Which names claim their spots first; a name later in the order gives way.
enum class Rank { Leading, Region, Sea, Mountain, River, Town };

Rank rankOf(const MapData& map, const Place& place) {
    if (isLeadingPlace(map, place)) return Rank::Leading;
    switch (place.kind) {
        case PlaceKind::City: return Rank::Leading;
        case PlaceKind::Sea: return Rank::Sea;
        case PlaceKind::Mountain: return Rank::Mountain;
        case PlaceKind::River: return Rank::River;
        case PlaceKind::Town: break;
    }
    return Rank::Town;
}

// The lettering shrinks with a small window, down to what stays readable, so that the whole map
// still names its lands and leading places.
double textScaleFor(const QRectF& area) {
    return std::clamp(std::min(area.width() / 1000, area.height() / 700), 0.75, 1.0);
}

}  // namespace

bool isLeadingPlace(const MapData& map, const Place& place) {
    return place.kind == PlaceKind::City || leadingTown(map.name, place.name);
}

namespace {

// One view's names, laid out in a given order of claims.
class Labelling {
public:
    Labelling(const MapData& map, const QTransform& toScreen, const QRectF& area, const QVector<QRectF>& blocked)
        : map_(map),
          toScreen_(toScreen),
          area_(area),
          frame_(toScreen.mapRect(map.box).intersected(area)),
          blocked_(blocked),
          count_(static_cast<int>(map.places.size())) {
        for (int i = 0; i < count_; ++i) at_.append(toScreen.map(map.places[i].at));
        // Leading places whose dots fall together: the first of them stands for the others.
        for (int i = 0; i < count_; ++i) {
            leader_.append(i);
            if (!isLeadingPlace(map, map.places[i])) continue;
            for (int k = 0; k < i; ++k)
                if (leader_[k] == k && isLeadingPlace(map, map.places[k]) &&
                    QLineF(at_[i], at_[k]).length() < kTogether) {
                    leader_[i] = k;
                    break;
                }
        }
    }

    // Each claim: a place (its index) or a land (-1 - its index), firmest first.
    struct Claim {
        Rank rank;
        int index;
    };
    QVector<Claim> claims() const {
        QVector<Claim> order;
        for (int i = 0; i < count_; ++i)
            if (leader_[i] == i) order.append({rankOf(map_, map_.places[i]), i});
        for (int i = 0; i < map_.regions.size(); ++i) order.append({Rank::Region, -1 - i});
        std::stable_sort(order.begin(), order.end(), [](const Claim& a, const Claim& b) { return a.rank < b.rank; });
        return order;
    }

    // Lays the names out in this order; unnamed: the claims that must be shown and found no spot.
    MapLabels layOut(const QVector<Claim>& order, QVector<int>* unnamed) const {
        MapLabels result;
        result.textScale = textScaleFor(area_);
        result.places.resize(count_);
        result.regions.resize(map_.regions.size());
        result.dotShown.resize(count_);
        result.shownAs.fill(-1, count_);
        for (int i = 0; i < count_; ++i) result.lines.append(labelLines(map_.places[i]));
        for (int i = 0; i < count_; ++i)
            if (leader_[i] != i) result.lines[leader_[i]].append(map_.places[i].name);  // one name a line

        LabelLayout layout(area_);
        for (const QRectF& area : blocked_) layout.block(area);
        QVector<int> dotOf;
        dotOf.fill(-1, count_);
        for (int i = 0; i < count_; ++i) {
            const double radius = style::dotRadius(map_.places[i].kind);
            if (radius > 0 && leader_[i] == i)
                dotOf[i] = layout.addDot(at_[i], radius, int(rankOf(map_, map_.places[i])));
        }

        for (const Claim& claim : order) {
            const bool mustShow = claim.rank == Rank::Leading || claim.rank == Rank::Region;
            QRectF spot;
            if (claim.index < 0) {
                const Region& region = map_.regions[-1 - claim.index];
                const QSizeF size = textSize(style::regionFont(result.textScale), {region.name});
                spot = layout.place(insideFrame(regionSpots(toScreen_.map(region.at), size)),
                                    {-1, int(claim.rank), mustShow});
                result.regions[-1 - claim.index] = spot;
            } else {
                const int i = claim.index;
                if (dotOf[i] >= 0 && layout.pushedAside(dotOf[i])) continue;  // crowded out at this zoom
                const QSizeF size = textSize(style::placeFont(map_.places[i].kind, result.textScale), result.lines[i]);
                QVector<QRectF> spots = placeSpots(at_[i], size, map_.places[i].kind);
                if (dotOf[i] < 0) spots = insideFrame(spots);
                spot = layout.place(spots, {dotOf[i], int(claim.rank), mustShow});
                result.places[i] = spot;
            }
            if (mustShow && spot.isEmpty()) unnamed->append(claim.index);
        }

        for (int i = 0; i < count_; ++i) {
            const int own = leader_[i];
            result.dotShown[i] = dotOf[i] >= 0 && !layout.pushedAside(dotOf[i]);
            const bool ownShown = (dotOf[own] >= 0 && !layout.pushedAside(dotOf[own])) || !result.places[own].isEmpty();
            if (ownShown) result.shownAs[i] = own;
        }
        return result;
    }

private:
    // A name without a dot (a land, a sea, a river) stays on the map; a place's name may reach past
    // its frame.
    QVector<QRectF> insideFrame(QVector<QRectF> spots) const {
        spots.removeIf([this](const QRectF& spot) { return !frame_.contains(spot); });
        return spots;
    }

    const MapData& map_;
    QTransform toScreen_;
    QRectF area_;
    QRectF frame_;
    QVector<QRectF> blocked_;
    int count_;
    QVector<QPointF> at_;
    QVector<int> leader_;
};

}  // namespace

MapLabels layOutLabels(const MapData& map, const QTransform& toScreen, const QRectF& area,
                       const QVector<QRectF>& blocked) {
    // Should a name that must be shown find no spot, it claims first in the next round: a few
    // rounds settle crowded corners where a neighbour took the only spot left to it.
    constexpr int kRounds = 6;
    const Labelling labelling(map, toScreen, area, blocked);
    QVector<Labelling::Claim> order = labelling.claims();
    MapLabels best;
    qsizetype fewest = -1;
    for (int round = 0; round < kRounds; ++round) {
        QVector<int> unnamed;
        MapLabels labels = labelling.layOut(order, &unnamed);
        if (fewest < 0 || unnamed.size() < fewest) {
            best = std::move(labels);
            fewest = unnamed.size();
        }
        if (unnamed.isEmpty()) break;
        std::stable_partition(order.begin(), order.end(),
                              [&](const Labelling::Claim& claim) { return unnamed.contains(claim.index); });
    }
    return best;
}

}  // namespace lexaro::atlas

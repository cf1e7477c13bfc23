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

// How far from its point a land's name may go.
enum class Reach { Near, Far, Anywhere };

// Where a land's name may go: on its point, else shifted, nearest first. The near spots keep the
// point under the name or within half a line of it; the far ones, tried only when no near spot
// is free even in smaller lettering, go up to two lines away, the point still beside the name;
// anywhere, the last resort, three quarters of the name aside as well.
QVector<QRectF> regionSpots(const QPointF& at, const QSizeF& size, Reach reach) {
    const QRectF centred = centredOn(at, size);
    QVector<QRectF> spots;
    static const QVector<double> nearRows{0.0, -0.25, 0.25, -0.5, 0.5, -0.75, 0.75, -1.0, 1.0};
    static const QVector<double> nearColumns{0.0, -0.125, 0.125, -0.25, 0.25, -0.375, 0.375, -0.5, 0.5};
    static const QVector<double> farRows{-1.5, 1.5, -2.0, 2.0}, farColumns{0.0, -0.25, 0.25, -0.5, 0.5};
    static const QVector<double> anyRows{0.0, -0.5, 0.5, -1.0, 1.0, -1.5, 1.5, -2.25, 2.25};
    static const QVector<double> anyColumns{0.0, -0.25, 0.25, -0.5, 0.5, -0.75, 0.75};
    const QVector<double>& rows = reach == Reach::Near ? nearRows : reach == Reach::Far ? farRows : anyRows;
    const QVector<double>& columns = reach == Reach::Near ? nearColumns : reach == Reach::Far ? farColumns : anyColumns;
    for (double dy : rows)
        for (double dx : columns) spots.append(centred.translated(dx * size.width(), dy * size.height()));
    std::stable_sort(spots.begin(), spots.end(), [&](const QRectF& a, const QRectF& b) {
        return QLineF(a.center(), at).length() < QLineF(b.center(), at).length();
    });
    return spots;
}

// The spots a land's name tries, in turn: how far from its point, its lettering against the
// map's, and whether it may push lesser dots aside.
struct RegionTry {
    Reach reach;
    double shrink;
    bool pushAside;
};
constexpr RegionTry kRegionTries[] = {
    {Reach::Near, 1.0, false}, {Reach::Near, 0.85, false}, {Reach::Near, 0.72, false},   {Reach::Far, 1.0, false},
    {Reach::Far, 0.85, false}, {Reach::Far, 0.72, false},  {Reach::Near, 1.0, true},     {Reach::Near, 0.72, true},
    {Reach::Far, 1.0, true},   {Reach::Far, 0.72, true},   {Reach::Anywhere, 1.0, true},
};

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
        // The lands claim first: a land's name has a few spots on its own land, a city's name sixteen
        // around its dot, so a city gives way more easily. The ranks (who pushes whose dot aside)
        // stay as they are.
        auto turn = [](Rank rank) { return rank == Rank::Region ? -1 : int(rank); };
        std::stable_sort(order.begin(), order.end(),
                         [&](const Claim& a, const Claim& b) { return turn(a.rank) < turn(b.rank); });
        return order;
    }

    // Lays the names out in this order; unnamed: the claims that must be shown and found no spot.
    MapLabels layOut(const QVector<Claim>& order, QVector<int>* unnamed) const {
        MapLabels result;
        result.textScale = textScaleFor(area_);
        result.places.resize(count_);
        result.regions.resize(map_.regions.size());
        result.regionScales.fill(result.textScale, map_.regions.size());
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
                const int r = -1 - claim.index;
                const Region& region = map_.regions[r];
                // Near its point in smaller and smaller lettering, then farther off, then pushing
                // lesser dots aside, all on its own land; only a name crowded out of its land
                // everywhere goes where it can.
                const QPointF at = toScreen_.map(region.at);
                for (const RegionTry& attempt : kRegionTries) {
                    if (attempt.pushAside && !mustShow) break;
                    const double scale = result.textScale * attempt.shrink;
                    const QSizeF size = textSize(style::regionFont(scale), {region.name});
                    QVector<QRectF> spots = insideFrame(regionSpots(at, size, attempt.reach));
                    if (attempt.reach != Reach::Anywhere) spots = onOwnLand(r, std::move(spots));
                    spot = layout.place(spots, {-1, int(claim.rank), attempt.pushAside});
                    result.regionScales[r] = scale;
                    if (!spot.isEmpty()) break;
                }
                result.regions[r] = spot;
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

    // A land's name must not stand nearer to another land's point than to its own, where it
    // would be read as that land's (САМАРИЯ beyond the Jordan).
    QVector<QRectF> onOwnLand(int region, QVector<QRectF> spots) const {
        const QPointF own = toScreen_.map(map_.regions[region].at);
        spots.removeIf([&](const QRectF& spot) {
            const double mine = QLineF(own, spot.center()).length();
            for (int other = 0; other < map_.regions.size(); ++other)
                if (other != region && QLineF(toScreen_.map(map_.regions[other].at), spot.center()).length() <= mine)
                    return true;
            return false;
        });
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

/*
 * Turns a map's JSON into a MapData, or into nothing plus a message naming the faulty section.
 * parseMap first checks the names and the bbox, since the bbox gives both the limits for every
 * point and the east-west scale of the projection. A Reader built from these then checks and
 * projects the coordinates of each section in turn. The first fault ends the parse, so a caller
 * never sees a half-filled map.
 */
#include "modules/atlas/map_data.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace lexaro::atlas {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The bbox in degrees, before projection. The slack of 1e-9 degrees lets through points on the
// border that rounding has pushed a hair outside.
struct Frame {
    double west, south, east, north;
    bool contains(double lon, double lat) const {
        constexpr double slack = 1e-9;
        return lon >= west - slack && lon <= east + slack && lat >= south - slack && lat <= north + slack;
    }
};

// Checks and projects coordinates for one map. Its methods return an empty optional on a fault and
// leave the reason in the string given to the constructor, which must outlive the reader.
class Reader {
public:
    Reader(const Frame& frame, double eastScale, QString* error)
        : frame_(frame), eastScale_(eastScale), error_(error) {}

    // Latitude is negated because y grows south: 34 north becomes y = -34, above 30 north at y =
    // -30. Longitude shrinks by eastScale so that both axes measure the same distance near the
    // middle latitude.
    QPointF project(double lon, double lat) const { return {lon * eastScale_, -lat}; }

    // A [lon, lat] pair inside the frame.
    std::optional<QPointF> point(const QJsonValue& value, double* lon = nullptr, double* lat = nullptr) {
        // toArray gives an empty array for a value of another type, so a string or an object fails
        // the size check like a pair of the wrong length.
        const QJsonArray pair = value.toArray();
        if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble()) return fail("a point is not [lon, lat]");
        const double x = pair[0].toDouble(), y = pair[1].toDouble();
        if (!frame_.contains(x, y)) return fail(QStringLiteral("point %1, %2 lies outside bbox").arg(x).arg(y));
        // The degrees go out beside the projected point because frameEdge compares against the
        // bbox, which is in degrees.
        if (lon) *lon = x;
        if (lat) *lat = y;
        return project(x, y);
    }

    // A list of points; closed rings must repeat their first point last.
    std::optional<QPolygonF> line(const QJsonValue& value, bool closed, QVector<QPointF>* degrees = nullptr) {
        const QJsonArray points = value.toArray();
        // The smallest ring is a triangle, whose three corners plus the repeated first make 4
        // points.
        if (points.size() < (closed ? 4 : 2))
            return fail(closed ? "a ring has fewer than 4 points" : "a line has fewer than 2 points");
        QPolygonF polygon;
        polygon.reserve(points.size());
        for (const QJsonValue& entry : points) {
            double lon = 0, lat = 0;
            const auto at = point(entry, &lon, &lat);
            if (!at) return std::nullopt;
            polygon << *at;
            // Appended in step with the polygon, so an index means the same vertex in both lists.
            if (degrees) degrees->append({lon, lat});
        }
        if (closed && polygon.front() != polygon.back()) return fail("a ring does not end where it begins");
        return polygon;
    }

    // The nullopt_t result converts to whichever optional the caller returns, so point and line
    // can both end with it. An earlier message is kept, leaving the innermost cause in place.
    std::nullopt_t fail(const QString& message) {
        if (error_ && error_->isEmpty()) *error_ = message;
        return std::nullopt;
    }

    // An edge along the map's frame: both ends on the same side of the box.
    bool frameEdge(const QPointF& a, const QPointF& b) const {
        // Takes degrees, not projected points, and compares exactly: a vertex counts as on the
        // frame only if it carries the bbox number itself. An edge that cuts a corner, from the
        // west side to the north side, has its ends on different sides and remains shore.
        return (a.x() == frame_.west && b.x() == frame_.west) || (a.x() == frame_.east && b.x() == frame_.east) ||
               (a.y() == frame_.south && b.y() == frame_.south) || (a.y() == frame_.north && b.y() == frame_.north);
    }

private:
    Frame frame_;
    double eastScale_;
    QString* error_;
};

// Matches the whole word, case included. An unknown kind gives nothing, and parseMap then rejects
// the whole map rather than drop the place.
std::optional<PlaceKind> kindOf(const QString& kind) {
    if (kind == QLatin1String("city")) return PlaceKind::City;
    if (kind == QLatin1String("town")) return PlaceKind::Town;
    if (kind == QLatin1String("mountain")) return PlaceKind::Mountain;
    if (kind == QLatin1String("sea")) return PlaceKind::Sea;
    if (kind == QLatin1String("river")) return PlaceKind::River;
    return std::nullopt;
}

}  // namespace

std::optional<MapData> parseMap(const QByteArray& json, QString* error) {
    // Tolerates a null error, for callers that need only the yes or no. On success error is left
    // as it was.
    auto fail = [error](const QString& message) -> std::optional<MapData> {
        if (error) *error = message;
        return std::nullopt;
    };
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(QStringLiteral("not JSON at byte %1: %2").arg(parseError.offset).arg(parseError.errorString()));
    if (!document.isObject()) return fail(QStringLiteral("not a JSON object"));
    const QJsonObject root = document.object();

    MapData map;
    map.name = root.value(QLatin1String("name")).toString();
    map.title = root.value(QLatin1String("title")).toString();
    if (map.name.isEmpty() || map.title.isEmpty()) return fail(QStringLiteral("name or title missing"));
    const QJsonArray bbox = root.value(QLatin1String("bbox")).toArray();
    if (bbox.size() != 4) return fail(QStringLiteral("bbox is not [lonW, latS, lonE, latN]"));
    const Frame frame{bbox[0].toDouble(), bbox[1].toDouble(), bbox[2].toDouble(), bbox[3].toDouble()};
    // Besides ruling out an empty box, keeping both latitudes strictly inside ±90 makes the cosine
    // below positive, so the projection can neither collapse nor mirror the map.
    if (!(frame.west < frame.east && frame.south < frame.north && frame.south > -90 && frame.north < 90))
        return fail(QStringLiteral("bbox is empty or out of range"));
    // Halving the sum gives the middle latitude, then degrees become radians. For latitudes 30 to
    // 34 this is cos 32° ≈ 0.848, so a degree of longitude is drawn 0.848 units wide.
    map.eastScale = std::cos((frame.south + frame.north) / 2 * kPi / 180);

    // The reader writes here and not into error, so that each message can be prefixed with its
    // section and a null error needs no care inside the reader.
    QString problem;
    Reader read(frame, map.eastScale, &problem);
    // The north-west corner comes first: after the sign flip it has the smaller y, so the
    // rectangle gets a positive height.
    map.box = QRectF(read.project(frame.west, frame.north), read.project(frame.east, frame.south));

    map.land.setFillRule(Qt::WindingFill);
    // A missing section reads as an empty array and its loop does nothing. Lakes, rivers, regions
    // and places may therefore be absent, while a missing coast is caught by the land check at the
    // end.
    for (const QJsonValue& ring : root.value(QLatin1String("coast")).toArray()) {
        QVector<QPointF> degrees;
        const auto polygon = read.line(ring, true, &degrees);
        if (!polygon) return fail(QStringLiteral("coast: ") + problem);
        map.land.addPolygon(*polygon);
        // The shore is every edge but those along the frame; a run of shore edges is one stroke.
        bool drawing = false;
        // Edge i runs from vertex i - 1 to i. In a ring A B C D A where only C–D lies on the
        // frame, the shore becomes the strokes A–B–C and D–A.
        for (qsizetype i = 1; i < degrees.size(); ++i) {
            if (read.frameEdge(degrees[i - 1], degrees[i])) {
                drawing = false;
                continue;
            }
            if (!drawing) map.shore.moveTo((*polygon)[i - 1]);
            map.shore.lineTo((*polygon)[i]);
            drawing = true;
        }
    }
    map.lakes.setFillRule(Qt::OddEvenFill);
    for (const QJsonValue& ring : root.value(QLatin1String("lakes")).toArray()) {
        const auto polygon = read.line(ring, true);
        if (!polygon) return fail(QStringLiteral("lakes: ") + problem);
        map.lakes.addPolygon(*polygon);
    }
    for (const QJsonValue& river : root.value(QLatin1String("rivers")).toArray()) {
        const auto polygon = read.line(river, false);
        if (!polygon) return fail(QStringLiteral("rivers: ") + problem);
        map.rivers.addPolygon(*polygon);  // open: addPolygon does not close it
    }
    for (const QJsonValue& value : root.value(QLatin1String("regions")).toArray()) {
        const QJsonObject region = value.toObject();
        // Packed as a pair to pass through the same checks as the outlines. An absent lon or lat
        // is no number, so point refuses it.
        const auto at = read.point(QJsonArray{region.value(QLatin1String("lon")), region.value(QLatin1String("lat"))});
        const QString name = region.value(QLatin1String("name")).toString();
        if (!at) return fail(QStringLiteral("regions: \"%1\": ").arg(name) + problem);
        if (name.isEmpty()) return fail(QStringLiteral("regions: a region has no name"));
        map.regions.append({name, *at});
    }
    for (const QJsonValue& value : root.value(QLatin1String("places")).toArray()) {
        const QJsonObject place = value.toObject();
        const auto at = read.point(QJsonArray{place.value(QLatin1String("lon")), place.value(QLatin1String("lat"))});
        // Read before the checks so that a message about a bad point can name the place.
        const QString name = place.value(QLatin1String("name")).toString();
        const auto kind = kindOf(place.value(QLatin1String("kind")).toString());
        if (!at) return fail(QStringLiteral("places: \"%1\": ").arg(name) + problem);
        if (name.isEmpty() || !kind)
            return fail(QStringLiteral("places: \"%1\" needs a name and a known kind").arg(name));
        map.places.append({name, *at, *kind, place.value(QLatin1String("refs")).toString()});
    }
    if (map.land.isEmpty()) return fail(QStringLiteral("coast: no land"));
    return map;
}

}  // namespace lexaro::atlas

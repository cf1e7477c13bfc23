#pragma once
// One map of the atlas as the data files give it: land, water, names, read from JSON and
// projected to plane coordinates (x grows east, y grows south, one unit = one degree of latitude).

#include <QByteArray>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVector>
#include <optional>

namespace lexaro::atlas {

enum class PlaceKind { City, Town, Mountain, Sea, River };

struct Place {
    QString name;
    QPointF at;  // projected
    PlaceKind kind = PlaceKind::Town;
    QString refs;  // Bible references, "; "-separated; may be empty
};

struct Region {
    QString name;
    QPointF at;  // projected
};

struct MapData {
    QString name;
    QString title;
    QRectF box;            // projected frame of the map
    double eastScale = 1;  // cos(mid latitude): projected x per degree of longitude
    QPainterPath land;     // filled, winding rule
    QPainterPath shore;    // the coastline to stroke: land rings without their frame edges
    QPainterPath lakes;    // filled even-odd (islands in lakes are inner rings)
    QPainterPath rivers;   // open lines
    QVector<Region> regions;
    QVector<Place> places;
};

// Reads a map file. On a fault returns nothing and says what is wrong in error.
std::optional<MapData> parseMap(const QByteArray& json, QString* error);

}  // namespace lexaro::atlas

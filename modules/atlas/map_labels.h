#pragma once
// Which dots and names one view of a map shows, and where the names go. Names never lie on each
// other, never hide a dot, and stand nearer to their own dot than to any other. The leading
// places (cities and a few towns) and the lands are always named; lesser places crowding them
// are left off until the map is zoomed in, and leading places whose dots fall together share
// one dot and one name.

#include <QRectF>
#include <QStringList>
#include <QTransform>
#include <QVector>

#include "modules/atlas/map_data.h"

namespace lexaro::atlas {

// The places a map names whenever it is shown whole: its cities and a few leading towns.
bool isLeadingPlace(const MapData& map, const Place& place);

struct MapLabels {
    QVector<QRectF> places;        // by place; empty: not named here
    QVector<QStringList> lines;    // the text of each place's label
    QVector<QRectF> regions;       // by region; empty: not named here
    QVector<double> regionScales;  // by region: its lettering, smaller than textScale on a crowded land
    QVector<bool> dotShown;        // by place
    QVector<int> shownAs;          // by place: the place whose dot or name shows it (itself, or the leading
                                   // place it shares them with); -1 when it is left off
    double textScale = 1;          // the size of the lettering against the full size
};

// toScreen: map to widget coordinates; area: where labels may go (the widget: a name may reach
// past the map's frame); blocked: areas they keep off.
MapLabels layOutLabels(const MapData& map, const QTransform& toScreen, const QRectF& area,
                       const QVector<QRectF>& blocked);

}  // namespace lexaro::atlas

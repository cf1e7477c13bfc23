#pragma once
// Finding a place or a land of a map by the name a reader types: the letters' case, ё for е and
// blanks around it do not matter; the whole name first, then a name it begins, then a word of a
// name it begins ("Кана" finds "Кана Галилейская", "Галилейская" too).

#include <QString>
#include <QStringList>

#include "modules/atlas/map_data.h"

namespace lexaro::atlas {

struct FoundPlace {
    enum class Kind { None, Place, Region };
    Kind kind = Kind::None;
    int index = -1;  // into map.places or map.regions
    explicit operator bool() const { return kind != Kind::None; }
};

FoundPlace findPlace(const MapData& map, const QString& typed);

// Every name the map shows, places then lands, each once, for completing what is typed.
QStringList placeNames(const MapData& map);

}  // namespace lexaro::atlas

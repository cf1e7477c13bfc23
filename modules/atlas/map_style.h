#pragma once
// The atlas's colours and lettering, in one place.

#include <QColor>
#include <QFont>
#include <algorithm>
#include <cmath>

#include "modules/atlas/map_data.h"

namespace lexaro::atlas::style {

inline const QColor kSea{0xbf, 0xda, 0xef};
inline const QColor kLand{0xf4, 0xec, 0xd6};
inline const QColor kShore{0x4f, 0x7f, 0xae};
inline const QColor kRiver{0x4a, 0x86, 0xc5};
inline const QColor kRegion{0x8c, 0x6a, 0x48};
inline const QColor kPlace{0x2b, 0x25, 0x20};
inline const QColor kCity{0x9c, 0x1f, 0x1f};
inline const QColor kMountain{0x7a, 0x50, 0x2a};
inline const QColor kWaterName{0x1f, 0x4f, 0x86};
inline const QColor kHalo{255, 255, 255, 200};
inline const QColor kMark{0xe0, 0x6c, 0x00};  // the ring around a place found by its name
inline const QColor kFrame{0x55, 0x55, 0x55};

// Sizes become whole pixels: at scale 0.75 an 11 pixel name gets 8 (from 8.25) and a 13 pixel one
// 10 (from 9.75). The minimum of 1 is there because Qt accepts only positive pixel sizes.
inline QFont font(double pixels, bool bold = false, bool italic = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// scale: the lettering's size against the full size (a small window letters smaller).
inline QFont placeFont(PlaceKind kind, double scale = 1) {
    switch (kind) {
        case PlaceKind::City: return font(13 * scale, true);
        case PlaceKind::Town: return font(11 * scale);
        case PlaceKind::Mountain: return font(11 * scale, false, true);
        case PlaceKind::Sea: return font(13 * scale, false, true);
        case PlaceKind::River: return font(11 * scale, false, true);
    }
    return font(11 * scale);
}

// The radius of a place's dot in pixels; seas and rivers have none.
inline double dotRadius(PlaceKind kind) {
    // Zero has a meaning beyond size: the layout then centres the name on the point and keeps it
    // inside the map's frame.
    switch (kind) {
        case PlaceKind::City:
        case PlaceKind::Mountain: return 4;
        case PlaceKind::Town: return 2.5;
        case PlaceKind::Sea:
        case PlaceKind::River: return 0;
    }
    return 0;
}

inline QColor placeColour(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::City: return kCity;
        case PlaceKind::Mountain: return kMountain;
        case PlaceKind::Sea:
        case PlaceKind::River: return kWaterName;
        case PlaceKind::Town: break;
    }
    return kPlace;
}

inline QFont regionFont(double scale = 1) {
    QFont f = font(13 * scale, true);
    // Letters are spaced at 118 percent. The spacing is part of the font, so measured widths
    // already include it.
    f.setLetterSpacing(QFont::PercentageSpacing, 118);
    return f;
}

}  // namespace lexaro::atlas::style

/*
 * Finds a place or land by comparing folded names in up to three passes, each looser than the
 * last. Every pass covers the whole map, so an exact land name wins over a place that merely
 * begins with the typed text.
 */
#include "modules/atlas/place_search.h"

#include <QRegularExpression>
#include <functional>

namespace lexaro::atlas {
namespace {

QString folded(const QString& name) {
    QString plain = name.simplified().toLower();
    plain.replace(u'ё', u'е');
    return plain;
}

// The first place, then the first land, whose folded name passes the test.
FoundPlace firstWhere(const MapData& map, const std::function<bool(const QString&)>& matches) {
    for (int i = 0; i < map.places.size(); ++i)
        if (matches(folded(map.places[i].name))) return {FoundPlace::Kind::Place, i};
    for (int i = 0; i < map.regions.size(); ++i)
        if (matches(folded(map.regions[i].name))) return {FoundPlace::Kind::Region, i};
    return {};
}

}  // namespace

FoundPlace findPlace(const MapData& map, const QString& typed) {
    const QString wanted = folded(typed);
    // Every name starts with an empty string, so blank input would otherwise find the first place.
    if (wanted.isEmpty()) return {};
    if (const FoundPlace whole = firstWhere(map, [&](const QString& name) { return name == wanted; })) return whole;
    if (const FoundPlace start = firstWhere(map, [&](const QString& name) { return name.startsWith(wanted); }))
        return start;
    // Names are split at blanks, brackets and hyphens, so typed text containing one of these can
    // match only in the two passes above.
    static const QRegularExpression wordBreak(QStringLiteral("[\\s()\\-]+"));
    return firstWhere(map, [&](const QString& name) {
        for (const QString& word : name.split(wordBreak, Qt::SkipEmptyParts))
            if (word.startsWith(wanted)) return true;
        return false;
    });
}

QStringList placeNames(const MapData& map) {
    QStringList names;
    for (const Place& place : map.places) names << place.name;
    for (const Region& region : map.regions) names << region.name;
    // The first occurrence stays, which keeps places before lands.
    names.removeDuplicates();
    return names;
}

}  // namespace lexaro::atlas

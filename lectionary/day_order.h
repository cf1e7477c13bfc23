#pragma once
// How the feasts of fixed date meet the ordinary readings of a day, as the Typikon orders them:
//
// - a feast of the Lord: its readings alone;
// - a feast of the Mother of God: alone on a weekday; after the Sunday's readings on a Sunday;
// - another great feast: after the day's readings (a special Saturday's on a weekday, the
//   Sunday's on a Sunday); St Basil after the Circumcision, except on a Sunday;
// - a special Sunday in place of the Sunday's ordinary readings, a special Saturday before the
//   Saturday's, the fathers' Sundays after the Sunday's;
// - an eve from Monday to Friday: its readings at the Liturgy and its paremias at Vespers; on a
//   Saturday or a Sunday the Liturgy takes that day's readings and Vespers the eve's;
// - the Annunciation always has the Liturgy: alone on a weekday of Lent, after the day's readings
//   on a Saturday or Sunday of Lent and in Holy and Bright Week;
// - when the Nativity is a Sunday, the Sunday after it is read on the next day.
//
// On a weekday feast the ordinary readings are not read that day.

#include <chrono>

#include "lectionary/day_keys.h"
#include "lectionary/feast_table.h"
#include "lectionary/reading_table.h"
#include "lectionary/readings.h"
#include "text/cp1251.h"

namespace lexaro::lectionary {

struct DayOrder {
    std::vector<ServiceReading> readings;
    std::vector<std::string> feasts;
    bool greatFeast = false;
};

// The reason an ordinary reading is given with (cp1251).
inline constexpr auto kOrdinaryReason = cp1251::literal("рядовое");

DayOrder dayOrder(std::chrono::sys_days day, const DayKeys& keys, const ReadingTable& table, const FeastTable& feasts);

}  // namespace lexaro::lectionary

/*
 * Gathers all that is read on one civil date: the date gives the day's keys, the keys pick the
 * ordinary rows of the table, and dayOrder combines those with the feasts.
 */
#include "lectionary/readings.h"

#include "lectionary/church_calendar.h"
#include "lectionary/day_keys.h"
#include "lectionary/day_name.h"
#include "lectionary/day_order.h"

namespace lexaro::lectionary {

std::optional<DayReadings> readingsOf(const ReadingTable& table, const FeastTable& feasts,
                                      std::chrono::year_month_day date) {
    // Comes first because the conversions below need a valid date.
    if (!withinReach(date)) return std::nullopt;
    const std::chrono::sys_days day(date);
    const DayKeys keys = keysOf(day);
    DayReadings readings;
    readings.date = date;
    readings.pascha = std::chrono::year_month_day(paschaOf(static_cast<int>(date.year())));
    readings.name = dayName(keys);
    readings.apostleKey = keys.apostle;
    readings.gospelKey = keys.gospel;
    // These pointers lead into the table's own slots, so the table must outlive the result.
    readings.apostle = &table.apostle(keys.apostle);
    readings.gospel = &table.gospel(keys.gospel);
    readings.matinsKey = keys.matins;
    // matinsGospel stays null on a day without a matins key.
    if (keys.matins) readings.matinsGospel = &table.gospel(*keys.matins);
    DayOrder order = dayOrder(day, keys, table, feasts);
    readings.readings = std::move(order.readings);
    readings.feasts = std::move(order.feasts);
    readings.greatFeast = order.greatFeast;
    return readings;
}

}  // namespace lexaro::lectionary

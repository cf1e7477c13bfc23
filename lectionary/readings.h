#pragma once
// The readings of a day: what the liturgy reads on any civil date from 1900 to 2099.
//
//   const auto day = lectionary::readingsOf(data.readings(), data.feasts(), std::chrono::year_month_day{...});
//   day->name                      "Неделя 17-я по Пятидесятнице" (cp1251)
//   day->apostle->notation         "2 Кор., 182 зач., VI, 16 – VII, 1." (cp1251)
//   day->apostle->pericopes[0].ranges   {2 Кор., 6:16 to 7:1}
//   day->readings                  every reading of the day, ordinary and of its feasts, in order
//
// The tables are the program's (program/program_data.h reads the embedded ones);
// lectionary/day_keys.h has the rules of the movable year, lectionary/day_order.h those of the
// feasts.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "lectionary/feast_table.h"
#include "lectionary/reading_key.h"
#include "lectionary/reading_table.h"

namespace lexaro::lectionary {

enum class Service { Liturgy, Matins, Vespers };

// One reading of a day: where it is read and why.
struct ServiceReading {
    Service service = Service::Liturgy;
    ReadingPart part = ReadingPart::Apostle;
    std::string reason;                // cp1251: "рядовое", or the feast's or the day's name
    const Reading* reading = nullptr;  // never null, never "—"
};

struct DayReadings {
    std::chrono::year_month_day date;
    std::chrono::year_month_day pascha;  // Pascha of the date's civil year
    std::string name;                    // the day's liturgical name (cp1251)
    // The ordinary readings of the movable year, whether or not a feast sets them aside.
    ReadingKey apostleKey;  // the rows read, as the table keys them
    ReadingKey gospelKey;
    const Reading* apostle = nullptr;  // never null; "—" without pericopes when nothing is read
    const Reading* gospel = nullptr;   // never null
    std::optional<ReadingKey> matinsKey;
    const Reading* matinsGospel = nullptr;  // on Sundays from All Saints to the fifth Sunday of Lent

    // What is read that day, by service (the Liturgy, Matins, Vespers), each service's Apostles
    // before its Gospels.
    std::vector<ServiceReading> readings;
    // The feasts and special days whose readings the day has (cp1251), the great feast first.
    std::vector<std::string> feasts;
    bool greatFeast = false;  // feasts.front() is a great feast of fixed date
};

// Nothing for an invalid date or one outside 1900 to 2099.
std::optional<DayReadings> readingsOf(const ReadingTable& table, const FeastTable& feasts,
                                      std::chrono::year_month_day date);

}  // namespace lexaro::lectionary

#pragma once
// The readings of a day: what the liturgy reads on any civil date from 1900 to 2099.
//
//   const auto day = lectionary::readingsOf(std::chrono::year_month_day{...});
//   day->name                      "Неделя 17-я по Пятидесятнице" (cp1251)
//   day->apostle->notation         "2 Кор., 182 зач., VI, 16 – VII, 1." (cp1251)
//   day->apostle->pericopes[0].ranges   {2 Кор., 6:16 to 7:1}
//
// The readings come from the embedded reading table (lectionary/embedded_lectionary.h);
// lectionary/day_keys.h has the rules.

#include <chrono>
#include <optional>
#include <string>

#include "lectionary/reading_key.h"
#include "lectionary/reading_table.h"

namespace lexaro::lectionary {

struct DayReadings {
    std::chrono::year_month_day date;
    std::chrono::year_month_day pascha;  // Pascha of the date's civil year
    std::string name;                    // the day's liturgical name (cp1251)
    ReadingKey apostleKey;               // the rows read, as the table keys them
    ReadingKey gospelKey;
    const Reading* apostle = nullptr;  // never null; "—" without pericopes when nothing is read
    const Reading* gospel = nullptr;   // never null
    std::optional<ReadingKey> matinsKey;
    const Reading* matinsGospel = nullptr;  // on Sundays from All Saints to the fifth Sunday of Lent
};

// Nothing for an invalid date or one outside 1900 to 2099.
std::optional<DayReadings> readingsOf(std::chrono::year_month_day date);

}  // namespace lexaro::lectionary

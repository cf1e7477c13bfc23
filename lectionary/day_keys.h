#pragma once
// Which rows of the reading table a civil day reads: the rules of the movable year.
//
// - Pascha to Pentecost: pascha:N, N days from Pascha; Pentecost itself is week:0:0.
// - From Pentecost the Apostle follows the weeks after Pentecost (weekdays before their Sunday).
//   The Gospel follows them too until the Sunday after the Exaltation; Luke begins with week 18
//   on the Monday after it, so the Gospel's week runs up to three weeks ahead of the Apostle's or
//   two behind; while a late Sunday is awaited, the weeks after the 17th repeat Matthew's 10th
//   and 11th.
// - From the first Monday after Theophany (the Tuesday, when Theophany is a Monday) to the Sunday
//   of the Publican both read the weeks the winter brings, by how many weeks are left: 33;
//   32, 33; 31, 32, 33; 30, 31, 32, 33; 30, 31, 17, 32, 33.
// - The Sunday of the Publican is ten weeks before the next Pascha (week:33:0); weeks 34 to 36
//   count from it; then Great Lent and Holy Week, lent:N, N days to Pascha (the table has rows
//   for their Saturdays and Sundays and for Holy Week only).
// - Sundays from All Saints to the fifth Sunday of Lent read the eleven matins Gospels in turn.

#include <chrono>
#include <optional>

#include "lectionary/reading_key.h"

namespace lexaro::lectionary {

enum class Season {
    Pentecostarion,  // Pascha to Pentecost
    AfterPentecost,  // Monday of the Holy Spirit to the Saturday before the Sunday of the Publican
    Triodion,        // the Sunday of the Publican to Forgiveness Sunday
    Lent,            // Great Lent and Holy Week
};

struct DayKeys {
    Season season = Season::Pentecostarion;
    std::chrono::weekday weekday;
    std::chrono::sys_days pascha;      // the Pascha that opened the day's church year
    std::chrono::sys_days nextPascha;  // the Pascha that closes it
    int daysFromPascha = 0;            // 0 on Pascha
    int daysToNextPascha = 0;          // negative: -70 the Sunday of the Publican, -1 Holy Saturday
    int weekAfterPentecost = 0;        // AfterPentecost: the week's number as the calendar counts it
    ReadingKey apostle;
    ReadingKey gospel;
    std::optional<ReadingKey> matins;  // on the Sundays that read one of the eleven
};

// The keys of a civil day; the day's church year must begin and end within 1899 to 2100.
DayKeys keysOf(std::chrono::sys_days day);

}  // namespace lexaro::lectionary

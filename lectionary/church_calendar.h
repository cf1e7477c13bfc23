#pragma once
// Dates of the church year: Pascha by the Julian computus, and Julian dates on the civil
// (Gregorian) calendar, which runs 13 days ahead from 1900 to 2099.

#include <chrono>

namespace lexaro::lectionary {

// The civil years whose readings the program gives.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2099;

// A valid civil date of those years.
bool withinReach(std::chrono::year_month_day date);

// The civil day of a date of the Julian calendar.
std::chrono::sys_days julianDate(int year, int month, int day);

struct JulianDay {
    int year = 0;
    int month = 0;
    int day = 0;
};

// The date of the Julian calendar that a civil day is.
JulianDay julianOf(std::chrono::sys_days day);

// Pascha of a year: the Julian computus, on the civil calendar.
std::chrono::sys_days paschaOf(int year);

// Theophany (6 January of the Julian calendar) of a year, on the civil calendar.
std::chrono::sys_days theophanyOf(int year);

}  // namespace lexaro::lectionary

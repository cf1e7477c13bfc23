#include "lectionary/church_calendar.h"

namespace lexaro::lectionary {
namespace {

// The Julian day number of 1970-01-01, the civil calendar's day 0 in std::chrono.
constexpr int kJulianDayOfEpoch = 2440588;

}  // namespace

bool withinReach(std::chrono::year_month_day date) {
    return date.ok() && date.year() >= std::chrono::year(kFirstYear) && date.year() <= std::chrono::year(kLastYear);
}

std::chrono::sys_days julianDate(int year, int month, int day) {
    // The Julian day number of a Julian calendar date, counted from a March-based year.
    const int a = (14 - month) / 12;
    const int y = year + 4800 - a;
    const int m = month + 12 * a - 3;
    const int julianDay = day + (153 * m + 2) / 5 + 365 * y + y / 4 - 32083;
    return std::chrono::sys_days(std::chrono::days(julianDay - kJulianDayOfEpoch));
}

JulianDay julianOf(std::chrono::sys_days day) {
    // The inverse of julianDate: the Julian day number back to a March-based Julian year.
    const int c = static_cast<int>(day.time_since_epoch().count()) + kJulianDayOfEpoch + 32082;
    const int d = (4 * c + 3) / 1461;
    const int e = c - 1461 * d / 4;
    const int m = (5 * e + 2) / 153;
    return {d - 4800 + m / 10, m + 3 - 12 * (m / 10), e - (153 * m + 2) / 5 + 1};
}

std::chrono::sys_days paschaOf(int year) {
    // The Julian computus (Gauss's form): the Sunday after the Paschal full moon of the
    // 19-year lunar cycle.
    const int d = (19 * (year % 19) + 15) % 30;
    const int e = (2 * (year % 4) + 4 * (year % 7) - d + 34) % 7;
    const int month = (d + e + 114) / 31;
    const int day = (d + e + 114) % 31 + 1;
    return julianDate(year, month, day);
}

std::chrono::sys_days theophanyOf(int year) { return julianDate(year, 1, 6); }

}  // namespace lexaro::lectionary

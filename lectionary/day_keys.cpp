#include "lectionary/day_keys.h"

#include <algorithm>
#include <array>

#include "lectionary/church_calendar.h"

namespace lexaro::lectionary {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr int kPentecost = 49;            // days from Pascha
constexpr int kAllSaints = 56;            // days from Pascha
constexpr int kPublicanSunday = -70;      // days to the next Pascha
constexpr int kForgivenessSunday = -49;   // days to the next Pascha
constexpr int kFifthSundayOfLent = -14;   // days to the next Pascha
constexpr int kLastMatthewWeek = 17;      // the Gospel's last week of Matthew
constexpr int kFirstLukeWeek = 18;        // from the Monday after the Sunday after the Exaltation
constexpr int kLastMatthewWeekdays = 11;  // the last week whose weekdays read Matthew (then Mark)
constexpr int kMatinsGospels = 11;

// The weeks read from the week after Theophany to the Sunday of the Publican, by their number.
constexpr int kMostWinterWeeks = 5;
constexpr std::array<std::array<int, kMostWinterWeeks>, kMostWinterWeeks + 1> kWinterWeeks{{
    {},
    {33},
    {32, 33},
    {31, 32, 33},
    {30, 31, 32, 33},
    {30, 31, 17, 32, 33},
}};

int daysBetween(sys_days from, sys_days to) { return (to - from).count(); }

int yearOf(sys_days day) { return static_cast<int>(std::chrono::year_month_day(day).year()); }

// The first Sunday after the Exaltation of the Cross (14 September of the Julian calendar).
sys_days sundayAfterExaltation(int year) {
    const sys_days exaltation = julianDate(year, 9, 14);
    return exaltation + days(7 - std::chrono::weekday(exaltation).c_encoding());
}

// The Gospel's week after Pentecost, by the Sunday after the Exaltation of the day's church year.
int gospelWeek(const DayKeys& keys, sys_days day) {
    const sys_days turn = sundayAfterExaltation(yearOf(keys.pascha));
    if (day > turn) return kFirstLukeWeek + (daysBetween(turn, day) - 1) / 7;
    if (keys.weekAfterPentecost <= kLastMatthewWeek) return keys.weekAfterPentecost;
    // The Sunday comes late: the weeks before it repeat the last weeks of Matthew.
    const int turnWeek = (daysBetween(keys.pascha, turn) - kPentecost) / 7;
    return kLastMatthewWeekdays - (turnWeek - keys.weekAfterPentecost);
}

// The week the winter brings to a day, or 0 outside those weeks. They begin on the first Monday
// after Theophany (on the Tuesday when Theophany falls on a Monday) and fill the weeks up to the
// Sunday of the Publican.
int winterWeek(const DayKeys& keys, sys_days day) {
    const sys_days theophany = theophanyOf(yearOf(keys.nextPascha));
    const int toMonday = (8 - static_cast<int>(std::chrono::weekday(theophany).c_encoding())) % 7;
    const sys_days first = theophany + days(toMonday == 0 ? 1 : toMonday);
    const sys_days publican = keys.nextPascha + days(kPublicanSunday);
    if (day < first || day >= publican) return 0;
    const int weeks = std::min(daysBetween(first, publican) / 7 + 1, kMostWinterWeeks);
    const int weeksLeft = daysBetween(day, publican) / 7;  // 0 in the week that ends on the Publican's Sunday
    return weeksLeft < weeks ? kWinterWeeks[weeks][weeks - 1 - weeksLeft] : 0;
}

std::optional<ReadingKey> matinsGospel(const DayKeys& keys, sys_days day) {
    if (keys.weekday != std::chrono::Sunday || keys.daysFromPascha < kAllSaints ||
        (keys.season == Season::Lent && keys.daysToNextPascha > kFifthSundayOfLent))
        return std::nullopt;
    const int sundays = daysBetween(keys.pascha + days(kAllSaints), day) / 7;
    return ReadingKey::matins(sundays % kMatinsGospels + 1);
}

}  // namespace

DayKeys keysOf(sys_days day) {
    DayKeys keys;
    keys.weekday = std::chrono::weekday(day);
    const int weekday = static_cast<int>(keys.weekday.c_encoding());
    const int year = yearOf(day);
    const sys_days pascha = paschaOf(year);
    keys.pascha = day >= pascha ? pascha : paschaOf(year - 1);
    keys.nextPascha = day >= pascha ? paschaOf(year + 1) : pascha;
    keys.daysFromPascha = daysBetween(keys.pascha, day);
    keys.daysToNextPascha = daysBetween(keys.nextPascha, day);

    const int toPascha = keys.daysToNextPascha;
    if (toPascha > kForgivenessSunday) {
        keys.season = Season::Lent;
        keys.apostle = keys.gospel = ReadingKey::lent(toPascha);
    } else if (toPascha >= kPublicanSunday) {
        keys.season = Season::Triodion;
        const int week = toPascha == kPublicanSunday ? 33 : 34 + (toPascha - kPublicanSunday - 1) / 7;
        keys.apostle = keys.gospel = ReadingKey::week(week, weekday);
    } else if (keys.daysFromPascha < kPentecost) {
        keys.season = Season::Pentecostarion;
        keys.apostle = keys.gospel = ReadingKey::pascha(keys.daysFromPascha);
    } else {
        keys.season = keys.daysFromPascha == kPentecost ? Season::Pentecostarion : Season::AfterPentecost;
        keys.weekAfterPentecost = (keys.daysFromPascha - kPentecost + 6) / 7;
        if (const int winter = winterWeek(keys, day)) {
            keys.apostle = keys.gospel = ReadingKey::week(winter, weekday);
        } else {
            keys.apostle = ReadingKey::week(keys.weekAfterPentecost, weekday);
            keys.gospel = ReadingKey::week(gospelWeek(keys, day), weekday);
        }
    }
    keys.matins = matinsGospel(keys, day);
    return keys;
}

}  // namespace lexaro::lectionary

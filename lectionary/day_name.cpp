/*
 * Builds the Russian name of a day in cp1251 from keys already worked out for it. dayName picks a
 * helper by season, and the helper works from the weekday and the distance from the last Pascha or
 * to the next one. Days with a name of their own come from constants; the others are put together
 * from a weekday, a suffix and, where weeks are counted, a number. The helpers index their tables
 * without a bounds check, so season, weekday and distances must all describe the same day.
 */
#include "lectionary/day_name.h"

#include <array>
#include <string_view>

#include "text/cp1251.h"

namespace lexaro::lectionary {
namespace {

using cp1251::literal;

// Literals of different lengths, seen through one type.
template <std::size_t Size>
using Names = std::array<std::string_view, Size>;

// Each literal is a named constant because the tables keep only views, which need characters that
// live as long as the program.
constexpr auto kMonday = literal("Понедельник");
constexpr auto kTuesday = literal("Вторник");
constexpr auto kWednesday = literal("Среда");
constexpr auto kThursday = literal("Четверг");
constexpr auto kFriday = literal("Пятница");
constexpr auto kSaturday = literal("Суббота");
// Indexed by the weekday number, 0 for Sunday. Slot 0 stays empty because every helper names its
// Sundays another way.
constexpr Names<7> kWeekdays{
    "", kMonday.view(), kTuesday.view(), kWednesday.view(), kThursday.view(), kFriday.view(), kSaturday.view()};

// The spaces and commas at the edges of these pieces are the only separators a Sunday's name gets,
// so they must stay.
constexpr auto kSunday = literal("Неделя ");
constexpr auto kSundayNumber = literal("-я");
constexpr auto kWeekNumber = literal("-й");
constexpr auto kAfterPascha = literal(" седмицы по Пасхе");
constexpr auto kSundayAfterPascha = literal(" по Пасхе, ");
constexpr auto kAfterPentecost = literal(" седмицы по Пятидесятнице");
constexpr auto kSundayAfterPentecost = literal(" по Пятидесятнице");
constexpr auto kOfLent = literal(" седмицы Великого поста");

constexpr auto kPascha = literal("Светлое Христово Воскресение. Пасха");
constexpr auto kBrightWeek = literal(" Светлой седмицы");
constexpr auto kPentecost = literal("День Святой Троицы. Пятидесятница");
constexpr auto kHolySpirit = literal("День Святого Духа");

// The Sundays after Pascha, the second to the seventh.
constexpr auto kThomas = literal("апостола Фомы");
constexpr auto kMyrrhbearers = literal("святых жен-мироносиц");
constexpr auto kParalytic = literal("о расслабленном");
constexpr auto kSamaritan = literal("о самарянке");
constexpr auto kBlindMan = literal("о слепом");
constexpr auto kFathers = literal("святых отцов I Вселенского Собора");
// Indexed by week - 2: day 7 falls in week 2 and takes the first name, day 42 in week 7 and takes
// the last.
constexpr Names<6> kSundaysAfterPascha{kThomas.view(),    kMyrrhbearers.view(), kParalytic.view(),
                                       kSamaritan.view(), kBlindMan.view(),     kFathers.view()};

constexpr auto kRadonitsa = literal(" (Радоница)");
constexpr auto kMidPentecost = literal(" (Преполовение Пятидесятницы)");
constexpr auto kLeaveTaking = literal(" (отдание Пасхи)");
constexpr auto kAscension = literal(". Вознесение Господне");
constexpr auto kTrinitySaturday = literal(" (Троицкая родительская)");

constexpr auto kAllSaints = literal(", Всех святых");
constexpr auto kRussianSaints = literal(", Всех святых, в земле Русской просиявших");
constexpr auto kCanaanite = literal(" (о хананеянке)");

constexpr auto kPublican = literal("Неделя о мытаре и фарисее");
constexpr auto kUnbrokenWeek = literal(" сплошной седмицы");
constexpr auto kProdigalSon = literal("Неделя о блудном сыне");
constexpr auto kMeatfareWeek = literal(" мясопустной седмицы");
constexpr auto kMeatfareSaturday = literal("Суббота мясопустная (Вселенская родительская)");
constexpr auto kMeatfare = literal("Неделя мясопустная, о Страшном Суде");
constexpr auto kCheesefareMonday = literal("Понедельник сырный");
constexpr auto kCheesefareTuesday = literal("Вторник сырный");
constexpr auto kCheesefareWednesday = literal("Среда сырная");
constexpr auto kCheesefareThursday = literal("Четверг сырный");
constexpr auto kCheesefareFriday = literal("Пятница сырная");
constexpr auto kCheesefareSaturday = literal("Суббота сырная");
// Whole names rather than weekday plus suffix, because the adjective agrees with the weekday's
// gender: "Вторник сырный" but "Среда сырная".
constexpr Names<7> kCheesefareWeek{"",
                                   kCheesefareMonday.view(),
                                   kCheesefareTuesday.view(),
                                   kCheesefareWednesday.view(),
                                   kCheesefareThursday.view(),
                                   kCheesefareFriday.view(),
                                   kCheesefareSaturday.view()};
constexpr auto kForgiveness = literal("Неделя сыропустная. Воспоминание Адамова изгнания (Прощеное воскресенье)");

// The Sundays of Lent, the first to the fifth, and what its Saturdays add to their names.
constexpr auto kOrthodoxy = literal("Неделя 1-я Великого поста. Торжество Православия");
constexpr auto kPalamas = literal("Неделя 2-я Великого поста (святителя Григория Паламы)");
constexpr auto kCross = literal("Неделя 3-я Великого поста, Крестопоклонная");
constexpr auto kClimacus = literal("Неделя 4-я Великого поста (преподобного Иоанна Лествичника)");
constexpr auto kMaryOfEgypt = literal("Неделя 5-я Великого поста (преподобной Марии Египетской)");
// Indexed by week - 1. The names already hold their number, so numberedSunday is not used for
// them.
constexpr Names<5> kSundaysOfLent{kOrthodoxy.view(), kPalamas.view(), kCross.view(), kClimacus.view(),
                                  kMaryOfEgypt.view()};
constexpr auto kTheodore = literal(" (великомученика Феодора Тирона)");
constexpr auto kAkathist = literal(" (Похвала Пресвятой Богородицы, суббота Акафиста)");
constexpr auto kLazarus = literal("Лазарева суббота");
constexpr auto kPalmSunday = literal("Неделя ваий (цветоносная). Вход Господень в Иерусалим");
constexpr auto kHolyMonday = literal("Великий Понедельник");
constexpr auto kHolyTuesday = literal("Великий Вторник");
constexpr auto kHolyWednesday = literal("Великая Среда");
constexpr auto kHolyThursday = literal("Великий Четверг");
constexpr auto kHolyFriday = literal("Великая Пятница");
constexpr auto kHolySaturday = literal("Великая Суббота");
// Indexed by days to Pascha + 6: Monday at -6 is slot 0, Saturday at -1 is slot 5.
constexpr Names<6> kHolyWeek{kHolyMonday.view(),   kHolyTuesday.view(), kHolyWednesday.view(),
                             kHolyThursday.view(), kHolyFriday.view(),  kHolySaturday.view()};

// "<weekday> N-й<what>": "Среда 3-й седмицы по Пасхе".
std::string weekdayOfWeek(int weekday, int week, std::string_view what) {
    std::string name(kWeekdays[static_cast<std::size_t>(weekday)]);
    ((name += ' ') += std::to_string(week)) += kWeekNumber.view();
    return name += what;
}

// "Неделя N-я<what>": "Неделя 17-я по Пятидесятнице".
std::string numberedSunday(int week, std::string_view what) {
    std::string name(kSunday.view());
    (name += std::to_string(week)) += kSundayNumber.view();
    return name += what;
}

// Takes day 0 to 49, counted from Pascha. Pascha and Pentecost must return first: day 0 would find
// the empty weekday name, and day 49 would give week 8, past the end of the Sunday table.
std::string pentecostarionDay(int day, int weekday) {
    if (day == 0) return kPascha.str();
    if (day == 49) return kPentecost.str();
    if (day < 7) return std::string(kWeekdays[static_cast<std::size_t>(weekday)]) + kBrightWeek.str();
    // Pascha's own week counts as the first and each week opens with its Sunday: day 7 gives 7 / 7
    // + 1 = 2, and day 24, a Wednesday, gives 3 + 1 = 4.
    const int week = day / 7 + 1;
    if (weekday == 0)
        return numberedSunday(week, kSundayAfterPascha.view()) +
               std::string(kSundaysAfterPascha[static_cast<std::size_t>(week - 2)]);
    std::string name = weekdayOfWeek(weekday, week, kAfterPascha.view());
    // These days fall on fixed weekdays, since Pascha is a Sunday: 9 is a Tuesday, 24 and 38 are
    // Wednesdays, 39 a Thursday, 48 a Saturday. The note is added after the ordinary name.
    switch (day) {
        case 9: return name += kRadonitsa.view();
        case 24: return name += kMidPentecost.view();
        case 38: return name += kLeaveTaking.view();
        case 39: return name += kAscension.view();
        case 48: return name += kTrinitySaturday.view();
        default: return name;
    }
}

std::string dayAfterPentecost(const DayKeys& keys, int weekday) {
    const int week = keys.weekAfterPentecost;
    // Day 50 is the Monday right after Pentecost, and its feast name replaces the week's name
    // instead of being added to it.
    if (weekday != 0)
        return keys.daysFromPascha == 50 ? kHolySpirit.str() : weekdayOfWeek(weekday, week, kAfterPentecost.view());
    std::string name = numberedSunday(week, kSundayAfterPentecost.view());
    // These two go by the calendar's week, which also supplies the printed number; the Gospel's
    // week may differ from it.
    if (week == 1) name += kAllSaints.view();
    if (week == 2) name += kRussianSaints.view();
    // Named after its Gospel, wherever the shifts of the year place it.
    if (keys.gospel == ReadingKey::week(17, 0)) name += kCanaanite.view();
    return name;
}

// Takes -70 to -49. The switch removes the four Sundays and the one Saturday with full names, so
// only days named after their week go on.
std::string triodionDay(int toPascha, int weekday) {
    switch (toPascha) {
        case -70: return kPublican.str();
        case -63: return kProdigalSon.str();
        case -57: return kMeatfareSaturday.str();
        case -56: return kMeatfare.str();
        case -49: return kForgiveness.str();
        default: break;
    }
    const std::string day(kWeekdays[static_cast<std::size_t>(weekday)]);
    // The bounds rise, so the order of the tests matters: -69 to -64 stop here, -62 to -58 at the
    // next line, and -55 to -50 reach the table. For example, -60 is a Wednesday and becomes
    // "Среда мясопустной седмицы".
    if (toPascha < -63) return day + kUnbrokenWeek.str();
    if (toPascha < -56) return day + kMeatfareWeek.str();
    return std::string(kCheesefareWeek[static_cast<std::size_t>(weekday)]);
}

// Takes -48 to -1. Holy Week, Palm Sunday and Lazarus Saturday must be handled before the week is
// computed: -7 would give week 6, and the table holds only five Sundays.
std::string lentDay(int toPascha, int weekday) {
    if (toPascha >= -6) return std::string(kHolyWeek[static_cast<std::size_t>(toPascha + 6)]);
    if (toPascha == -7) return kPalmSunday.str();
    if (toPascha == -8) return kLazarus.str();
    // Weeks here run from Monday to Sunday, unlike those after Pascha: -48 gives 0 / 7 + 1 = 1,
    // the Sunday at -42 gives 6 / 7 + 1 = 1, and the Monday at -41 opens week 2.
    const int week = (toPascha + 48) / 7 + 1;
    if (weekday == 0) return std::string(kSundaysOfLent[static_cast<std::size_t>(week - 1)]);
    std::string name = weekdayOfWeek(weekday, week, kOfLent.view());
    // Week 1 has its Saturday at -43 and week 5 at -15; the other Saturdays that get here keep the
    // plain name.
    if (weekday == 6 && week == 1) name += kTheodore.view();
    if (weekday == 6 && week == 5) name += kAkathist.view();
    return name;
}

}  // namespace

std::string dayName(const DayKeys& keys) {
    // c_encoding counts from 0 for Sunday to 6 for Saturday, the numbering all the weekday tables
    // rely on.
    const int weekday = static_cast<int>(keys.weekday.c_encoding());
    switch (keys.season) {
        case Season::Pentecostarion: return pentecostarionDay(keys.daysFromPascha, weekday);
        case Season::AfterPentecost: return dayAfterPentecost(keys, weekday);
        case Season::Triodion: return triodionDay(keys.daysToNextPascha, weekday);
        case Season::Lent: return lentDay(keys.daysToNextPascha, weekday);
    }
    // Reached only when season holds a value outside the enumeration. Leaving out a default label
    // lets the compiler warn about a new season without a case.
    return {};
}

}  // namespace lexaro::lectionary

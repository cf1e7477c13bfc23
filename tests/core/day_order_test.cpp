// The readings of a day with its feasts: the feasts' table, and how its rows meet the ordinary
// readings on the days of several years.
#include "lectionary/day_order.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lectionary/church_calendar.h"
#include "lectionary/feast_table.h"
#include "lectionary/readings.h"
#include "tests/support/program_data.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace {

using namespace std::chrono;
namespace lectionary = lexaro::lectionary;
namespace cp1251 = lexaro::cp1251;
using lectionary::ReadingPart;
using lectionary::Service;

// The readings of a day from the program's tables.
std::optional<lexaro::lectionary::DayReadings> readingsOn(std::chrono::year_month_day date) {
    // The tests for whole days go through here, so they check the embedded tables together with
    // the ordering code, and a change in either can alter their results.
    return lexaro::lectionary::readingsOf(lexaro::testing::bibleData().readings(),
                                          lexaro::testing::bibleData().feasts(), date);
}

// Dates are given in the civil calendar, while the feasts' rows use the Julian one, 13 days behind
// in the years tested here: 7 January 2027 is 25 December in the table. The constructor does not
// check that the day exists.
year_month_day date(int y, unsigned m, unsigned d) { return year_month_day(year(y), month(m), day(d)); }

// "Апостол Гал., 209 зач. / Рождество Господа и": what a reading is, its pericope and the first
// three words of its reason. Paremias are counted apart.
std::string shortly(const lectionary::ServiceReading& reading) {
    // The service is tested before the part, so an Apostle or a Gospel read at Vespers is labelled
    // "Вечерня" either way, and only its notation tells which it is. "Апостол" and "Евангелие"
    // therefore stand for readings outside Matins and Vespers.
    std::string label = reading.service == Service::Matins     ? "Утреня"
                        : reading.service == Service::Vespers  ? "Вечерня"
                        : reading.part == ReadingPart::Apostle ? "Апостол"
                                                               : "Евангелие";
    std::string notation = cp1251::toUtf8(reading.reading->notation);
    // Cuts chapter and verses off after the pericope number: "Кол., 254 зач., II, 8–12." becomes
    // "Кол., 254 зач.". A notation without that mark is kept whole. Both strings are UTF-8, so the
    // position and the length added to it count the same bytes.
    if (const auto end = notation.find(" зач."); end != std::string::npos)
        notation.resize(end + std::string_view(" зач.").size());
    std::string reason;
    std::size_t words = 0;
    for (char c : cp1251::toUtf8(reading.reason)) {
        // The counter moves only on a space, and the third one ends the loop before it is copied,
        // so "Рождество Господа и Спаса" gives "Рождество Господа и". A shorter reason such as
        // "рядовое" is kept whole. Going byte by byte is sound because no byte of a longer UTF-8
        // character equals a space.
        if (c == ' ' && ++words == 3) break;
        reason += c;
    }
    return label + " " + notation + " / " + reason;
}

// One day and everything expected of it. The last two fields have defaults, so an ordinary day
// needs only its date, description and readings, while a day with a great feast but no paremias
// must still write the 0 to reach the title.
struct Case {
    year_month_day date;
    // Shown with every failure of the case, since the date alone does not tell which rule the day
    // was chosen for.
    const char* what;
    std::vector<std::string> readings;  // all but the paremias, in order
    int paremias = 0;                   // read at Vespers, each for one of the day's feasts
    // Only the beginning of the feast's name need be given: "Успение" is enough for the Dormition.
    // Left empty, it also demands that the day has no great feast.
    const char* title = "";             // the great feast that names the day, if any
};

// The expected lists run by kind: Apostles, Gospels, Matins, then Vespers. Precedence between a
// feast and the ordinary readings therefore shows inside each kind. For the Dormition on a Sunday
// the ordinary Apostle stands before the feast's Apostle, and the same holds for the two Gospels
// and the two Matins readings.
TEST(DayOrder, MeetsTheOrdinaryReadingsAsTheTypikonOrders) {
    // The same feast is set on different weekdays because the weekday changes the outcome. The
    // Circumcision on Thursday 14 January 2027 keeps St Basil's Apostle, Gospel and Matins; on
    // Sunday 14 January 2024 these give way to the readings of the Sunday before the Theophany and
    // the ordinary Matins, while the three paremias stay. To add a case, work out the Julian date
    // and the weekday first.
    const Case cases[] = {
        {date(2027, 1, 13),
         "an ordinary weekday",
         {"Апостол 1 Пет., 61 зач. / рядовое", "Евангелие Мк., 51 зач. / рядовое"}},
        // A feast of the Lord alone, on a weekday and on a Sunday.
        {date(2027, 1, 7),
         "the Nativity on a Thursday",
         {"Апостол Гал., 209 зач. / Рождество Господа и", "Евангелие Мф., 3 зач. / Рождество Господа и",
          "Утреня Мф., 2 зач. / Рождество Господа и"},
         0,
         "Рождество Господа и Спаса нашего Иисуса Христа"},
        {date(2029, 1, 7),
         "the Nativity on a Sunday",
         {"Апостол Гал., 209 зач. / Рождество Господа и", "Евангелие Мф., 3 зач. / Рождество Господа и",
          "Утреня Мф., 2 зач. / Рождество Господа и"},
         0,
         "Рождество Господа"},
        {date(2025, 1, 19),
         "the Theophany on a Sunday",
         {"Апостол Тит., 302 зач. / Святое Богоявление. Крещение",
          "Евангелие Мф., 6 зач. / Святое Богоявление. Крещение", "Утреня Мк., 2 зач. / Святое Богоявление. Крещение"},
         0,
         "Святое Богоявление"},
        {date(2026, 9, 27),
         "the Exaltation on a Sunday",
         {"Апостол 1 Кор., 125 зач. / Воздвижение Честного и", "Евангелие Ин., 60 зач. / Воздвижение Честного и",
          "Утреня Ин., 42 зач. / Воздвижение Честного и"},
         3,
         "Воздвижение"},
        // After the Nativity on a Sunday, the Monday reads the Sunday after it; then the Saturday after it.
        {date(2029, 1, 8),
         "the Monday after the Nativity on a Sunday",
         {"Апостол Гал., 200 зач. / Правв. Иосифа Обручника,", "Евангелие Мф., 4 зач. / Правв. Иосифа Обручника,"}},
        {date(2029, 1, 13),
         "the Saturday after the Nativity",
         {"Апостол 1 Тим., 288 зач. / Суббота по Рождеству", "Апостол 1 Фес., 273 зач. / рядовое",
          "Евангелие Мф., 46 зач. / Суббота по Рождеству", "Евангелие Лк., 84 зач. / рядовое"}},
        // A feast of the Mother of God: alone on a weekday, after the Sunday's readings on a Sunday.
        {date(2024, 8, 28),
         "the Dormition on a Wednesday",
         {"Апостол Флп., 240 зач. / Успение Пресвятой Владычицы",
          "Евангелие Лк., 54 зач. / Успение Пресвятой Владычицы", "Утреня Лк., 4 зач. / Успение Пресвятой Владычицы"},
         3,
         "Успение"},
        {date(2033, 8, 28),
         "the Dormition on a Sunday",
         {"Апостол 1 Кор., 141 зач. / рядовое", "Апостол Флп., 240 зач. / Успение Пресвятой Владычицы",
          "Евангелие Мф., 77 зач. / рядовое", "Евангелие Лк., 54 зач. / Успение Пресвятой Владычицы",
          "Утреня Ин., 67 зач. / рядовое", "Утреня Лк., 4 зач. / Успение Пресвятой Владычицы"},
         3,
         "Успение"},
        {date(2024, 9, 21),
         "the Nativity of the Mother of God on the Saturday before the Exaltation",
         {"Апостол Флп., 240 зач. / Рождество Пресвятой Владычицы",
          "Евангелие Лк., 54 зач. / Рождество Пресвятой Владычицы",
          "Утреня Лк., 4 зач. / Рождество Пресвятой Владычицы"},
         3,
         "Рождество Пресвятой"},
        {date(2025, 9, 21),
         "the Nativity of the Mother of God on the Sunday before the Exaltation",
         {"Апостол Гал., 215 зач. / Неделя пред Воздвижением", "Апостол Флп., 240 зач. / Рождество Пресвятой Владычицы",
          "Евангелие Ин., 9 зач. / Неделя пред Воздвижением", "Евангелие Лк., 54 зач. / Рождество Пресвятой Владычицы",
          "Утреня Лк., 112 зач. / рядовое", "Утреня Лк., 4 зач. / Рождество Пресвятой Владычицы"},
         3,
         "Рождество Пресвятой"},
        // Another great feast: after the day's readings.
        {date(2027, 7, 12),
         "Peter and Paul on a Monday",
         {"Апостол 2 Кор., 193 зач. / Славных и всехвальных", "Евангелие Мф., 67 зач. / Славных и всехвальных",
          "Утреня Ин., 67 зач. / Славных и всехвальных"},
         3,
         "Славных"},
        {date(2026, 7, 12),
         "Peter and Paul on a Sunday",
         {"Апостол Рим., 110 зач. / рядовое", "Апостол 2 Кор., 193 зач. / Славных и всехвальных",
          "Евангелие Мф., 29 зач. / рядовое", "Евангелие Мф., 67 зач. / Славных и всехвальных",
          "Утреня Лк., 114 зач. / рядовое", "Утреня Ин., 67 зач. / Славных и всехвальных"},
         3,
         "Славных"},
        {date(2029, 10, 14),
         "the Protection on a Sunday",
         {"Апостол Гал., 200 зач. / рядовое", "Апостол Евр., 320 зач. / Покров Пресвятой Владычицы",
          "Евангелие Лк., 26 зач. / рядовое", "Евангелие Лк., 54 зач. / Покров Пресвятой Владычицы",
          "Утреня Ин., 65 зач. / рядовое", "Утреня Лк., 4 зач. / Покров Пресвятой Владычицы"},
         3,
         "Покров"},
        // The Circumcision with St Basil, on a weekday, on a Saturday and on a Sunday.
        {date(2027, 1, 14),
         "the Circumcision on a Thursday",
         {"Апостол Кол., 254 зач. / Обрезание Господне", "Апостол Евр., 318 зач. / Свт. Василия Великого,",
          "Евангелие Лк., 6 зач. / Обрезание Господне", "Евангелие Лк., 24 зач. / Свт. Василия Великого,",
          "Утреня Ин., 36 зач. / Свт. Василия Великого,"},
         3,
         "Обрезание Господне"},
        {date(2034, 1, 14),
         "the Circumcision on the Saturday before the Theophany",
         {"Апостол 1 Тим., 284 зач. / Суббота пред Богоявлением", "Апостол Кол., 254 зач. / Обрезание Господне",
          "Апостол Евр., 318 зач. / Свт. Василия Великого,", "Евангелие Мф., 5 зач. / Суббота пред Богоявлением",
          "Евангелие Лк., 6 зач. / Обрезание Господне", "Евангелие Лк., 24 зач. / Свт. Василия Великого,",
          "Утреня Ин., 36 зач. / Свт. Василия Великого,"},
         3,
         "Обрезание Господне"},
        {date(2024, 1, 14),
         "the Circumcision on the Sunday before the Theophany",
         {"Апостол 2 Тим., 298 зач. / Неделя пред Богоявлением", "Апостол Кол., 254 зач. / Обрезание Господне",
          "Евангелие Мк., 1 зач. / Неделя пред Богоявлением", "Евангелие Лк., 6 зач. / Обрезание Господне",
          "Утреня Ин., 66 зач. / рядовое"},
         3,
         "Обрезание Господне"},
        // The special Saturdays before the ordinary readings, the special Sundays in their place.
        {date(2026, 9, 26),
         "the Saturday before the Exaltation",
         {"Апостол 1 Кор., 126 зач. / Суббота пред Воздвижением", "Апостол 1 Кор., 156 зач. / рядовое",
          "Евангелие Мф., 39 зач. / Суббота пред Воздвижением", "Евангелие Мф., 104 зач. / рядовое"}},
        {date(2026, 9, 20),
         "the Sunday before the Exaltation",
         {"Апостол Гал., 215 зач. / Неделя пред Воздвижением", "Евангелие Ин., 9 зач. / Неделя пред Воздвижением",
          "Утреня Лк., 113 зач. / рядовое"}},
        {date(2026, 10, 3),
         "the Saturday after the Exaltation",
         {"Апостол 1 Кор., 125 зач. / Суббота по Воздвижении", "Апостол 1 Кор., 162 зач. / рядовое",
          "Евангелие Ин., 30 зач. / Суббота по Воздвижении", "Евангелие Мф., 78 зач. / рядовое"}},
        {date(2026, 10, 4),
         "the Sunday after the Exaltation",
         {"Апостол Гал., 203 зач. / Неделя по Воздвижении", "Евангелие Мк., 37 зач. / Неделя по Воздвижении",
          "Утреня Ин., 63 зач. / рядовое"}},
        {date(2027, 1, 2),
         "the Saturday before the Nativity",
         {"Апостол Гал., 205 зач. / Суббота пред Рождеством", "Апостол Кол., 249 зач. / рядовое",
          "Евангелие Лк., 72 зач. / Суббота пред Рождеством", "Евангелие Лк., 74 зач. / рядовое"}},
        {date(2027, 1, 3),
         "the Sunday before the Nativity",
         {"Апостол Евр., 328 зач. / Неделя пред Рождеством", "Евангелие Мф., 1 зач. / Неделя пред Рождеством",
          "Утреня Ин., 65 зач. / рядовое"}},
        {date(2027, 1, 9),
         "the Saturday after the Nativity",
         {"Апостол 1 Тим., 288 зач. / Суббота по Рождеству", "Апостол 1 Фес., 273 зач. / рядовое",
          "Евангелие Мф., 46 зач. / Суббота по Рождеству", "Евангелие Лк., 81 зач. / рядовое"}},
        {date(2027, 1, 10),
         "the Sunday after the Nativity",
         {"Апостол Гал., 200 зач. / Правв. Иосифа Обручника,", "Евангелие Мф., 4 зач. / Правв. Иосифа Обручника,",
          "Утреня Ин., 66 зач. / рядовое"}},
        {date(2027, 1, 16),
         "the Saturday before the Theophany",
         {"Апостол 1 Тим., 284 зач. / Суббота пред Богоявлением", "Апостол 2 Тим., 293 зач. / рядовое",
          "Евангелие Мф., 5 зач. / Суббота пред Богоявлением", "Евангелие Лк., 84 зач. / рядовое"}},
        {date(2027, 1, 17),
         "the Sunday before the Theophany",
         {"Апостол 2 Тим., 298 зач. / Неделя пред Богоявлением", "Евангелие Мк., 1 зач. / Неделя пред Богоявлением",
          "Утреня Ин., 67 зач. / рядовое"}},
        {date(2027, 1, 23),
         "the Saturday after the Theophany",
         {"Апостол Еф., 233 зач. / Суббота по Богоявлению", "Апостол 2 Тим., 295 зач. / рядовое",
          "Евангелие Мф., 7 зач. / Суббота по Богоявлению", "Евангелие Лк., 88 зач. / рядовое"}},
        {date(2027, 1, 24),
         "the Sunday after the Theophany",
         {"Апостол Еф., 224 зач. / Неделя по Богоявлению", "Евангелие Мф., 8 зач. / Неделя по Богоявлению",
          "Утреня Мф., 116 зач. / рядовое"}},
        // The fathers' Sundays after the Sunday's readings.
        {date(2027, 8, 1),
         "the fathers of the six councils",
         {"Апостол Рим., 110 зач. / рядовое", "Апостол Евр., 334 зач. / Память святых отцов",
          "Евангелие Мф., 29 зач. / рядовое", "Евангелие Ин., 56 зач. / Память святых отцов",
          "Утреня Лк., 114 зач. / рядовое"}},
        {date(2027, 10, 24),
         "the fathers of the seventh council",
         {"Апостол 2 Кор., 188 зач. / рядовое", "Апостол Евр., 334 зач. / Память святых отцов",
          "Евангелие Лк., 30 зач. / рядовое", "Евангелие Ин., 56 зач. / Память святых отцов",
          "Утреня Ин., 63 зач. / рядовое"}},
        // The eves: on a weekday at the Liturgy after Vespers; at a weekend the Liturgy is the day's.
        {date(2027, 1, 6),
         "the Nativity eve on a Wednesday",
         {"Апостол Евр., 303 зач. / Навечерие Рождества Христова",
          "Евангелие Лк., 5 зач. / Навечерие Рождества Христова"},
         8},
        {date(2029, 1, 6),
         "the Nativity eve on a Saturday",
         {"Апостол Гал., 207 зач. / Навечерие Рождества Христова",
          "Евангелие Мф., 53 зач. / Навечерие Рождества Христова",
          "Вечерня Евр., 303 зач. / Навечерие Рождества Христова",
          "Вечерня Лк., 5 зач. / Навечерие Рождества Христова"},
         8},
        {date(2030, 1, 6),
         "the Nativity eve on a Sunday",
         {"Апостол Евр., 328 зач. / Неделя пред Рождеством", "Евангелие Мф., 1 зач. / Неделя пред Рождеством",
          "Утреня Ин., 66 зач. / рядовое", "Вечерня Евр., 303 зач. / Навечерие Рождества Христова",
          "Вечерня Лк., 5 зач. / Навечерие Рождества Христова"},
         8},
        {date(2027, 1, 18),
         "the Theophany eve on a Monday",
         {"Апостол 1 Кор., 143 зач. / Навечерие Богоявления", "Евангелие Лк., 9 зач. / Навечерие Богоявления"},
         13},
        {date(2025, 1, 18),
         "the Theophany eve on a Saturday",
         {"Апостол 1 Тим., 284 зач. / Суббота пред Богоявлением", "Апостол Еф., 228 зач. / рядовое",
          "Евангелие Мф., 5 зач. / Суббота пред Богоявлением", "Евангелие Лк., 88 зач. / рядовое",
          "Вечерня 1 Кор., 143 зач. / Навечерие Богоявления", "Вечерня Лк., 9 зач. / Навечерие Богоявления"},
         13},
        {date(2026, 1, 18),
         "the Theophany eve on a Sunday",
         {"Апостол 2 Тим., 298 зач. / Неделя пред Богоявлением", "Евангелие Мк., 1 зач. / Неделя пред Богоявлением",
          "Утреня Ин., 66 зач. / рядовое", "Вечерня 1 Кор., 143 зач. / Навечерие Богоявления",
          "Вечерня Лк., 9 зач. / Навечерие Богоявления"},
         13},
        // The Annunciation always has the Liturgy.
        {date(2027, 4, 7),
         "the Annunciation on a weekday of Lent",
         {"Апостол Евр., 306 зач. / Благовещение Пресвятой Богородицы",
          "Евангелие Лк., 3 зач. / Благовещение Пресвятой Богородицы",
          "Утреня Лк., 4 зач. / Благовещение Пресвятой Богородицы"},
         5,
         "Благовещение Пресвятой Богородицы"},
        {date(2024, 4, 7),
         "the Annunciation on a Sunday of Lent",
         {"Апостол Евр., 311 зач. / рядовое", "Апостол Евр., 306 зач. / Благовещение Пресвятой Богородицы",
          "Евангелие Мк., 37 зач. / рядовое", "Евангелие Лк., 3 зач. / Благовещение Пресвятой Богородицы",
          "Утреня Ин., 67 зач. / рядовое", "Утреня Лк., 4 зач. / Благовещение Пресвятой Богородицы"},
         5,
         "Благовещение"},
        {date(2026, 4, 7),
         "the Annunciation on Holy Tuesday",
         {"Апостол Евр., 306 зач. / Благовещение Пресвятой Богородицы", "Евангелие Мф., 102 зач. / рядовое",
          "Евангелие Лк., 3 зач. / Благовещение Пресвятой Богородицы",
          "Утреня Лк., 4 зач. / Благовещение Пресвятой Богородицы"},
         5,
         "Благовещение"},
        {date(2010, 4, 7),
         "the Annunciation in Bright Week",
         {"Апостол Деян., 5 зач. / рядовое", "Апостол Евр., 306 зач. / Благовещение Пресвятой Богородицы",
          "Евангелие Ин., 4 зач. / рядовое", "Евангелие Лк., 3 зач. / Благовещение Пресвятой Богородицы",
          "Утреня Лк., 4 зач. / Благовещение Пресвятой Богородицы"},
         5,
         "Благовещение"},
    };
    for (const Case& each : cases) {
        // The trace lasts for one turn of the loop, so it names the right day for the checks made
        // inside it.
        SCOPED_TRACE(each.what);
        const auto day = readingsOn(each.date);
        // Fatal, because the day is dereferenced from here on. A day without readings ends the
        // whole test, and the cases after it are not run.
        ASSERT_TRUE(day);
        // Both are started afresh for each day, so nothing from one case leaks into the next.
        std::vector<std::string> readings;
        int paremias = 0;
        for (const auto& reading : day->readings) {
            // An entry marked none() must not reach the day's list, where it would be shown as a
            // reading.
            ASSERT_FALSE(reading.reading->none());
            // Paremias are taken out before the comparison: the Theophany eve alone has 13, and
            // listing them would hide the order of the other readings. Their service and reason
            // are checked here instead, as the count says nothing about either.
            if (reading.part == ReadingPart::Paremia) {
                EXPECT_EQ(reading.service, Service::Vespers);
                // The reason must match one of the day's feast names in full, byte for byte, so a
                // paremia cannot be credited to a feast the day does not name.
                EXPECT_NE(std::find(day->feasts.begin(), day->feasts.end(), reading.reason), day->feasts.end());
                ++paremias;
            } else {
                readings.push_back(shortly(reading));
            }
        }
        // Comparing whole vectors checks order and number as well as content, so a reading
        // doubled, dropped or moved behind another fails here.
        EXPECT_EQ(readings, each.readings);
        EXPECT_EQ(paremias, each.paremias);
        // The case's title serves as the flag too: the day must have a great feast exactly when a
        // title is given.
        EXPECT_EQ(day->greatFeast, *each.title != '\0');
        // The flag is tested before front() is called, because an ordinary day has an empty list
        // of feasts, on which front() would be undefined.
        if (day->greatFeast) {
            // Searching backwards from position 0 can match only at the very start, so this asks
            // whether the first feast's name begins with the title. It also holds the great feast
            // to the first place in the list.
            EXPECT_EQ(cp1251::toUtf8(day->feasts.front()).rfind(each.title, 0), 0u)
                << cp1251::toUtf8(day->feasts.front());
        }
    }
}

// The order of the names is not the order of the readings. On 14 January 2034 the Circumcision is
// named first, although the Saturday before the Theophany has its Apostle and Gospel read ahead of
// it.
TEST(DayOrder, NamesTheFeastsOfTheDayTheGreatOneFirst) {
    const auto circumcision = readingsOn(date(2034, 1, 14));
    ASSERT_TRUE(circumcision);
    std::vector<std::string> names;
    // Names are stored in CP1251 and converted so that they can be compared with the UTF-8
    // literals and read in a failure message.
    for (const auto& name : circumcision->feasts) names.push_back(cp1251::toUtf8(name));
    // After the great feast comes the special Saturday, then the saint. Names are given in full
    // here, unlike the shortened reasons in the test above.
    EXPECT_EQ(names, (std::vector<std::string>{"Обрезание Господне", "Суббота пред Богоявлением",
                                               "Свт. Василия Великого, архиепископа Кесарии Каппадокийской"}));
    // Ordinary readings carry the reason "рядовое", but that is no feast, so a plain weekday has
    // readings and still names nothing.
    EXPECT_TRUE(readingsOn(date(2027, 1, 13))->feasts.empty());
    // 18 January 2025 is 5 January in the Julian calendar and a Saturday, so the eve meets the
    // Saturday before the Theophany.
    const auto eve = readingsOn(date(2025, 1, 18));
    ASSERT_TRUE(eve);
    // An eve and a special Saturday together still do not make a great feast, even with a full set
    // of paremias.
    EXPECT_FALSE(eve->greatFeast);
    // The eve gives this day two Vespers readings and 13 paremias, all with the same reason, so
    // names have to be gathered without repeats.
    EXPECT_EQ(eve->feasts.size(), 2u);  // the special Saturday, then the eve, named once
}

// A row's days are asked by Julian month, Julian day and weekday, with Sunday as 0 and Saturday as
// 6. The four numbers after the form are the first month and day and the last month and day; forms
// that stand on one date leave the last pair at zero.
TEST(FeastTable, ReadsTheDatesOfTheJulianCalendar) {
    using Form = lectionary::FeastDays::Form;
    const lectionary::FeastDays nativity{Form::Fixed, 12, 25, 0, 0};
    // The weekday is a Wednesday here, but a fixed feast must hold on its date whatever the
    // weekday.
    EXPECT_TRUE(nativity.holds(12, 25, 3));
    EXPECT_FALSE(nativity.holds(12, 26, 3));
    // A span may run over the new year, so its first date is later in the calendar than its last,
    // and a plain "between" test would hold no day. From 29 December to 4 January there are seven
    // days, so exactly one Sunday falls in it.
    const lectionary::FeastDays overNewYear{Form::Sunday, 12, 29, 1, 4};
    EXPECT_TRUE(overNewYear.holds(1, 2, 0));
    EXPECT_TRUE(overNewYear.holds(12, 30, 0));
    // Inside the span but on a Saturday, so only the weekday refuses it.
    EXPECT_FALSE(overNewYear.holds(1, 2, 6));
    // A Sunday, but one day past the end of the span, so only the date refuses it.
    EXPECT_FALSE(overNewYear.holds(1, 5, 0));
    // A weekend row names a single date and holds when that date is a Saturday or a Sunday. The
    // eves need this, since their Liturgy differs between weekdays and weekends.
    const lectionary::FeastDays weekend{Form::Weekend, 1, 5, 0, 0};
    EXPECT_TRUE(weekend.holds(1, 5, 6));
    EXPECT_TRUE(weekend.holds(1, 5, 0));
    EXPECT_FALSE(weekend.holds(1, 5, 1));
    // Thirteen days back from 7 January crosses both the month and the year, so the conversion
    // cannot merely subtract from the day number.
    EXPECT_EQ(lectionary::julianOf(sys_days(date(2027, 1, 7))).day, 25);
    // The year 1900 is a leap year in the Julian calendar but not in the Gregorian. The gap is 12
    // days up to this date and 13 from the next day on.
    EXPECT_EQ(lectionary::julianOf(sys_days(date(1900, 3, 13))).day, 29);  // the Julian leap day
    // Two centuries are walked in steps of ten days, which keeps the test quick and still lands on
    // many different days of the month. The start lies before the leap day of 1900, so both the
    // 12-day and the 13-day gap are passed.
    for (sys_days day = sys_days(date(1900, 1, 1)); day <= sys_days(date(2099, 12, 31)); day += days(10)) {
        const auto julian = lectionary::julianOf(day);
        // Converting there and back must return the same day. The check is fatal because one wrong
        // offset would otherwise be reported for thousands of days.
        ASSERT_EQ(lectionary::julianDate(julian.year, julian.month, julian.day), day);
    }
}

// Two stages share the work. Parsing refuses a row whose form is wrong; checkFeasts then looks at
// a well-formed table for passages the Bible lacks and for rows that are missing.
TEST(FeastTable, RefusesFaultyRows) {
    const auto& books = lexaro::text::Scripture::bible().books();
    // Seven fields separated by tabs, with "—" for a field that has no reading. The rows below
    // keep to this, except the last, which has six fields.
    const std::string header = "when\tname\tkind\tapostle\tgospel\tmatins\tvespers\n";
    // Each row has one fault and is otherwise well formed, so the single message expected can only
    // come from that fault. Keep new rows to one fault as well.
    for (const char* row : {
             "13-01\tИмя\tвеликий\t—\t—\t—\t—\n",                         // no such month
             "02-30\tИмя\tвеликий\t—\t—\t—\t—\n",                         // no such day
             "sun:12-18\tИмя\tособый\t—\t—\t—\t—\n",                      // a Sunday without its span
             "01-01\tИмя\tмалый\t—\t—\t—\t—\n",                           // no such kind
             "01-01\tИмя\tвеликий\tКол., 254 зач., II, 8–12\t—\t—\t—\n",  // no final point
             "01-01\tИмя\tвеликий\t—\t—\t—\n",                            // a field missing
         }) {
        // Parsing adds its messages to this list, so it is made anew for each row; a shared one
        // would make the count grow from row to row.
        std::vector<std::string> faults;
        const auto table = lectionary::FeastTable::parse(header + row, books, faults);
        EXPECT_EQ(faults.size(), 1u) << row;
        // A refused row is left out entirely and does not stay in the table with some of its
        // fields filled.
        EXPECT_TRUE(table.feasts().empty()) << row;
    }
    std::vector<std::string> faults;
    // The form is right, final points included, so parsing accepts it. The fault lies in the
    // content: LI is 51, and Genesis has 50 chapters.
    const auto table = lectionary::FeastTable::parse(
        header + "01-01\tИмя\tвеликий\tКол., 254 зач., II, 8–12.\t—\t—\tБыт., LI, 1–3.\n", books, faults);
    EXPECT_TRUE(faults.empty());
    // The check needs the verse counts because only they tell whether a chapter and its verses
    // exist; parsing is given just the books' names.
    const auto checked = lectionary::checkFeasts(table, lexaro::text::Scripture::bible().layout().verseCounts);
    // Only part of the message is sought, so its other words may change without breaking the test.
    EXPECT_NE(
        std::find_if(checked.begin(), checked.end(),
                     [](const std::string& fault) { return fault.find("has no chapter 51") != std::string::npos; }),
        checked.end());
    // This table holds nothing but the row for 01-01, so the required eve of the Nativity has to
    // be reported. Here the whole message must match.
    EXPECT_NE(std::find(checked.begin(), checked.end(), "the row 12-24 is missing"), checked.end());

    // The embedded table is whole and sound.
    EXPECT_TRUE(lectionary::checkFeasts(lexaro::testing::bibleData().feasts(),
                                        lexaro::text::Scripture::bible().layout().verseCounts)
                    .empty());
    // Adding or removing a feast changes this number on purpose, so that the table cannot grow or
    // shrink unnoticed; update it together with the table.
    EXPECT_EQ(lexaro::testing::bibleData().feasts().feasts().size(), 33u);
}

}  // namespace

// The readings of a day: the rules of the movable year, checked against the calendar of seven
// years, against the Pascha dates of known years and against what must hold in every year.
#include <algorithm>
#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lectionary/church_calendar.h"
#include "lectionary/day_keys.h"
#include "lectionary/reading_text.h"
#include "lectionary/readings.h"
#include "lectionary/readings_copy.h"
#include "tests/support/program_data.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace {

using namespace std::chrono;
using lexaro::lectionary::ReadingKey;
using lexaro::lectionary::Season;
namespace lectionary = lexaro::lectionary;
namespace cp1251 = lexaro::cp1251;

// The readings of a day from the program's tables.
std::optional<lexaro::lectionary::DayReadings> readingsOn(std::chrono::year_month_day date) {
    // Both tables come from the one shared program data, so a reading pointer in the result can be
    // compared by address with an entry of that table, as the matins test does. The result is
    // empty for a date outside the supported years, so callers test it before reading through it.
    return lexaro::lectionary::readingsOf(lexaro::testing::bibleData().readings(),
                                          lexaro::testing::bibleData().feasts(), date);
}

// Nothing is validated here: year_month_day keeps an impossible date such as 29 February 2026 as
// given, and the refusal test depends on that.
year_month_day date(int y, unsigned m, unsigned d) { return year_month_day(year(y), month(m), day(d)); }

// For failure messages. A four-digit year gives ten characters and the terminator, well inside the
// 16 bytes.
std::string iso(year_month_day date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// One line of the calendar file. A dash in either text field stands for a day without that
// reading.
struct CalendarDay {
    year_month_day date;
    std::string apostle;  // UTF-8, as the calendar prints it
    std::string gospel;
};

// readings-calendar.tsv: "date TAB apostle TAB gospel", a header line first.
std::vector<CalendarDay> calendar() {
    // A file that cannot be opened leaves the stream failed, so the list comes back empty and the
    // size check in the calling test reports it.
    std::ifstream in(LEXARO_DATA_DIR "/readings-calendar.tsv");
    std::vector<CalendarDay> days;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string when;
        CalendarDay day;
        std::getline(fields, when, '\t');
        std::getline(fields, day.apostle, '\t');
        // Without a delimiter this takes the rest of the line.
        std::getline(fields, day.gospel);
        // The date is cut by position: 0-3 the year, 5-6 the month, 8-9 the day, so "2026-04-12"
        // gives 2026, 4 and 12. stoi reads base ten, so "08" is 8, and it throws on a field that
        // does not begin with a number.
        day.date = date(std::stoi(when.substr(0, 4)), static_cast<unsigned>(std::stoi(when.substr(5, 2))),
                        static_cast<unsigned>(std::stoi(when.substr(8, 2))));
        days.push_back(day);
    }
    return days;
}

// The tables hold their text in CP1251, while the calendar file and the literals here are UTF-8,
// so text is converted before it is compared.
std::string utf8(const lectionary::Reading& reading) { return cp1251::toUtf8(reading.notation); }

TEST(Lectionary, AgreesWithTheCalendarOfSevenYears) {
    const auto days = calendar();
    // Seven years with two leap days: 7 * 365 + 2 = 2557. A short or missing file stops the test
    // here.
    ASSERT_EQ(days.size(), 2557u);
    int lentDays = 0;
    int ordinaryDays = 0;
    for (const auto& day : days) {
        const auto readings = readingsOn(day.date);
        ASSERT_TRUE(readings) << iso(day.date);
        if (lectionary::keysOf(sys_days(day.date)).season == Season::Lent) ++lentDays;
        // Both pointers are read through on days with and without a liturgy reading, so they must
        // be set even where the calendar prints a dash.
        EXPECT_EQ(utf8(*readings->apostle), day.apostle) << iso(day.date) << " " << readings->apostleKey.text();
        EXPECT_EQ(utf8(*readings->gospel), day.gospel) << iso(day.date) << " " << readings->gospelKey.text();
        // A feast can bring readings of its own, so the exact list below is compared on the other
        // days; the ordinary pair was already compared above.
        if (!readings->feasts.empty()) continue;
        // A day without a feast reads its ordinary readings and nothing else.
        std::vector<std::string> read;
        // The reason is checked for readings of any service, but only those of the Liturgy are
        // collected, since the calendar file has no column for the matins Gospel.
        for (const auto& reading : readings->readings) {
            EXPECT_EQ(cp1251::toUtf8(reading.reason), "рядовое") << iso(day.date);
            if (reading.service == lectionary::Service::Liturgy) read.push_back(utf8(*reading.reading));
        }
        // Dashes are dropped, so a day with two of them expects an empty list. Comparing whole
        // vectors also checks that the Apostle comes before the Gospel.
        std::vector<std::string> expected;
        for (const auto& reading : {day.apostle, day.gospel})
            if (reading != "—") expected.push_back(reading);
        EXPECT_EQ(read, expected) << iso(day.date);
        ++ordinaryDays;
    }
    // At least 2278 days must have reached the strict comparison; without this, a table that put a
    // feast on every day would skip it unnoticed.
    EXPECT_GT(ordinaryDays, 2557 - 7 * 40);  // the feasts and their neighbours take about 40 days a year
    // Lent runs from the 48th day before Pascha to the day before it. In 2026 that is 23 February
    // to 11 April: 6 + 31 + 11 = 48 days.
    EXPECT_EQ(lentDays, 7 * 48);             // every day of Great Lent and Holy Week is among those compared
}

// Known dates pin single years, and the loop after them checks the weekday and the limits for the
// whole range.
TEST(Lectionary, FindsThePaschaOfKnownYears) {
    const std::map<int, year_month_day> known{
        {1900, date(1900, 4, 22)}, {1945, date(1945, 5, 6)},  {1983, date(1983, 5, 8)},  {2000, date(2000, 4, 30)},
        {2001, date(2001, 4, 15)}, {2002, date(2002, 5, 5)},  {2008, date(2008, 4, 27)}, {2010, date(2010, 4, 4)},
        {2013, date(2013, 5, 5)},  {2016, date(2016, 5, 1)},  {2019, date(2019, 4, 28)}, {2020, date(2020, 4, 19)},
        {2021, date(2021, 5, 2)},  {2022, date(2022, 4, 24)}, {2023, date(2023, 4, 16)}, {2024, date(2024, 5, 5)},
        {2025, date(2025, 4, 20)}, {2026, date(2026, 4, 12)}, {2027, date(2027, 5, 2)}};
    for (const auto& [year, pascha] : known) {
        EXPECT_EQ(year_month_day(lectionary::paschaOf(year)), pascha) << year;
        // 1 June comes after the latest possible Pascha, 8 May, so the day's readings must carry
        // the Pascha of the same year and not of the year before.
        EXPECT_EQ(readingsOn(date(year, 6, 1))->pascha, pascha) << year;
    }
    // One year is added at both ends because the first days of the range count from the Pascha of
    // the year before, and the last days count towards that of the year after.
    for (int year = lectionary::kFirstYear - 1; year <= lectionary::kLastYear + 1; ++year) {
        const sys_days pascha = lectionary::paschaOf(year);
        EXPECT_EQ(weekday(pascha), Sunday) << year;
        // The limits are the Julian 22 March and 25 April moved on by 13 days: 4 April and 8 May.
        EXPECT_GE(pascha, sys_days(date(year, 4, 4))) << year;
        EXPECT_LE(pascha, sys_days(date(year, 5, 8))) << year;
    }
}

TEST(Lectionary, RunsTheJulianCalendarThirteenDaysBehind) {
    // The span ends on 28 February 2100 because the Julian calendar has a 29 February that year
    // and the civil one does not, which widens the difference to 14 days.
    for (sys_days civil = sys_days(date(1900, 3, 1)); civil <= sys_days(date(2100, 2, 28)); civil += days(1)) {
        const year_month_day as(civil);
        // The numbers of a civil date are read as a Julian date, and the result is the civil day
        // on which that Julian date falls. The Julian 14 September, for example, falls on 27
        // September.
        ASSERT_EQ(lectionary::julianDate(static_cast<int>(as.year()), static_cast<unsigned>(as.month()),
                                         static_cast<unsigned>(as.day())),
                  civil + days(13))
            << iso(as);
    }
    // Outside those years the difference is 12 and 14 days.
    EXPECT_EQ(lectionary::julianDate(1900, 2, 29), sys_days(date(1900, 3, 13)));
    EXPECT_EQ(lectionary::julianDate(2100, 3, 1), sys_days(date(2100, 3, 15)));
    // The Julian 6 January plus 13 days.
    EXPECT_EQ(lectionary::theophanyOf(2026), sys_days(date(2026, 1, 19)));
}

TEST(Lectionary, NamesTheDayAsTheSupplementDoes) {
    struct Case {
        year_month_day date;
        const char* name;
    };
    // The cases show where a week begins. After Pascha a Sunday opens its week: Sunday 19 April
    // 2026 is the 2nd, and Wednesday 29 April lies in the 3rd, opened on the 26th. After Pentecost
    // and in Lent a Sunday closes its week: 20 October 2024 is the 17th Sunday and the Wednesday
    // after it already belongs to week 18.
    for (const Case& each : {
             Case{date(2026, 4, 12), "Светлое Христово Воскресение. Пасха"},
             Case{date(2026, 4, 14), "Вторник Светлой седмицы"},
             Case{date(2026, 4, 19), "Неделя 2-я по Пасхе, апостола Фомы"},
             Case{date(2026, 4, 29), "Среда 3-й седмицы по Пасхе"},
             Case{date(2026, 5, 21), "Четверг 6-й седмицы по Пасхе. Вознесение Господне"},
             Case{date(2026, 5, 31), "День Святой Троицы. Пятидесятница"},
             Case{date(2026, 6, 1), "День Святого Духа"},
             Case{date(2026, 6, 7), "Неделя 1-я по Пятидесятнице, Всех святых"},
             Case{date(2024, 10, 20), "Неделя 17-я по Пятидесятнице"},
             Case{date(2024, 10, 23), "Среда 18-й седмицы по Пятидесятнице"},
             Case{date(2024, 2, 11), "Неделя 36-я по Пятидесятнице (о хананеянке)"},
             Case{date(2026, 2, 1), "Неделя о мытаре и фарисее"},
             Case{date(2026, 2, 3), "Вторник сплошной седмицы"},
             Case{date(2026, 2, 14), "Суббота мясопустная (Вселенская родительская)"},
             Case{date(2026, 2, 18), "Среда сырная"},
             Case{date(2026, 2, 22), "Неделя сыропустная. Воспоминание Адамова изгнания (Прощеное воскресенье)"},
             Case{date(2026, 3, 4), "Среда 2-й седмицы Великого поста"},
             Case{date(2026, 2, 28), "Суббота 1-й седмицы Великого поста (великомученика Феодора Тирона)"},
             Case{date(2026, 3, 1), "Неделя 1-я Великого поста. Торжество Православия"},
             Case{date(2026, 4, 4), "Лазарева суббота"},
             Case{date(2026, 4, 5), "Неделя ваий (цветоносная). Вход Господень в Иерусалим"},
             Case{date(2026, 4, 11), "Великая Суббота"},
         }) {
        const auto readings = readingsOn(each.date);
        ASSERT_TRUE(readings) << iso(each.date);
        EXPECT_EQ(cp1251::toUtf8(readings->name), each.name) << iso(each.date);
    }
}

TEST(Lectionary, GivesTheMatinsGospelOfSundays) {
    struct Case {
        year_month_day date;
        int matins;  // 0: none
    };
    // The count starts at 1 on 7 June 2026, reaches 11 ten weeks later on 16 August and returns to
    // 1 on the 23rd. 29 March 2026 still belongs to the round begun on 15 June 2025: 41 weeks
    // later, and 41 % 11 + 1 = 9. Palm Sunday, Pentecost, a Monday and the Sunday after Pascha
    // have none.
    for (const Case& each : {Case{date(2026, 6, 7), 1}, Case{date(2026, 6, 14), 2}, Case{date(2026, 8, 16), 11},
                             Case{date(2026, 8, 23), 1}, Case{date(2026, 3, 29), 9}, Case{date(2026, 4, 5), 0},
                             Case{date(2026, 5, 31), 0}, Case{date(2026, 6, 8), 0}, Case{date(2026, 4, 19), 0}}) {
        const auto readings = readingsOn(each.date);
        ASSERT_TRUE(readings);
        if (each.matins == 0) {
            // Key and pointer must agree: where there is no key, the pointer is null as well.
            EXPECT_FALSE(readings->matinsKey) << iso(each.date);
            EXPECT_EQ(readings->matinsGospel, nullptr) << iso(each.date);
        } else {
            EXPECT_EQ(readings->matinsKey, ReadingKey::matins(each.matins)) << iso(each.date);
            // Addresses are compared, so the day must point at the table's own entry and not at a
            // copy with the same text.
            EXPECT_EQ(readings->matinsGospel,
                      &lexaro::testing::bibleData().readings().gospel(ReadingKey::matins(each.matins)));
        }
    }
    EXPECT_EQ(utf8(*readingsOn(date(2026, 6, 7))->matinsGospel), "Мф., 116 зач., XXVIII, 16–20.");
}

TEST(Lectionary, RefusesDatesOutsideItsYears) {
    // The first two lie one day outside the range on either side; the other two lie inside it but
    // are not real dates.
    for (const auto& refused : {date(1899, 12, 31), date(2100, 1, 1), date(2026, 2, 29), date(2026, 13, 1)})
        EXPECT_FALSE(readingsOn(refused)) << iso(refused);
    // Both ends of the range are included, and so is a real 29 February.
    for (const auto& given : {date(1900, 1, 1), date(2099, 12, 31), date(2024, 2, 29)})
        EXPECT_TRUE(readingsOn(given)) << iso(given);
}

// What holds in every year from 1900 to 2099, whatever the calendar table says.
TEST(Lectionary, KeepsTheRulesInEveryYear) {
    const auto& table = lexaro::testing::bibleData().readings();
    std::optional<lectionary::DayKeys> previous;
    std::optional<int> shift;       // the Gospel's week less the Apostle's, in the weeks of Luke
    std::optional<int> lastMatins;  // the matins Gospel of the last Sunday that read one
    // Walks 73049 consecutive days. The order matters, because previous, shift and lastMatins
    // carry what earlier days established.
    for (sys_days day = sys_days(date(1900, 1, 1)); day <= sys_days(date(2099, 12, 31)); day += days(1)) {
        const auto keys = lectionary::keysOf(day);
        const std::string when = iso(year_month_day(day));
        // Sunday is 0 and Saturday 6, the same numbering as the weekday in a week key.
        const int weekdayNumber = static_cast<int>(weekday(day).c_encoding());
        for (const auto& key : {keys.apostle, keys.gospel}) {
            if (key.kind == ReadingKey::Kind::Week) {
                ASSERT_EQ(key.weekday, weekdayNumber) << when;
            }
            // Monday to Friday of Lent have no entry in the table until Holy Week, whose Monday is
            // day -6. Saturdays and Sundays of Lent do have one.
            const bool lentWeekday =
                keys.season == Season::Lent && weekdayNumber >= 1 && weekdayNumber <= 5 && keys.daysToNextPascha < -6;
            // Checked both ways: a key missing from the table on another day fails, and so does an
            // entry for a Lenten weekday. It asserts because one wrong rule would otherwise fail
            // on thousands of days.
            ASSERT_EQ(table.contains(key), !lentWeekday) << when << " " << key.text();
        }
        const int toPascha = keys.daysToNextPascha;
        if (toPascha == -1) {
            EXPECT_EQ(keys.apostle, ReadingKey::lent(-1)) << when;
        }
        // Day -70 is the Sunday of the Publican and the Pharisee, 1 February in 2026. Whatever the
        // length of the year, the Apostle's count must arrive at week 33 here.
        if (toPascha == -70) {
            EXPECT_EQ(keys.apostle, ReadingKey::week(33, 0)) << when;
        }
        if (toPascha > -77 && toPascha < -70) {
            EXPECT_EQ(keys.apostle, ReadingKey::week(33, weekdayNumber)) << when;
        }
        // Pentecost has a key of its own, week 0, so that the Monday after it can open week 1.
        if (keys.daysFromPascha == 49) {
            EXPECT_EQ(keys.apostle, ReadingKey::week(0, 0)) << when;
        }
        if (keys.daysFromPascha == 50) {
            EXPECT_EQ(keys.apostle, ReadingKey::week(1, 1)) << when;
        }

        // The season after Pentecost runs over the new year, so its Theophany is in the year of
        // the next Pascha: for October 2025 it is 19 January 2026.
        const sys_days theophany = lectionary::theophanyOf(static_cast<int>(year_month_day(keys.nextPascha).year()));
        // Taken from the year of the last Pascha, so a day in early January is still measured
        // against the previous autumn.
        const sys_days exaltation = lectionary::julianDate(static_cast<int>(year_month_day(keys.pascha).year()), 9, 14);
        // The Monday after the first Sunday that follows the Exaltation. When the feast is itself
        // a Sunday, as on 27 September 2026, 8 days are added, giving 5 October; on a Saturday, as
        // in 2025, 2 days give 29 September.
        const sys_days lukeBegins = exaltation + days(8 - weekday(exaltation).c_encoding());  // Monday
        if (keys.season == Season::AfterPentecost && day <= theophany) {
            // The Apostle's weeks follow one another, each from Monday to Sunday.
            const int week = keys.apostle.number;
            // On the first day of the season there is no earlier week of the same count to compare
            // with.
            if (previous && previous->season == Season::AfterPentecost) {
                EXPECT_EQ(week, previous->apostle.number + (weekdayNumber == 1 ? 1 : 0)) << when;
            }
            if (day < lukeBegins) {
                // Matthew, or the weeks of Matthew repeated while the Sunday after the Exaltation is awaited.
                EXPECT_TRUE(keys.gospel.number == week
                                ? week <= 17
                                : week > 17 && keys.gospel.number >= 10 && keys.gospel.number <= 11)
                    << when << " " << keys.gospel.text();
            } else {
                // Luke begins with week 18 wherever the Apostle stands, and the distance between
                // the two counts must then hold until Theophany.
                if (day == lukeBegins) {
                    EXPECT_EQ(keys.gospel, ReadingKey::week(18, 1)) << when;
                    shift = keys.gospel.number - week;
                }
                if (shift) {
                    EXPECT_EQ(keys.gospel.number - week, *shift) << when;  // known from the first Luke
                }
                // The ends of the range come from early and late Paschas. In 2010 Luke began on 4
                // October in the Apostle's week 20, a shift of -2; in 1983 it began on 3 October
                // in week 15, a shift of 3.
                EXPECT_TRUE(keys.gospel.number - week >= -2 && keys.gospel.number - week <= 3) << when;
            }
        }
        // From the Monday after Theophany both follow the same weeks.
        if (day >= theophany + days(1) + days((8 - weekday(theophany + days(1)).c_encoding()) % 7)) {
            // The Monday is counted from the day after Theophany. In 2026 that is Tuesday 20
            // January, so (8 - 2) % 7 = 6 days lead to the 26th; if it is a Monday, the remainder
            // is 0 and the day itself counts.
            EXPECT_EQ(keys.apostle, keys.gospel) << when;
        }

        // The eleven matins Gospels in turn, from All Saints to the fifth Sunday of Lent.
        const bool matinsSunday = weekdayNumber == 0 && keys.daysFromPascha >= 56 && toPascha <= -14;
        // An assertion, because the key is read through below.
        ASSERT_EQ(keys.matins.has_value(), matinsSunday) << when;
        if (matinsSunday) {
            if (keys.daysFromPascha == 56 || lastMatins) {  // the first year is taken up at its All Saints
                // The remainder turns 11 into 1 and leaves 10 followed by 11. All Saints, 56 days
                // after Pascha, starts again at 1 wherever the old round stopped.
                EXPECT_EQ(keys.matins, ReadingKey::matins(keys.daysFromPascha == 56 ? 1 : *lastMatins % 11 + 1))
                    << when;
            }
            lastMatins = keys.matins->number;
        }
        previous = keys;
    }
}

TEST(ReadingText, GivesTheVersesOfARangeAcrossChapters) {
    const auto& bible = lexaro::text::Scripture::bible();
    const auto& text = lexaro::testing::bibleData().synodalText();
    const int cor2 = bible.books().bookOfAbbreviation(cp1251::fromUtf8("2 Кор."));
    // The range runs from 6:16 to 7:1. The end of chapter 6 is not given, so the crossing after
    // verse 18 has to come from the text itself.
    const auto verses = lectionary::versesOf(bible, text, lectionary::VerseRange{cor2, 6, 16, 7, 1});
    std::vector<std::string> references;
    for (const auto& verse : verses) {
        references.push_back(cp1251::toUtf8(verse.reference));
        EXPECT_FALSE(verse.body.empty());
    }
    EXPECT_EQ(references, (std::vector<std::string>{"2 Кор.6:16", "2 Кор.6:17", "2 Кор.6:18", "2 Кор.7:1"}));

    // A composite reading gives its pericopes' verses one after another.
    const auto thursday = readingsOn(date(2026, 4, 9));
    ASSERT_TRUE(thursday);
    const auto gospel = lectionary::versesOf(bible, text, *thursday->gospel);
    // The last part is 36 verses of chapter 26, 40 to 75, and 2 of chapter 27.
    ASSERT_EQ(gospel.size(),
              20u + 15 + 19 + 3 + 38);  // Мф. 26:1-20, Ин. 13:3-17, Мф. 26:21-39, Лк. 22:43-45, 26:40-27:2
    EXPECT_EQ(cp1251::toUtf8(gospel.front().reference), "Мф.26:1");
    // The first pericope fills indexes 0 to 19, so 20 is where the second one begins.
    EXPECT_EQ(cp1251::toUtf8(gospel[20].reference), "Ин.13:3");
    EXPECT_EQ(cp1251::toUtf8(gospel.back().reference), "Мф.27:2");
    EXPECT_TRUE(lectionary::versesOf(bible, text, *readingsOn(date(2026, 4, 10))->apostle).empty());
}

TEST(ReadingsCopy, GivesTheDayThenEachReadingWithItsVerses) {
    const auto& bible = lexaro::text::Scripture::bible();
    const auto& text = lexaro::testing::bibleData().synodalText();
    const auto sunday = readingsOn(date(2025, 7, 13));
    ASSERT_TRUE(sunday && sunday->matinsGospel);
    const std::string copied = cp1251::toUtf8(lectionary::readingsCopy(bible, text, *sunday));
    std::vector<std::string> lines;
    std::istringstream in(copied);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Guards the fixed indexes below.
    ASSERT_GT(lines.size(), 6u);
    EXPECT_EQ(lines[0], "13.07.2025. Неделя 5-я по Пятидесятнице");
    EXPECT_EQ(lines[1], "Апостол (рядовое): " + utf8(*sunday->apostle));
    EXPECT_EQ(lines[2], "[Рим.10:1-10]");
    EXPECT_EQ(lines[3].substr(0, 2), "1 ");
    // Each reading in turn, its verses numbered under the range they belong to.
    const auto gospel = std::find(lines.begin(), lines.end(), "Евангелие (рядовое): " + utf8(*sunday->gospel));
    const auto matins =
        std::find(lines.begin(), lines.end(), "Утреннее Евангелие (рядовое): " + utf8(*sunday->matinsGospel));
    ASSERT_NE(gospel, lines.end());
    ASSERT_NE(matins, lines.end());
    EXPECT_LT(gospel, matins);
    EXPECT_EQ((gospel + 1)->front(), '[');
    // The copy ends with its last verse, without an empty line to paste.
    EXPECT_NE(copied.back(), '\n');

    // A Lenten weekday has no liturgy readings, so one sentence stands in their place and the
    // whole copy can be compared.
    const auto lentWeekday = readingsOn(date(2025, 3, 12));
    ASSERT_TRUE(lentWeekday);
    EXPECT_EQ(cp1251::toUtf8(lectionary::readingsCopy(bible, text, *lentWeekday)),
              "12.03.2025. Среда 2-й седмицы Великого поста\n"
              "В этот день Апостол и Евангелие на литургии не читаются.");

    // A great feast names the day; the day's name and its other feasts follow; each reading gives its reason.
    const std::string circumcision =
        cp1251::toUtf8(lectionary::readingsCopy(bible, text, *readingsOn(date(2034, 1, 14))));
    // Cut at the first bracketed range, which leaves the day's header and the heading of the first
    // reading.
    EXPECT_EQ(circumcision.substr(0, circumcision.find("\n[")),
              "14.01.2034. Обрезание Господне\n"
              "Суббота 31-й седмицы по Пятидесятнице\n"
              "Суббота пред Богоявлением\n"
              "Свт. Василия Великого, архиепископа Кесарии Каппадокийской\n"
              "Апостол (Суббота пред Богоявлением): 1 Тим., 284 зач., III, 14 – IV, 5.");
    EXPECT_NE(circumcision.find("\nПаремия (Обрезание Господне): Быт., XVII, 1–7, 9–12, 14.\n[Быт.17:1-7]"),
              std::string::npos);
    EXPECT_EQ(circumcision.find("В этот день"), std::string::npos);
}

}  // namespace

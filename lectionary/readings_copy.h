#pragma once
// A day's readings as plain text for the clipboard: the date and the day's title, the day's other
// names, then each reading with the reason it is read, its notation and its verses as a citation
// with verse numbers.
//
//   13.07.2025. Неделя 5-я по Пятидесятнице
//   Апостол (рядовое): Рим., 103 зач., X, 1–10.
//   [Рим.10:1-10]
//   1 Братия! ...
//
// The window and its printed pages name the day and the readings by the same functions.

#include <string>
#include <string_view>
#include <vector>

#include "lectionary/readings.h"
#include "text/bible_text.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro::lectionary {

// What the reader is told on a day when neither the Apostle nor the Gospel is read.
inline constexpr auto kNoReadings = cp1251::literal("В этот день Апостол и Евангелие на литургии не читаются.");

// The headings of the readings, as the window and the copy name them.
inline constexpr auto kApostleHeading = cp1251::literal("Апостол");
inline constexpr auto kGospelHeading = cp1251::literal("Евангелие");
inline constexpr auto kMatinsHeading = cp1251::literal("Утреннее Евангелие");

// "Литургия", "Утреня", "Вечерня" (cp1251).
std::string_view serviceName(Service service);
// What a reading is within its service: "Апостол", "Евангелие", "Паремия" (cp1251).
std::string_view partName(ReadingPart part);
// A reading named apart from its service: "Апостол", "Утреннее Евангелие", "Паремия",
// "Евангелие на вечерне" (cp1251).
std::string readingHeading(const ServiceReading& reading);

// "Апостол (рядовое): Рим., 103 зач., X, 1–10." (cp1251).
std::string readingLine(const ServiceReading& reading);

// The day's title: its great feast, else its liturgical name (cp1251).
std::string dayTitle(const DayReadings& day);
// The day's other names under the title: its liturgical name below a great feast, and the feasts
// and special days it keeps (cp1251).
std::vector<std::string> dayNotes(const DayReadings& day);

// "13.07.2025" (cp1251, digits only).
std::string dateText(std::chrono::year_month_day date);

// True when the day's Liturgy reads neither an Apostle nor a Gospel (a weekday of Lent).
bool readsNothing(const DayReadings& day);

// cp1251, lines joined by '\n' without a final one; the verses from the scripture's own text.
std::string readingsCopy(const text::Scripture& scripture, const text::BibleText& text, const DayReadings& day);

}  // namespace lexaro::lectionary

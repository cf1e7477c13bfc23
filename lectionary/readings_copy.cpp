/*
 * Builds a day's clipboard text and the headings and titles it is made of. readingsCopy writes the
 * date and title, then the notes, then every reading through appendReading. dayTitle and dayNotes
 * both branch on greatFeast, so they must change together or a name is lost or shown twice.
 */
#include "lectionary/readings_copy.h"

#include <algorithm>
#include <cstdio>

#include "navigation/citation.h"

namespace lexaro::lectionary {
namespace {

// The heading, reason and notation line, then the verses of each range of each pericope.
void appendReading(std::string& out, const ServiceReading& reading, const text::Scripture& scripture,
                   const text::BibleText& text) {
    // Each piece brings its own line break in front, which is why the finished text has none at
    // its end.
    out.append("\n").append(readingLine(reading));
    const navigation::CitationFormat format{navigation::CitationFormat::Reference::Before, true, false};
    for (const auto& pericope : reading.reading->pericopes)
        for (const auto& range : pericope.ranges) {
            const navigation::VerseRange cited{range.book, range.firstChapter, range.firstVerse, range.lastChapter,
                                               range.lastVerse};
            // A range without a citation adds nothing, not even an empty line.
            if (const auto cite = navigation::citation(scripture, text, cited, format)) out.append("\n").append(*cite);
        }
}

constexpr auto kLiturgy = cp1251::literal("Литургия");
constexpr auto kMatins = cp1251::literal("Утреня");
constexpr auto kVespers = cp1251::literal("Вечерня");
constexpr auto kParemia = cp1251::literal("Паремия");
constexpr auto kAtVespers = cp1251::literal(" на вечерне");

}  // namespace

std::string dateText(std::chrono::year_month_day date) {
    // Two digits, two digits and four with their dots make ten characters and the terminator, so
    // 16 is enough for a four-digit year.
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

bool readsNothing(const DayReadings& day) {
    // Only the Liturgy counts: a day with just Matins or Vespers readings still gives true, and so
    // does an empty list.
    return std::none_of(day.readings.begin(), day.readings.end(),
                        [](const ServiceReading& reading) { return reading.service == Service::Liturgy; });
}

std::string_view serviceName(Service service) {
    switch (service) {
        case Service::Liturgy: return kLiturgy.view();
        case Service::Matins: return kMatins.view();
        case Service::Vespers: return kVespers.view();
    }
    return {};
}

std::string_view partName(ReadingPart part) {
    switch (part) {
        case ReadingPart::Apostle: return kApostleHeading.view();
        case ReadingPart::Gospel: return kGospelHeading.view();
        case ReadingPart::Paremia: return kParemia.view();
    }
    return {};
}

std::string readingHeading(const ServiceReading& reading) {
    // Tested before the part, so a Matins reading gets this heading whatever its part is.
    if (reading.service == Service::Matins) return std::string(kMatinsHeading.view());
    std::string heading(partName(reading.part));
    // A Gospel at Vespers becomes "Евангелие на вечерне", while a Paremia keeps its bare name.
    if (reading.service == Service::Vespers && reading.part != ReadingPart::Paremia) heading += kAtVespers.view();
    return heading;
}

std::string readingLine(const ServiceReading& reading) {
    return readingHeading(reading).append(" (").append(reading.reason).append("): ").append(reading.reading->notation);
}

// greatFeast promises that feasts is not empty; front() relies on it.
std::string dayTitle(const DayReadings& day) { return day.greatFeast ? day.feasts.front() : day.name; }

std::vector<std::string> dayNotes(const DayReadings& day) {
    std::vector<std::string> notes;
    if (day.greatFeast && !day.name.empty()) notes.push_back(day.name);
    // Under a great feast the loop starts at 1, since entry 0 is already the title.
    for (std::size_t i = day.greatFeast ? 1 : 0; i < day.feasts.size(); ++i) notes.push_back(day.feasts[i]);
    return notes;
}

std::string readingsCopy(const text::Scripture& scripture, const text::BibleText& text, const DayReadings& day) {
    std::string out = dateText(day.date);
    if (const std::string title = dayTitle(day); !title.empty()) out.append(". ").append(title);
    for (const auto& note : dayNotes(day)) out.append("\n").append(note);
    // This line can be followed by readings all the same, those of Matins or Vespers.
    if (readsNothing(day)) out.append("\n").append(kNoReadings.view());
    for (const auto& reading : day.readings) appendReading(out, reading, scripture, text);
    return out;
}

}  // namespace lexaro::lectionary

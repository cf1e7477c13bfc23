/*
 * Builds the clipboard text of a day, from the date and name down to the cited verses. Each later
 * part begins with its own line break, which is why the text ends without one.
 */
#include "lectionary/readings_copy.h"

#include <cstdio>

#include "navigation/citation.h"

namespace lexaro::lectionary {
namespace {

// The heading and notation line, then the verses of each range of each pericope.
void appendReading(std::string& out, std::string_view heading, const Reading& reading,
                   const text::Scripture& scripture) {
    out.append("\n").append(heading).append(": ").append(reading.notation);
    const navigation::CitationFormat format{navigation::CitationFormat::Reference::Before, true, false};
    for (const auto& pericope : reading.pericopes)
        for (const auto& range : pericope.ranges) {
            // The navigation code has a range type of its own, so the lectionary's range is copied
            // over field by field. A range without a citation adds nothing, but the notation line
            // above it stays.
            const navigation::VerseRange cited{range.book, range.firstChapter, range.firstVerse, range.lastChapter,
                                               range.lastVerse};
            if (const auto text = navigation::citation(scripture, cited, format)) out.append("\n").append(*text);
        }
}

}  // namespace

std::string dateText(std::chrono::year_month_day date) {
    // Room for the longest text the date type can give, "255.255.-32767": 14 characters and the
    // closing null.
    char text[16];
    std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(date.day()),
                  static_cast<unsigned>(date.month()), static_cast<int>(date.year()));
    return text;
}

// The matins Gospel does not count here, and readingsCopy returns on this answer before it reaches
// matins.
bool readsNothing(const DayReadings& day) { return day.apostle->none() && day.gospel->none(); }

std::string readingsCopy(const text::Scripture& scripture, const DayReadings& day) {
    std::string out = dateText(day.date);
    if (!day.name.empty()) out.append(". ").append(day.name);
    if (readsNothing(day)) return out.append("\n").append(kNoReadings.view());
    appendReading(out, kApostleHeading.view(), *day.apostle, scripture);
    appendReading(out, kGospelHeading.view(), *day.gospel, scripture);
    if (day.matinsGospel) appendReading(out, kMatinsHeading.view(), *day.matinsGospel, scripture);
    return out;
}

}  // namespace lexaro::lectionary

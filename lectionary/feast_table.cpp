/*
 * Turns the text of the feasts' table into rows and answers which of them are read on a Julian
 * date with its weekday. parse takes the rows from forEachRow, turns the first field of each into
 * the days it holds on, and keeps a row only when every field passes; faults go to the caller's
 * list. Queries then walk the kept rows in table order. checkFeasts is a separate step after
 * parsing that looks for required rows and for verses the text lacks.
 */
#include "lectionary/feast_table.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <tuple>
#include <utility>

#include "text/cp1251.h"

namespace lexaro::lectionary {
namespace {

constexpr std::string_view kHeader = "when\tname\tkind\tapostle\tgospel\tmatins\tvespers";
constexpr int kFields = 7;

constexpr std::array<std::pair<std::string_view, FeastKind>, 7> kKinds{{
    {"господский", FeastKind::OfTheLord},
    {"богородичный", FeastKind::OfTheTheotokos},
    {"великий", FeastKind::Great},
    {"святой", FeastKind::Saint},
    {"особый", FeastKind::SpecialDay},
    {"отцы", FeastKind::Fathers},
    {"навечерие", FeastKind::Eve},
}};

// February has 29 days because a date here carries no year, so "02-29" is accepted and "02-30" is
// not.
constexpr std::array<int, 12> kDaysInJulianMonth{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// "MM-DD", a date that some Julian year has.
std::optional<std::pair<int, int>> monthDay(std::string_view text) {
    if (text.size() != 5 || text[2] != '-') return std::nullopt;
    int month = 0;
    int day = 0;
    for (const auto& [from, value] : {std::pair{0, &month}, std::pair{3, &day}}) {
        const char* first = text.data() + from;
        // Both characters must be used up, so "1x-05" fails here. from_chars does take "-5" as a
        // number, and the range check below refuses it.
        if (std::from_chars(first, first + 2, *value).ptr != first + 2) return std::nullopt;
    }
    if (month < 1 || month > 12 || day < 1 || day > kDaysInJulianMonth[static_cast<std::size_t>(month - 1)])
        return std::nullopt;
    return std::pair{month, day};
}

// The prefix decides the form: "sat:" takes a span or one date, "sun:" only a span, "weekend:" one
// date. For "sat:12-18..12-23" the part after the dots becomes the last date, then the text is cut
// back to "12-18", which the common code at the end reads as the first date.
std::optional<FeastDays> feastDays(std::string_view text) {
    FeastDays days;
    std::string_view dates = text;
    if (text.starts_with("sat:") || text.starts_with("sun:")) {
        dates = text.substr(4);
        const bool saturday = text.starts_with("sat:");
        if (const auto dots = dates.find(".."); dots != std::string_view::npos) {
            const auto last = monthDay(dates.substr(dots + 2));
            if (!last) return std::nullopt;
            days.form = saturday ? FeastDays::Form::Saturday : FeastDays::Form::Sunday;
            std::tie(days.lastMonth, days.lastDay) = *last;
            dates = dates.substr(0, dots);
        } else if (saturday) {
            days.form = FeastDays::Form::SaturdayOn;
        } else {
            return std::nullopt;
        }
    } else if (text.starts_with("weekend:")) {
        days.form = FeastDays::Form::Weekend;
        dates = text.substr(8);
    }
    const auto first = monthDay(dates);
    if (!first) return std::nullopt;
    std::tie(days.month, days.day) = *first;
    // A span runs forward within one month or over the new year, at most a week.
    if (days.form == FeastDays::Form::Saturday || days.form == FeastDays::Form::Sunday) {
        // No day exceeds 31, so month * 32 + day sorts by month and then by day: 12-18 gives 402,
        // 12-23 gives 407. An end that sorts before its start is accepted only from December to
        // January.
        const int firstDay = days.month * 32 + days.day;
        const int lastDay = days.lastMonth * 32 + days.lastDay;
        if (lastDay < firstDay && !(days.month == 12 && days.lastMonth == 1)) return std::nullopt;
    }
    return days;
}

// A pericope with a number is an Apostle or a Gospel, by its book.
ReadingPart partOf(const Pericope& pericope, const text::BookTable& books) {
    if (pericope.number == 0) return ReadingPart::Paremia;
    // The test below takes Matthew to John as one unbroken run of book numbers, so the book table
    // must keep the Gospels together.
    const int matthew = books.bookOfAbbreviation(cp1251::literal("Мф.").view());
    const int john = books.bookOfAbbreviation(cp1251::literal("Ин.").view());
    return pericope.book >= matthew && pericope.book <= john ? ReadingPart::Gospel : ReadingPart::Apostle;
}

}  // namespace

// The weekday is the caller's to work out and is not checked against the date, which has no year
// to derive it from.
bool FeastDays::holds(int onMonth, int onDay, int weekday) const {
    const bool same = onMonth == month && onDay == day;
    switch (form) {
        case Form::Fixed: return same;
        case Form::SaturdayOn: return same && weekday == 6;
        case Form::Weekend: return same && (weekday == 6 || weekday == 0);
        case Form::Saturday:
        case Form::Sunday: {
            if (weekday != (form == Form::Saturday ? 6 : 0)) return false;
            const int at = onMonth * 32 + onDay;
            const int from = month * 32 + day;
            const int to = lastMonth * 32 + lastDay;
            // Over the new year from is greater than to, and a date belongs if it lies in either
            // tail. From 12-26 (410) to 01-04 (36), both 12-30 (414) and 01-02 (34) match, while
            // 06-01 (193) does not.
            return from <= to ? at >= from && at <= to : at >= from || at <= to;
        }
    }
    return false;
}

FeastTable FeastTable::parse(std::string_view utf8Text, const text::BookTable& books,
                             std::vector<std::string>& faults) {
    FeastTable table;
    forEachRow(utf8Text, kHeader,
               "the header must read \"when TAB name TAB kind TAB apostle TAB gospel TAB matins TAB vespers\"", faults,
               [&](const std::string& where, const std::vector<std::string_view>& fields) {
                   if (fields.size() != kFields) {
                       faults.push_back(where + "a row has seven tab-separated fields");
                       return;
                   }
                   // The row is built apart and joins the table only at the end, so an early
                   // return leaves nothing of it behind.
                   Feast feast;
                   const auto days = feastDays(fields[0]);
                   if (!days) {
                       faults.push_back(where + "\"" + std::string(fields[0]) + "\" is not a date of the table");
                       return;
                   }
                   feast.days = *days;
                   feast.name = cp1251::fromUtf8(fields[1]);
                   if (feast.name.empty() || cp1251::toUtf8(feast.name) != fields[1]) {
                       faults.push_back(where + "a name is written in letters cp1251 has");
                       return;
                   }
                   const auto kind =
                       std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == fields[2]; });
                   if (kind == kKinds.end()) {
                       faults.push_back(where + "\"" + std::string(fields[2]) + "\" is not a kind of feast");
                       return;
                   }
                   feast.kind = kind->second;
                   std::string fault = readReading(fields[3], books, feast.apostle);
                   if (fault.empty()) fault = readReading(fields[4], books, feast.gospel);
                   if (fault.empty()) fault = readReading(fields[5], books, feast.matins);
                   Reading vespers;
                   if (fault.empty()) fault = readReading(fields[6], books, vespers);
                   if (!fault.empty()) {
                       faults.push_back(where + fault);
                       return;
                   }
                   // One Vespers field can hold several pericopes, and each becomes a reading of
                   // its own. Its part and notation are taken before the pericope is moved away.
                   for (auto& pericope : vespers.pericopes) {
                       const ReadingPart part = partOf(pericope, books);
                       std::string notation = pericope.notation;
                       feast.vespers.push_back({part, {std::move(notation), {std::move(pericope)}}});
                   }
                   table.feasts_.push_back(std::move(feast));
               });
    return table;
}

// Several rows can hold on one date: on a Saturday both "12-24" and "sat:12-24" are returned. The
// pointers refer to the table's own rows and must not outlive them.
std::vector<const Feast*> FeastTable::on(int month, int day, int weekday) const {
    std::vector<const Feast*> found;
    for (const Feast& feast : feasts_)
        if (feast.days.holds(month, day, weekday)) found.push_back(&feast);
    return found;
}

// Compares the form and the first date only, so "sun:12-26..12-31" is found as Sunday, 12, 26.
const Feast* FeastTable::find(FeastDays::Form form, int month, int day) const {
    for (const Feast& feast : feasts_)
        if (feast.days.form == form && feast.days.month == month && feast.days.day == day) return &feast;
    return nullptr;
}

std::vector<std::string> checkFeasts(const FeastTable& table, const VerseCounts& counts) {
    std::vector<std::string> faults;
    // The rows the rules name by their dates.
    struct Needed {
        FeastDays::Form form;
        int month;
        int day;
        const char* text;
    };
    for (const Needed& needed :
         {Needed{FeastDays::Form::Fixed, 12, 24, "12-24"}, Needed{FeastDays::Form::SaturdayOn, 12, 24, "sat:12-24"},
          Needed{FeastDays::Form::Fixed, 1, 5, "01-05"}, Needed{FeastDays::Form::Weekend, 1, 5, "weekend:01-05"},
          Needed{FeastDays::Form::Sunday, 12, 26, "sun:12-26..12-31"}})
        if (!table.find(needed.form, needed.month, needed.day))
            faults.push_back(std::string("the row ") + needed.text + " is missing");
    for (const Feast& feast : table.feasts()) {
        std::vector<const Reading*> readings{&feast.apostle, &feast.gospel, &feast.matins};
        for (const auto& vespers : feast.vespers) readings.push_back(&vespers.reading);
        // A reading of "—" has no pericopes and passes; another adds at most one message, as
        // missingVerses stops at its first finding.
        for (const Reading* reading : readings)
            if (std::string missing = missingVerses(reading->pericopes, counts); !missing.empty())
                faults.push_back(cp1251::toUtf8(feast.name) + ": " + missing);
    }
    return faults;
}

}  // namespace lexaro::lectionary

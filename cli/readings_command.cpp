#include <ctime>
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "lectionary/church_calendar.h"
#include "lectionary/reading_text.h"
#include "lectionary/readings.h"
#include "lectionary/readings_copy.h"
#include "program/program_data.h"
#include "text/cp1251.h"

namespace lexaro::cli {
namespace {

constexpr const char* kUsageLine = "Использование: lexaro-cli readings [--text] [ГГГГ-ММ-ДД]\n";

// Today on the local calendar.
std::chrono::year_month_day today() {
    // The tm structure counts years from 1900 and months from 0, so tm_year 126 and tm_mon 3
    // become April 2026.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day(std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday)));
}

// The first word of a reading's line: the Liturgy's Apostle and Gospel by their names, the rest
// by their service.
const char* labelOf(const lectionary::ServiceReading& reading) {
    switch (reading.service) {
        case lectionary::Service::Liturgy:
            return reading.part == lectionary::ReadingPart::Apostle ? "Апостол" : "Евангелие";
        case lectionary::Service::Matins: return "Утреня";
        case lectionary::Service::Vespers:
            return reading.part == lectionary::ReadingPart::Paremia ? "Паремия" : "Вечерня";
    }
    return "";
}

// "LABEL TAB reading TAB reason", then with the text each verse as `read` prints it.
void printReading(const ProgramData& data, const lectionary::ServiceReading& reading, bool withText,
                  std::ostream& out) {
    out << labelOf(reading) << '\t' << cp1251::toUtf8(reading.reading->notation) << '\t'
        << cp1251::toUtf8(reading.reason) << '\n';
    if (!withText) return;
    for (const auto& verse : lectionary::versesOf(data.scripture(), data.synodalText(), *reading.reading))
        out << cp1251::toUtf8(navigation::verseLineCopy(verse)) << '\n';
}

}  // namespace

int readingsCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    bool withText = false;
    std::optional<std::string> dateWord;
    for (const auto& word : args) {
        if (word == "--text" && !withText) {
            withText = true;
        } else if (!dateWord && !word.starts_with("--")) {
            dateWord = word;
        } else {
            err << kUsageLine;
            return kUsage;
        }
    }
    std::optional<std::chrono::year_month_day> date = today();
    if (dateWord) {
        date = parseDate(*dateWord, err);
        if (!date) return kBadArgument;
    }
    const auto readings = lectionary::readingsOf(data.readings(), data.feasts(), *date);
    if (!readings) {
        err << "lexaro-cli: сегодняшняя дата вне лет с " << lectionary::kFirstYear << " по " << lectionary::kLastYear
            << "; укажите дату\n";
        return kBadArgument;
    }
    // A day whose Liturgy reads nothing says so in the Apostle's and the Gospel's place.
    if (lectionary::readsNothing(*readings)) out << "Апостол\t—\nЕвангелие\t—\n";
    for (const auto& reading : readings->readings) printReading(data, reading, withText, out);
    return 0;
}

}  // namespace lexaro::cli

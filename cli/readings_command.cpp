#include <ctime>
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "lectionary/church_calendar.h"
#include "lectionary/reading_text.h"
#include "lectionary/readings.h"
#include "text/cp1251.h"

namespace lexaro::cli {
namespace {

constexpr const char* kUsageLine = "usage: lexaro-cli readings [--text] [YYYY-MM-DD]\n";

// Today on the local calendar.
std::chrono::year_month_day today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::year_month_day(std::chrono::year(local.tm_year + 1900),
                                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                       std::chrono::day(static_cast<unsigned>(local.tm_mday)));
}

// "Апостол TAB reading", then with the text each verse as `read` prints it.
void printReading(const char* label, const lectionary::Reading& reading, bool withText, std::ostream& out) {
    out << label << '\t' << cp1251::toUtf8(reading.notation) << '\n';
    if (!withText) return;
    for (const auto& verse : lectionary::versesOf(text::Scripture::bible(), reading))
        out << cp1251::toUtf8(navigation::verseLineCopy(verse)) << '\n';
}

}  // namespace

int readingsCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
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
    const auto readings = lectionary::readingsOf(*date);
    if (!readings) {
        err << "lexaro-cli: today's date lies outside the years " << lectionary::kFirstYear << " to "
            << lectionary::kLastYear << "; give a date\n";
        return kBadArgument;
    }
    printReading("Апостол", *readings->apostle, withText, out);
    printReading("Евангелие", *readings->gospel, withText, out);
    return 0;
}

}  // namespace lexaro::cli

/*
 * Reads the table of ordinary readings into one slot for each possible key, and holds the row and
 * reading helpers that the feasts' table uses too. forEachRow cuts the text into lines and fields
 * and hands them to a callback, which checks a row and stores it whole or reports a fault. Parsing
 * carries on after a faulty row, so one pass gathers the faults of many. checkTable runs on the
 * finished table and looks for absent rows and verses.
 */
#include "lectionary/reading_table.h"

#include "text/cp1251.h"

namespace lexaro::lectionary {
namespace {

constexpr std::string_view kHeader = "key\tapostle\tgospel";
constexpr std::string_view kNothing = "\x97";  // "—" in cp1251

Reading nothingRead() { return {std::string(kNothing), {}}; }

}  // namespace

std::vector<std::string_view> tabFields(std::string_view line) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0;;) {
        const std::size_t tab = line.find('\t', start);
        // Empty fields are kept: "a" followed by a tab gives "a" and "", and an empty line gives
        // one empty field. The views point into the caller's text, which must outlive them.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos) return fields;
        start = tab + 1;
    }
}

std::string readReading(std::string_view utf8, const text::BookTable& books, Reading& reading) {
    reading.notation = cp1251::fromUtf8(utf8);
    // The text must survive the way to cp1251 and back unchanged, or the reading would be stored
    // with a character altered.
    if (cp1251::toUtf8(reading.notation) != utf8) return "a reading holds a character cp1251 lacks";
    ParsedNotation parsed = parseNotation(reading.notation, books);
    reading.pericopes = std::move(parsed.pericopes);
    return parsed.error;
}

// Each slot starts as not present, with "—" for both readings.
ReadingTable::ReadingTable() : slots_(kReadingSlots, Slot{false, nothingRead(), nothingRead()}) {}

void forEachRow(std::string_view utf8Text, std::string_view header, std::string_view headerFault,
                std::vector<std::string>& faults,
                const std::function<void(const std::string& where, const std::vector<std::string_view>& fields)>& row) {
    int lineNumber = 0;
    for (std::size_t start = 0; start < utf8Text.size();) {
        const std::size_t end = utf8Text.find('\n', start);
        // An unfinished last line is reported and not passed on, since the text may have been cut
        // off within it.
        if (end == std::string_view::npos) {
            faults.push_back("line " + std::to_string(lineNumber + 1) + ": the last line has no line break");
            break;
        }
        const std::string_view line = utf8Text.substr(start, end - start);
        start = end + 1;
        const std::string where = "line " + std::to_string(++lineNumber) + ": ";
        if (lineNumber == 1) {
            // A wrong header is reported, but the rows are still read. A carriage return stays
            // part of the line, so CRLF line ends fail this comparison.
            if (line != header) faults.push_back(where + std::string(headerFault));
            continue;
        }
        row(where, tabFields(line));
    }
    if (lineNumber == 0) faults.push_back("the table is empty");
}

ReadingTable ReadingTable::parse(std::string_view utf8Text, const text::BookTable& books,
                                 std::vector<std::string>& faults) {
    ReadingTable table;
    forEachRow(utf8Text, kHeader, "the header must read \"key TAB apostle TAB gospel\"", faults,
               [&](const std::string& where, const std::vector<std::string_view>& fields) {
                   if (fields.size() != 3) {
                       faults.push_back(where + "a row has three tab-separated fields");
                       return;
                   }
                   const auto key = ReadingKey::parse(fields[0]);
                   if (!key) {
                       faults.push_back(where + "\"" + std::string(fields[0]) + "\" is not a key of the table");
                       return;
                   }
                   // slotOf needs a key in range, which ReadingKey::parse has ensured. When a key
                   // is repeated, the row already stored stays.
                   Slot& slot = table.slots_[slotOf(*key)];
                   if (slot.present) {
                       faults.push_back(where + "the key " + key->text() + " comes twice");
                       return;
                   }
                   // Both readings are parsed apart from the table, so a fault in the Gospel
                   // cannot leave a slot with only its Apostle.
                   Slot read{true, {}, {}};
                   std::string fault = readReading(fields[1], books, read.apostle);
                   if (fault.empty()) fault = readReading(fields[2], books, read.gospel);
                   if (!fault.empty()) {
                       faults.push_back(where + fault);
                       return;
                   }
                   slot = std::move(read);
                   table.keys_.push_back(*key);
               });
    return table;
}

std::vector<std::string> checkTable(const ReadingTable& table, const VerseCounts& counts) {
    // The needed rows number 49 + 1 + 252 + 11 = 313 of the 367 slots. The 48 keys of Lent are not
    // demanded, and week 0 has only its Sunday.
    std::vector<ReadingKey> needed;
    for (int day = 0; day <= 48; ++day) needed.push_back(ReadingKey::pascha(day));
    needed.push_back(ReadingKey::week(0, 0));
    for (int week = 1; week <= 36; ++week)
        for (int weekday = 0; weekday < 7; ++weekday) needed.push_back(ReadingKey::week(week, weekday));
    for (int number = 1; number <= 11; ++number) needed.push_back(ReadingKey::matins(number));

    std::vector<std::string> faults;
    for (const auto& key : needed)
        if (!table.contains(key)) faults.push_back("the row " + key.text() + " is missing");
    // Goes through the rows present and not the needed ones, so the verses of any rows of Lent are
    // checked as well.
    for (const auto& key : table.keys()) {
        for (const Reading* reading : {&table.apostle(key), &table.gospel(key)}) {
            if (std::string missing = missingVerses(reading->pericopes, counts); !missing.empty())
                faults.push_back(key.text() + ": " + missing);
        }
    }
    return faults;
}

}  // namespace lexaro::lectionary

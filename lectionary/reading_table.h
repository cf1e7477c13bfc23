#pragma once
// The reading table: the Apostle and the Gospel of every day of the movable year, by key, as
// the build embeds it (UTF-8 text, "key TAB apostle TAB gospel", a header line first).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lectionary/notation.h"
#include "lectionary/reading_key.h"

namespace lexaro::lectionary {

// One reading: its notation and the verses it names.
struct Reading {
    std::string notation;             // cp1251, as the table writes it; "—" when nothing is read
    std::vector<Pericope> pericopes;  // empty when nothing is read
    bool none() const { return pericopes.empty(); }
};

// The fields of a table's line, split at its tabs.
std::vector<std::string_view> tabFields(std::string_view line);

// Walks the rows of a table file (UTF-8, every line ending with a line break, the first the header,
// which must be header or headerFault is reported): row(where, fields) for each later line, with
// where = "line N: " for its faults. Reports a last line without a break and an empty table.
void forEachRow(std::string_view utf8Text, std::string_view header, std::string_view headerFault,
                std::vector<std::string>& faults,
                const std::function<void(const std::string& where, const std::vector<std::string_view>& fields)>& row);

// A UTF-8 reading turned into cp1251 and read into reading; what is wrong, empty when sound.
std::string readReading(std::string_view utf8, const text::BookTable& books, Reading& reading);

class ReadingTable {
public:
    // A table without rows: every key reads nothing.
    ReadingTable();

    // The rows of a table's text. Each fault adds a message naming its line; rows with faults
    // are left out.
    static ReadingTable parse(std::string_view utf8Text, const text::BookTable& books,
                              std::vector<std::string>& faults);

    bool contains(const ReadingKey& key) const { return slots_[slotOf(key)].present; }
    // The "nothing is read" reading for a key without a row.
    const Reading& apostle(const ReadingKey& key) const { return slots_[slotOf(key)].apostle; }
    const Reading& gospel(const ReadingKey& key) const { return slots_[slotOf(key)].gospel; }
    // The keys of the rows, in the table's order.
    const std::vector<ReadingKey>& keys() const { return keys_; }

private:
    struct Slot {
        bool present = false;
        Reading apostle;
        Reading gospel;
    };
    std::vector<Slot> slots_;
    std::vector<ReadingKey> keys_;
};

// What a parsed table lacks for the computation of any day (every Pascha day, every day of the
// weeks after Pentecost, the matins Gospels; the days of Lent may have no row), and every reading
// that names a verse the text does not hold. Empty when the table is complete and sound.
std::vector<std::string> checkTable(const ReadingTable& table, const VerseCounts& counts);

}  // namespace lexaro::lectionary

#include "lectionary/embedded_lectionary.h"

namespace lexaro::lectionary::embedded {

const ReadingTable& readingTable() {
    // Checked when the program was built, so reading it finds no fault.
    static const ReadingTable table = [] {
        std::vector<std::string> faults;
        return ReadingTable::parse(lectionaryText(), text::BookTable(text::BookTable::bibleEntries(), 0), faults);
    }();
    return table;
}

const FeastTable& feastTable() {
    static const FeastTable table = [] {
        std::vector<std::string> faults;
        return FeastTable::parse(feastsText(), text::BookTable(text::BookTable::bibleEntries(), 0), faults);
    }();
    return table;
}

}  // namespace lexaro::lectionary::embedded

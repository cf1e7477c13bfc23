// Build step: reads the reading table and the feasts' table, checks that they hold a row for
// every day the computation asks for and that every reading names verses the Bible holds, then
// writes a C++ source that embeds both (through the assembler's .incbin).
//
//   lexaro-embed-lectionary OUTPUT_CPP lectionary=LECTIONARY_TSV feasts=FEASTS_TSV bible=BIBLE_TXT
//
// A faulty table fails the build with each fault.

#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "lectionary/feast_table.h"
#include "lectionary/reading_table.h"
#include "tools/bible_input.h"
#include "tools/embed_support.h"

namespace {

// The faults of one table, each under its path; true when there is none.
bool report(const std::string& path, const std::vector<std::string>& faults, const char* what) {
    for (const auto& fault : faults) std::cerr << path << ": error: " << fault << "\n";
    if (!faults.empty()) std::cerr << path << ": the " << what << " is not sound; nothing was embedded\n";
    return faults.empty();
}

std::optional<std::string> readTable(const std::string& path) {
    // A table is embedded by its path, so the generated source must be able to quote it.
    auto read = lexaro::tools::quotable(path) ? lexaro::tools::readWholeFile(path) : std::nullopt;
    if (!read) std::cerr << path << ": error: cannot read the file (set LEXARO_DATA_DIR to the data folder)\n";
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    const auto files = lexaro::tools::namedFiles(argc, argv, 2);
    if (files.size() != 3 || files[0].name != "lectionary" || files[1].name != "feasts" || files[2].name != "bible") {
        std::cerr << "usage: lexaro-embed-lectionary OUTPUT_CPP lectionary=LECTIONARY_TSV feasts=FEASTS_TSV "
                     "bible=BIBLE_TXT\n";
        return 2;
    }
    const auto table = readTable(files[0].path);
    const auto feastsTable = readTable(files[1].path);
    if (!table || !feastsTable) return 1;
    const auto bible = lexaro::tools::readCheckedBible(files[2].path);
    if (!bible) return 1;

    const lexaro::text::BookTable books(lexaro::text::BookTable::bibleEntries(), 0);
    std::vector<std::string> faults;
    const auto readings = lexaro::lectionary::ReadingTable::parse(*table, books, faults);
    for (auto& fault : lexaro::lectionary::checkTable(readings, bible->layout.verseCounts))
        faults.push_back(std::move(fault));
    std::vector<std::string> feastFaults;
    const auto feasts = lexaro::lectionary::FeastTable::parse(*feastsTable, books, feastFaults);
    for (auto& fault : lexaro::lectionary::checkFeasts(feasts, bible->layout.verseCounts))
        feastFaults.push_back(std::move(fault));
    const bool sound = report(files[0].path, faults, "reading table");
    if (!report(files[1].path, feastFaults, "feasts' table") || !sound) return 1;

    std::ostringstream out;
    out << "// Generated at build time by lexaro-embed-lectionary from the checked reading tables. Do not edit.\n"
           "#include \"lectionary/embedded_lectionary.h\"\n\n"
        << lexaro::tools::incbinSection("lexaro_lectionary_", {files[0], files[1]})
        << "namespace lexaro::lectionary::embedded {\n\n"
           "std::string_view lectionaryText() { return {lexaro_lectionary_0, "
        << table->size()
        << "}; }\n\n"
           "std::string_view feastsText() { return {lexaro_lectionary_1, "
        << feastsTable->size()
        << "}; }\n\n"
           "}  // namespace lexaro::lectionary::embedded\n";
    if (!lexaro::tools::writeSource(argv[1], out.str())) {
        std::cerr << argv[1] << ": error: cannot write the generated source\n";
        return 1;
    }
    return 0;
}

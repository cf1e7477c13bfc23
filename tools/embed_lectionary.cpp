// Build step: reads the reading table, checks that it holds a row for every day the
// computation asks for and that every reading names verses the Bible holds, then writes a C++
// source that embeds the table (through the assembler's .incbin).
//
//   lexaro-embed-lectionary OUTPUT_CPP lectionary=LECTIONARY_TSV bible=BIBLE_TXT
//
// A faulty table fails the build with each fault.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "lectionary/reading_table.h"
#include "tools/bible_input.h"
#include "tools/embed_support.h"

int main(int argc, char** argv) {
    const auto files = lexaro::tools::namedFiles(argc, argv, 2);
    if (files.size() != 2 || files[0].name != "lectionary" || files[1].name != "bible") {
        std::cerr << "usage: lexaro-embed-lectionary OUTPUT_CPP lectionary=LECTIONARY_TSV bible=BIBLE_TXT\n";
        return 2;
    }
    // The table is embedded by its path, so the generated source must be able to quote it.
    const auto read =
        lexaro::tools::quotable(files[0].path) ? lexaro::tools::readWholeFile(files[0].path) : std::nullopt;
    if (!read) {
        std::cerr << files[0].path << ": error: cannot read the file (set LEXARO_DATA_DIR to the data folder)\n";
        return 1;
    }
    const std::string& table = *read;
    const auto bible = lexaro::tools::readCheckedBible(files[1].path);
    if (!bible) return 1;

    std::vector<std::string> faults;
    const lexaro::text::BookTable books(lexaro::text::BookTable::bibleEntries(), 0);
    const auto readings = lexaro::lectionary::ReadingTable::parse(table, books, faults);
    for (auto& fault : lexaro::lectionary::checkTable(readings, bible->layout.verseCounts))
        faults.push_back(std::move(fault));
    if (!faults.empty()) {
        for (const auto& fault : faults) std::cerr << files[0].path << ": error: " << fault << "\n";
        std::cerr << files[0].path << ": the reading table is not sound; nothing was embedded\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated at build time by lexaro-embed-lectionary from the checked reading table. Do not edit.\n"
           "#include \"lectionary/embedded_lectionary.h\"\n\n"
        << lexaro::tools::incbinSection("lexaro_lectionary_", {files[0]})
        << "namespace lexaro::lectionary::embedded {\n\n"
           "std::string_view lectionaryText() { return {lexaro_lectionary_0, "
        << table.size()
        << "}; }\n\n"
           "}  // namespace lexaro::lectionary::embedded\n";
    if (!lexaro::tools::writeSource(argv[1], out.str())) {
        std::cerr << argv[1] << ": error: cannot write the generated source\n";
        return 1;
    }
    return 0;
}

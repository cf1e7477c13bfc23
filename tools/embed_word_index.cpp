// Build step: checks the word forms table, builds the Bible's verse-level word index from it and
// writes a C++ source that embeds the index (its arrays in OUTPUT_CPP.bin, taken in through the
// assembler's .incbin, each under a label of its element type).
//
//   lexaro-embed-word-index OUTPUT_CPP bible=BIBLE_TXT wordforms=WORDFORMS_TSV
//
// A table that breaks its grammar, or a verse word it lacks, fails the build with the line of each fault.

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "search/word_index_builder.h"
#include "tools/bible_input.h"
#include "tools/embed_support.h"

int main(int argc, char** argv) {
    const auto files = lexaro::tools::namedFiles(argc, argv, 2);
    if (files.size() != 2 || files[0].name != "bible" || files[1].name != "wordforms") {
        std::cerr << "usage: lexaro-embed-word-index OUTPUT_CPP bible=BIBLE_TXT wordforms=WORDFORMS_TSV\n";
        return 2;
    }
    const std::string output = argv[1];
    const auto blobPath = lexaro::tools::blobPathBeside(output);
    if (!blobPath) return 1;
    const auto bible = lexaro::tools::readCheckedBible(files[0].path);
    if (!bible) return 1;
    const auto readTable = lexaro::tools::readWholeFile(files[1].path);
    if (!readTable) {
        std::cerr << files[1].path << ": error: cannot read the word forms table\n";
        return 1;
    }
    const auto reading = lexaro::search::readWordForms(*readTable);
    if (!reading.ok()) {
        lexaro::tools::reportFaults(files[1].path, reading.errors);
        std::cerr << files[1].path << ": the table breaks its grammar; nothing was embedded\n";
        return 1;
    }
    const auto build = lexaro::search::buildWordIndex(bible->text, bible->layout, reading.entries);
    if (!build.ok()) {
        lexaro::tools::reportFaults(files[0].path, build.errors);
        std::cerr << files[1].path << ": the table does not fit the Bible text; nothing was embedded\n";
        return 1;
    }

    lexaro::tools::TypedArrays arrays("lexaro_words_", *blobPath);
    lexaro::search::forEachArray(
        [&arrays](const char* name, const auto& array) { arrays.add(name, std::string("index.") + name, array); },
        build.tables);
    const lexaro::tools::ViewSource view{
        "lexaro-embed-word-index",  "the word forms table", "search/embedded_word_index.h",
        "lexaro::search::embedded", "WordIndexView",        "wordIndex"};
    return lexaro::tools::writeView(output, view, arrays) ? 0 : 1;
}

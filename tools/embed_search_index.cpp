// Build step: builds the Bible-text search's index of the checked Bible (where each pair of
// adjacent bytes of the upper-cased text stands, and the reference line of a hit on each line)
// and writes a C++ source that embeds it (the arrays in OUTPUT_CPP.bin, taken in through the
// assembler's .incbin, each under a label of its element type).
//
//   lexaro-embed-search-index OUTPUT_CPP bible=BIBLE_TXT

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "search/search_index.h"
#include "text/book_table.h"
#include "text/scripture.h"
#include "tools/bible_input.h"
#include "tools/embed_support.h"

int main(int argc, char** argv) {
    const auto files = lexaro::tools::namedFiles(argc, argv, 2);
    if (files.size() != 1 || files[0].name != "bible") {
        std::cerr << "usage: lexaro-embed-search-index OUTPUT_CPP bible=BIBLE_TXT\n";
        return 2;
    }
    const std::string output = argv[1];
    const auto blobPath = lexaro::tools::blobPathBeside(output);
    if (!blobPath) return 1;
    auto checked = lexaro::tools::readCheckedBible(files[0].path);
    if (!checked) return 1;
    const lexaro::text::Scripture bible(checked->text, std::move(checked->layout),
                                        lexaro::text::BookTable::bibleEntries());
    const auto index = lexaro::search::buildSearchIndex(bible);

    lexaro::tools::TypedArrays arrays("lexaro_search_", *blobPath);
    lexaro::search::forEachSearchArray(
        [&arrays](const char* name, const auto& array) { arrays.add(name, std::string("index.") + name, array); },
        index);
    const lexaro::tools::ViewSource view{
        "lexaro-embed-search-index", "the Bible text",  "search/embedded_search_index.h",
        "lexaro::search::embedded",  "SearchIndexView", "searchIndex"};
    return lexaro::tools::writeView(output, view, arrays) ? 0 : 1;
}

#pragma once
// Builds the verse-level word index of a checked scripture text from the word forms table: the
// build step does it once for the Bible, whose program then reads the result in place.

#include <string_view>
#include <vector>

#include "search/word_forms_table.h"
#include "search/word_index_tables.h"
#include "text/grammar.h"
#include "text/scripture_layout.h"

namespace lexaro::search {

struct WordIndexBuild {
    WordIndexTables tables;
    std::vector<text::GrammarError> errors;  // a verse word the table lacks, or a count past 16 bits
    bool ok() const { return errors.empty(); }
};

// The text of a verse line: after the tab that ends its number, up to the line break.
std::string_view verseTextOfLine(std::string_view text, const text::ScriptureLayout& layout, int line);

WordIndexBuild buildWordIndex(std::string_view text, const text::ScriptureLayout& layout,
                              const std::vector<WordFormEntry>& entries);

}  // namespace lexaro::search

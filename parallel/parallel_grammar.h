#pragma once
// The record grammar of the parallel-passage table, checked against the verses of the Bible.
//
//   line 1:  Параллельные места Библии (только для канонических книг)
//   then:    !B-C:V"B-C:V;B-C:V;..."      one record a line, CR LF after every line

#include <string_view>
#include <vector>

#include "text/grammar.h"
#include "text/scripture_layout.h"

namespace lexaro::parallel {

// What a reference or key may name: a verse of the Bible in a book not marked "*".
struct VerseCatalogue {
    std::vector<bool> canonical;                          // [book - 1]
    std::vector<std::vector<std::uint16_t>> verseCounts;  // [book - 1][chapter - 1]

    bool exists(int book, int chapter, int verse) const;
    static VerseCatalogue bible(const text::ScriptureLayout& bibleLayout);
};

// The first few faults, with line numbers and offsets; empty when the table is sound.
std::vector<text::GrammarError> checkParallelTable(std::string_view table, const VerseCatalogue& verses);

}  // namespace lexaro::parallel

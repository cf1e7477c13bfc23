#pragma once
// The word forms table the build embeds for the word search: every form of the text with the
// lemmas it belongs to and the lemmas a reader typing it means. UTF-8, one line per form:
//
//   form TAB lemmas TAB likely-lemmas        each list joined by "|"; "мир\tмир|миро\tмир"
//
// Forms are lower case as the text writes them ("её"); lemmas are lower case with "е" for "ё";
// the likely lemmas are some of the lemmas; both lists are empty for a form that stands alone.

#include <string>
#include <string_view>
#include <vector>

#include "text/grammar.h"

namespace lexaro::search {

struct WordFormEntry {
    std::string form;  // cp1251, as the table writes it
    std::vector<std::string> lemmas;
    std::vector<std::string> likelyLemmas;
};

struct WordFormsReading {
    std::vector<WordFormEntry> entries;
    std::vector<text::GrammarError> errors;  // the first few faults, by line and offset
    bool ok() const { return errors.empty(); }
};

WordFormsReading readWordForms(std::string_view utf8Table);

}  // namespace lexaro::search

#pragma once
// Checks a scripture text against its grammar and derives its layout.

#include <string>
#include <string_view>
#include <vector>

#include "text/scripture_layout.h"

namespace lexaro::text {

// What the checker expects of the books; the Bible's own rules come from the book table.
struct GrammarRules {
    std::vector<int> chapterCounts;  // per book, in text order
    int psalmsBook = 0;   // numbers its chapters "Пс.N"; its last psalm may stand under an inner heading instead
    int prefaceBook = 0;  // may have the preface line and its verses before its first chapter

    static GrammarRules bible();
};

struct GrammarError {
    std::string message;
    int line = 0;       // 1-based
    Offset offset = 0;  // of the line's (or the offending byte's) start
};

struct GrammarResult {
    ScriptureLayout layout;
    std::vector<GrammarError> errors;  // the first few violations, in text order
    bool ok() const { return errors.empty(); }
};

GrammarResult checkScripture(std::string_view text, const GrammarRules& rules);

// "line 12 (offset 345): message"
std::string describe(const GrammarError& error);

}  // namespace lexaro::text

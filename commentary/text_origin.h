#pragma once
// Where a module text comes from, as its own «Источник» section says, and the tradition of the
// edition when it is a known one: the study notes are Protestant editions, which a reader must
// not take for the Fathers' commentary.

#include <string>
#include <string_view>

namespace lexaro::commentary {

struct TextOrigin {
    std::string source;     // UTF-8, one sentence; empty when the text has no such section
    std::string tradition;  // UTF-8; empty when the edition is none the table knows
};

// The first sentence of the text's "<h2>Источник</h2>" section (or of the paragraph opened by
// "<b>Источники.</b>"), without its tags and without the groups in brackets that name files.
TextOrigin textOrigin(std::string_view html);

// The line shown under a text's caption and in its tooltip: "Источник: … — протестантское
// издание …"; empty when the origin is unknown.
std::string originLine(const TextOrigin& origin);

}  // namespace lexaro::commentary

#pragma once
// A verse found by its book, chapter and number, as the reader shows and copies it: placed and
// named in the scripture the way copying the verse at a caret names it, its words read from the
// text.

#include <optional>
#include <string>

#include "text/bible_text.h"
#include "text/scripture.h"

namespace lexaro::navigation {

struct VerseLine {
    int chapter = 0;
    int verse = 0;
    text::Offset caret = 0;  // the verse's first letter: where the reader opens it
    std::string reference;   // "Ин.3:16" (cp1251)
    std::string body;        // the verse's text (cp1251)
};

// text: the scripture's own text (its SynodalText), whose numbering is the scripture's. Nothing
// when either has no such verse.
std::optional<VerseLine> verseLine(const text::Scripture& scripture, const text::BibleText& text, int book, int chapter,
                                   int verse);

// "[Ин.3:16] text": what copying the verse puts on the clipboard.
std::string verseLineCopy(const VerseLine& line);

}  // namespace lexaro::navigation

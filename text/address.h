#pragma once
// The address of a verse in the reader's own versification: the book of the book table, its chapter
// and the verse. Everything keyed by the verse (parallel texts, the reader's notes, a citation)
// speaks in addresses; only Scripture turns them into text offsets and back.

#include <compare>

#include "text/scripture_layout.h"

namespace lexaro::text {

struct VerseAddress {
    int book = 0;     // the book table's number, 1 to 77
    int chapter = 0;  // from 1; 0 for the verses of Sirach's preface, which stand before chapter 1
    int verse = 0;    // from 1
    auto operator<=>(const VerseAddress&) const = default;
};

// Where a verse lies in the text: the offsets a jump to it moves through.
struct VerseOffsets {
    int line = 0;        // the verse's line
    Offset chapter = 0;  // the "." of the chapter's marker, the start of the inner heading that opens
                         // the last psalm, or the start of Sirach's "Предисловие:" line
    Offset verse = 0;    // the TAB that opens the verse line
    Offset caret = 0;    // the verse's first letter, after its number and tab
};

}  // namespace lexaro::text

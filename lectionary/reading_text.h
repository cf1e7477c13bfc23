#pragma once
// The verses a reading names, each as the reader shows and copies it: placed in the scripture,
// their words read from its own text (its SynodalText).

#include <vector>

#include "lectionary/reading_table.h"
#include "navigation/verse_line.h"
#include "text/bible_text.h"
#include "text/scripture.h"

namespace lexaro::lectionary {

// The verses of a range in order, across its chapters.
std::vector<navigation::VerseLine> versesOf(const text::Scripture& scripture, const text::BibleText& text,
                                            const VerseRange& range);

// The verses of every range of every pericope of a reading, in order; none for "—".
std::vector<navigation::VerseLine> versesOf(const text::Scripture& scripture, const text::BibleText& text,
                                            const Reading& reading);

}  // namespace lexaro::lectionary

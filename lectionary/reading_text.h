#pragma once
// The verses a reading names, from the text, each as the reader shows and copies it.

#include <vector>

#include "lectionary/reading_table.h"
#include "navigation/verse_line.h"
#include "text/scripture.h"

namespace lexaro::lectionary {

// The verses of a range in order, across its chapters.
std::vector<navigation::VerseLine> versesOf(const text::Scripture& scripture, const VerseRange& range);

// The verses of every range of every pericope of a reading, in order; none for "—".
std::vector<navigation::VerseLine> versesOf(const text::Scripture& scripture, const Reading& reading);

}  // namespace lexaro::lectionary

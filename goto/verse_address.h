#pragma once
// Verse addressing: verse v of chapter c of a book is found from the book's start, first the
// chapter's opening line and then, searching forward from it, TAB + v (the verse line).

#include <optional>
#include <string>
#include <string_view>

#include "text/scripture.h"

namespace lexaro::go {

std::string chapterText(int chapter);  // "." + chapter
std::string verseText(int verse);      // TAB + verse

struct VerseHits {
    text::Offset chapter = 0;  // the "." of the chapter's marker, or the start of the inner heading of the Psalms
    text::Offset verse = 0;    // the TAB that opens the verse line
};

// chapterText names the chapter as "." + its number: the first line at or after startOffset that
// opens a chapter of that number, which for the last psalm is the inner heading of the Psalms,
// since no "Пс.151" stands in the text. Both hits, or nothing when either is not found (then
// nothing may move).
std::optional<VerseHits> findChapterVerse(const text::Scripture& scripture, std::string_view chapterText,
                                          std::string_view verseText, text::Offset startOffset);

}  // namespace lexaro::go

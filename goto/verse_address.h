#pragma once
// Verse addressing: verse v of chapter c of a book is found by two forward searches from the
// book's start, for "." + c (the chapter's marker) and then for TAB + v (the verse line).

#include <optional>
#include <string>
#include <string_view>

#include "text/scripture_layout.h"

namespace lexaro::go {

std::string chapterText(int chapter);  // "." + chapter
std::string verseText(int verse);      // TAB + verse

struct VerseHits {
    text::Offset chapter = 0;  // the "." of the chapter's marker line
    text::Offset verse = 0;    // the TAB that opens the verse line
};

// Both hits, or nothing when either search fails (then nothing may move).
std::optional<VerseHits> findChapterVerse(std::string_view text, std::string_view chapterText,
                                          std::string_view verseText, text::Offset startOffset);

}  // namespace lexaro::go

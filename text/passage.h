#pragma once
// A passage as written in a terminal: "Ин. 3:16", "Ин.3:16-18", "Ин.3:36-4:2", "1 Ин. 4:8",
// "Пс. 22" — a book's abbreviation, then chapter[:verse[-[chapter:]verse]], with blanks around
// it and between.

#include <optional>
#include <string>
#include <string_view>

namespace lexaro::text {

// The parts as written: the numbers are runs of digits, their value left to the caller.
struct WrittenPassage {
    std::string book;  // the shortest start that leaves a chapter[:verse[-verse]] ending
    std::string chapter;
    std::string firstVerse;   // empty: the whole chapter
    std::string lastVerse;    // empty: the first verse alone
    std::string lastChapter;  // empty: the last verse is in the same chapter
    bool operator==(const WrittenPassage&) const = default;
};

// Nothing when the text has no such ending, or nothing (or a line break) before it.
std::optional<WrittenPassage> splitPassage(std::string_view written);

}  // namespace lexaro::text

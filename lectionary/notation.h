#pragma once
// The liturgical notation of a reading, as the reading table and the supplement write it, read
// into Synodal verse ranges:
//
//   "Иак., 52 зач., II, 1–13."                 book, pericope (зачало), roman chapter, verses
//   "Мк., 68 зач., XV, 22, 25, 33–41."         several verses or runs of one chapter
//   "2 Кор., 182 зач., VI, 16 – VII, 1."       a run across chapters (spaced dash)
//   "Ин., 27 зач., VII, 37–52; VIII, 12."      the reading goes on in another chapter
//   "Мф., 107 зач., XXVI, 1–20. Ин., 44 ..."  a composite reading: pericopes one after another
//   "Быт., XXVIII, 10–17."                    a paremia: no pericope number
//   "—"                                       nothing is read
//
// Texts are cp1251, dashes included (0x96 "–", 0x97 "—").

#include <string>
#include <string_view>
#include <vector>

#include "text/book_table.h"
#include "text/verse_range.h"

namespace lexaro::lectionary {

using text::VerseRange;

// One pericope of a reading: "Мф., 108 зач. (от полу), XXVI, 21–39."
struct Pericope {
    std::string notation;     // the pericope as written, its final "." included
    int book = 0;             // in the order of the book table
    int number = 0;           // the pericope's number (зачало); 0 for a paremia, which has none
    bool fromMiddle = false;  // "(от полу)": read from the middle of the pericope
    std::vector<VerseRange> ranges;
};

struct ParsedNotation {
    std::vector<Pericope> pericopes;  // empty for "—"
    std::string error;                // what is wrong, empty when the notation is sound
    bool ok() const { return error.empty(); }
};

// Books are found by their abbreviations in books ("Деян.", "1 Кор.").
ParsedNotation parseNotation(std::string_view notation, const text::BookTable& books);

// The chapter and verse counts of a text, [book - 1][chapter - 1], as its layout gives them.
using VerseCounts = std::vector<std::vector<std::uint16_t>>;

// What a range names that the text does not hold (a chapter, a verse, a run that ends before it
// starts); empty when every verse exists.
std::string missingVerses(const std::vector<Pericope>& pericopes, const VerseCounts& counts);

// The program's way of writing a range, as copying a verse names it: "Ин.7:37-52", "Деян.6:8-7:5",
// "Мк.15:22" (cp1251).
std::string rangeReference(const VerseRange& range, const text::BookTable& books);

}  // namespace lexaro::lectionary

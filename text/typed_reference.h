#pragma once
// A reference as people type it — "Ин. 3:16", "ин3:16", "Ин 3 16", "Иоанн 3:16", "От Иоанна 3:16",
// "1Кор13", "1-е Кор 13:4-7", "Ин.3:36–4:2", "Быт", "Иуды 3" (a book of one chapter: its verse),
// a list such as "Мф 5:3,5" or "Мф 5:3-12; 6:9", or "BY 3:16" typed with the Latin keyboard
// layout by mistake — read into its book and the numbers as written. One reader for the
// reference box and lexaro-cli read; it reads once from left to right and refuses long input
// before looking at it.

#include <string>
#include <string_view>
#include <vector>

#include "text/book_table.h"

namespace lexaro::text {

// Far longer than any real reference ("Евангелие от Иоанна 3:36-4:2", 28 characters), counted in
// characters as the reader sees them; a UTF-8 character takes at most 4 bytes.
inline constexpr std::size_t kLongestTypedReference = 200;
inline constexpr std::size_t kLongestTypedReferenceBytes = 4 * kLongestTypedReference;

enum class ReferenceProblem {
    None,
    Empty,
    TooLong,        // over kLongestTypedReference characters
    NotText,        // not well-formed UTF-8: nothing of it is read or shown
    NotAReference,  // no book name, or numbers in no form of chapter[:verse[-[chapter:]verse]] and lists of them
    UnknownBook,    // no book goes by that name
    AmbiguousBook,  // the name starts the names of several books ("Е"), or names several ("Солунянам")
};

// One range of a reference: runs of digits as typed, their values left to the caller (they may be
// of any length).
struct TypedRange {
    std::string chapter;
    std::string firstVerse;   // empty: the whole chapter
    std::string lastVerse;    // empty: the first verse alone
    std::string lastChapter;  // empty: the last verse is in the first verse's chapter
};

struct TypedReference {
    ReferenceProblem problem = ReferenceProblem::None;
    int book = 0;             // from 1; 0 with a problem
    std::string bookAsTyped;  // UTF-8, for messages
    // In the order typed; empty: the book alone. After ',' a number is a verse of the chapter
    // before when that range named verses ("Мф 5:3,5"), after ';' a chapter ("Мф 5:3-12; 6:9").
    // In a book of one chapter a number alone is a verse: "Иуд 3" reads as chapter "1", verse "3".
    std::vector<TypedRange> ranges;
    std::vector<int> candidates;  // AmbiguousBook: the books the name may stand for
    bool ok() const { return problem == ReferenceProblem::None; }
};

TypedReference readTypedReference(const BookTable& books, std::string_view utf8);

// The names a book is known by, lower case, in cp1251, without blanks and dots ("1кор",
// "1коринфянам", "первоепосланиеккоринфянам", and those of BookEntry::otherNames): what a typed
// name is matched against.
std::vector<std::string> bookNameKeys(const BookEntry& book);

}  // namespace lexaro::text

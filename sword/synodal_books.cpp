/*
 * Keeps the reader's 77 books as SWORD's OSIS ids in one table and looks it up both ways, the book
 * number being the position plus one.
 */
#include "sword/synodal_books.h"

#include <array>

#include "text/book_table.h"

namespace lexaro::bibles {
namespace {

// The order of the entries is the mapping itself: moving one would name a wrong book without any
// compile error.
constexpr std::array<std::string_view, text::kBibleBookCount> kOsisBooks = {
    "Gen",  "Exod", "Lev",  "Num",  "Deut",   "Josh",   "Judg",  "Ruth",  "1Sam",  "2Sam",  "1Kgs", "2Kgs", "1Chr",
    "2Chr", "Ezra", "Neh",  "1Esd", "Tob",    "Jdt",    "Esth",  "Job",   "Ps",    "Prov",  "Eccl", "Song", "Wis",
    "Sir",  "Isa",  "Jer",  "Lam",  "EpJer",  "Bar",    "Ezek",  "Dan",   "Hos",   "Joel",  "Amos", "Obad", "Jonah",
    "Mic",  "Nah",  "Hab",  "Zeph", "Hag",    "Zech",   "Mal",   "1Macc", "2Macc", "3Macc", "2Esd", "Matt", "Mark",
    "Luke", "John", "Acts", "Jas",  "1Pet",   "2Pet",   "1John", "2John", "3John", "Jude",  "Rom",  "1Cor", "2Cor",
    "Gal",  "Eph",  "Phil", "Col",  "1Thess", "2Thess", "1Tim",  "2Tim",  "Titus", "Phlm",  "Heb",  "Rev",
};

}  // namespace

std::string_view osisBook(int book) {
    return book >= 1 && book <= text::kBibleBookCount ? kOsisBooks[static_cast<std::size_t>(book - 1)]
                                                      : std::string_view();
}

// Ids are compared exactly, case included: "Gen" gives 1 and "Rev" 77.
int readerBook(std::string_view osis) {
    for (std::size_t i = 0; i < kOsisBooks.size(); ++i)
        if (kOsisBooks[i] == osis) return static_cast<int>(i) + 1;
    // 0 is no book number, and osisBook gives an empty id for it.
    return 0;
}

}  // namespace lexaro::bibles

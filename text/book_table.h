#pragma once
// The table of the 77 books: title, abbreviation, start offset, chapter count.

#include <string>
#include <string_view>
#include <vector>

#include "text/scripture_layout.h"

namespace lexaro::text {

inline constexpr int kBibleBookCount = 77;
inline constexpr int kPsalmsBook = 22;
inline constexpr int kSirachBook = 27;

struct BookEntry {
    std::string title;         // cp1251; the tree label and the window caption
    std::string abbreviation;  // cp1251; status bar and references
    int chapters = 0;
    Offset start = 0;
    // cp1251; what else readers call the book ("Мт", "Екклесиаст", "Деяния апостолов"), for the
    // typed references; the title and the abbreviation are not repeated here.
    std::vector<std::string> otherNames;
};

// A reference from a book's abbreviation and the numbers after it: "Ин." runs on into "3:16"
// ("Ин.3:16"), an abbreviation without a full stop is set off by a blank ("Иов 1:1").
std::string bookReference(std::string_view abbreviation, std::string_view numbers);

class BookTable {
public:
    // The Bible's 77 books with their titles, abbreviations and chapter counts; starts left 0.
    static std::vector<BookEntry> bibleEntries();

    BookTable() = default;
    // endEntry: the start of a would-be book after the last one.
    BookTable(std::vector<BookEntry> entries, Offset endEntry);

    int count() const { return static_cast<int>(entries_.size()); }
    // Books are numbered from 1.
    const BookEntry& book(int number) const { return entries_[number - 1]; }
    Offset start(int number) const { return number > count() ? endEntry_ : book(number).start; }
    Offset endEntry() const { return endEntry_; }

    // Each returns 0 when no book matches. Titles and abbreviations match whole and case-sensitively.
    int bookOfOffset(Offset offset) const;
    int bookOfTitle(std::string_view title) const;
    int bookOfAbbreviation(std::string_view abbreviation) const;

private:
    std::vector<BookEntry> entries_;
    Offset endEntry_ = 0;
};

}  // namespace lexaro::text

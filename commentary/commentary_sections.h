#pragma once
// A commentary's sections: each <h3> heading names a verse or a range of its book ("Ин. 1:1",
// "Ин. 1:1–18", "Ин. 1:19–12:50") and its notes run to the next heading. The verse being read
// is found among them the same way by the viewer, the following panel and lexaro-cli.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/book_table.h"
#include "text/verse_range.h"

namespace lexaro::commentary {

struct Section {
    std::size_t begin = 0;   // the "<h3>" that heads it, in bytes of the text
    std::size_t end = 0;     // the next <h3> or <h2>, or the text's end
    std::string heading;     // UTF-8, without tags
    text::VerseRange range;  // book 0: the heading names no verse (never so in the shipped texts)
};

// Every <h3> of the text (UTF-8 HTML) in its order, each read with the program's reference reader.
std::vector<Section> sectionsOf(const text::BookTable& books, std::string_view html);

// The section at a verse of a book: the last, in the text's order, whose range holds it; where
// none does, the last that starts before it. -1 when the verse comes before every section of
// the book, or the text has none.
int sectionAt(std::span<const Section> sections, int book, int chapter, int verse);

}  // namespace lexaro::commentary

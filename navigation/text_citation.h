#pragma once
// The verses of another Bible text as the reader's windows name them: the text's own numbers
// beside each verse ("51:3" beside the reader's 50:3) and a citation whose reference carries the
// text's numbers and name ("[Ин.3:16, CSlElizabeth] …"). UTF-8 throughout, as the texts are.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/citation.h"
#include "text/bible_text.h"

namespace lexaro::navigation {

// The text's numbers of one of the reader's verses: "3" where it numbers the verse as the reader
// does or differs in the verse only ("4"), "51:3" where its chapter differs, "3–4" or "51:1–2"
// where it covers several; empty where the text lacks the verse. In a book of the text's own that
// the reader's has not (otherBook, as BibleText::otherBook names it), with that book: "PrAzar 1:5".
std::string ownNumbers(const text::TextVerse& verse, std::string_view otherBook = {});

// The text's own reference of a verse, "Пс.51:3", from the reader's abbreviation of the book
// (cp1251, as the book table keeps it), or "PrAzar 1:5" in a book of the text's own; empty where
// the text lacks the verse.
std::string ownReference(std::string_view abbreviation, const text::TextVerse& verse, std::string_view otherBook = {});

// The verses of a text as one citation in the reader's chosen form, the text's name after its
// numbers: "[Ин.3:16-17, CSlElizabeth]" before, "(Ин. 3:16–17, CSlElizabeth)" after; otherBook,
// when given, names the book instead of the abbreviation. The verses the text lacks are left out;
// nothing when it has none of them.
std::optional<CitationPieces> textCitationPieces(std::string_view abbreviation,
                                                 const std::vector<text::TextVerse>& verses, std::string_view textName,
                                                 const CitationFormat& format, std::string_view otherBook = {});

}  // namespace lexaro::navigation

#pragma once
// The reader's books in SWORD's Synodal versification: the same 77 books in the same order, but
// for the Prayer of Manasseh, which SWORD keeps as a book of its own and this edition does not have.

#include <string_view>

namespace lexaro::bibles {

// The OSIS id of one of the reader's books (1 to 77): "Gen", "1Esd" for "2 Ездры", "2Esd" for
// "3 Ездры"; empty outside the table.
std::string_view osisBook(int book);
// The reader's book of an OSIS id; 0 for a book the reader does not have ("PrMan", "PrAzar").
int readerBook(std::string_view osis);

}  // namespace lexaro::bibles

#pragma once
// What the go-to dialog offers: the books by their go-to names, each book's chapters, and
// each chapter's verses as the text has them.

#include <string>
#include <vector>

#include "text/scripture.h"

namespace lexaro::go {

class GotoTables {
public:
    explicit GotoTables(const text::Scripture& scripture);

    // The dialog's own 77 book names (cp1251), in book order; they differ from the titles.
    const std::vector<std::string>& names() const { return names_; }
    int bookCount() const { return static_cast<int>(names_.size()); }
    // ChapterCountTable: chapters of a book (1-based).
    int chapters(int book) const;
    // VerseCountTable: verses of a chapter, counted in the text, so every offered verse exists.
    int verses(int book, int chapter) const;
    // Where a book's search starts: its heading line.
    text::Offset bookStart(int book) const { return scripture_.books().start(book); }

private:
    const text::Scripture& scripture_;
    std::vector<std::string> names_;
};

}  // namespace lexaro::go

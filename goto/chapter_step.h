#pragma once
// Previous and next chapter, from the current book and chapter texts, across book ends.

#include <optional>

#include "text/book_table.h"
#include "text/reference.h"

namespace lexaro::go {

struct ChapterTarget {
    int book = 0;
    int chapter = 0;
};

// Nothing at the two ends of the Bible, or when the current book is no book's abbreviation.
// From a book's preface the next chapter is the book's first.
std::optional<ChapterTarget> nextChapter(const text::Reference& current, const text::BookTable& books);
std::optional<ChapterTarget> previousChapter(const text::Reference& current, const text::BookTable& books);

}  // namespace lexaro::go

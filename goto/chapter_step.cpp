/*
 * Steps one chapter forward or back from a reference held as text. Both functions look up the
 * book's number by its abbreviation, read the chapter number from its text and roll over into the
 * neighbouring book when the step crosses a book's end.
 */
#include "goto/chapter_step.h"

#include <charconv>

#include "text/cp1251.h"

namespace lexaro::go {
namespace {

constexpr auto kFirstBookAbbreviation = cp1251::literal("Быт.");

// The current chapter: the chapter text without its blanks; 1 while it is empty.
int currentChapter(const std::string& chapter) {
    const auto first = chapter.find_first_not_of(' ');
    if (first == std::string::npos) return 1;
    const auto last = chapter.find_last_not_of(' ');
    int number = 1;
    // Parsing stops at the first non-digit, and a failure leaves number alone: " 12 " gives 12,
    // "x" keeps the 1.
    std::from_chars(chapter.data() + first, chapter.data() + last + 1, number);
    return number;
}

}  // namespace

std::optional<ChapterTarget> nextChapter(const text::Reference& current, const text::BookTable& books) {
    const int book = books.bookOfAbbreviation(current.book);
    if (book == 0) return std::nullopt;
    if (current.inPreface) return ChapterTarget{book, 1};  // chapter 1 is still ahead
    const int chapter = currentChapter(current.chapter);
    const int lastChapter = books.book(book).chapters;
    if (book == books.count() && chapter == lastChapter) return std::nullopt;
    // Chapter 50 of a 50-chapter book 1 gives {2, 1}. The test above comes first so that book + 1
    // stays inside the table.
    if (chapter == lastChapter) return ChapterTarget{book + 1, 1};
    return ChapterTarget{book, chapter + 1};
}

std::optional<ChapterTarget> previousChapter(const text::Reference& current, const text::BookTable& books) {
    const int book = books.bookOfAbbreviation(current.book);
    if (book == 0) return std::nullopt;
    const int chapter = currentChapter(current.chapter);
    if (chapter == 1 && current.book == kFirstBookAbbreviation.view()) return std::nullopt;
    // The first book has already returned, so there is a book before this one.
    if (chapter == 1) return ChapterTarget{book - 1, books.book(book - 1).chapters};
    return ChapterTarget{book, chapter - 1};
}

}  // namespace lexaro::go

#pragma once
// A scripture text with its line index and book table: everything positions are computed from.

#include <optional>
#include <string_view>
#include <vector>

#include "text/address.h"
#include "text/book_table.h"
#include "text/scripture_layout.h"

namespace lexaro::text {

class Scripture {
public:
    // text must outlive the Scripture; layout must be the checker's result for it.
    Scripture(std::string_view text, ScriptureLayout layout, std::vector<BookEntry> books);

    // The Bible carried inside the program.
    static const Scripture& bible();

    std::string_view text() const { return text_; }
    Offset size() const { return layout_.textSize; }
    const BookTable& books() const { return books_; }
    const ScriptureLayout& layout() const { return layout_; }

    int lineCount() const { return static_cast<int>(layout_.lines.size()); }
    const LineRecord& line(int index) const { return layout_.lines[index]; }
    // The line holding offset; offsets past the text count as its last line.
    int lineOf(Offset offset) const;
    // Offset of the line's CR: its text runs from line(index).start up to here.
    Offset lineEnd(int index) const;
    std::string_view lineText(int index) const;

    // The nearest line at or above a line that opens a chapter (opensChapter), -1 when there is none.
    int chapterLineAtOrAbove(int index) const { return chapterAbove_[index]; }
    // The nearest heading, marker or verse line at or above a line, -1 when there is none.
    int anchorLineAtOrAbove(int index) const { return anchorAbove_[index]; }

    // 0 when the book or chapter does not exist.
    int verseCount(int book, int chapter) const;

    // Verse addresses and text offsets meet here alone, both ways, from the line records.
    // The verse's line and offsets; nothing when the text has no such verse.
    std::optional<VerseOffsets> offsetsOf(const VerseAddress& address) const;
    // The address of a verse line; nothing for a heading, marker, preface or empty line.
    std::optional<VerseAddress> addressOfLine(int line) const;
    // The address of the verse line holding offset; nothing off a verse line.
    std::optional<VerseAddress> addressAt(Offset offset) const { return addressOfLine(lineOf(offset)); }
    // The line that opens a chapter (chapter 0: Sirach's preface line); -1 when there is none.
    int chapterLine(int book, int chapter) const;

private:
    std::string_view text_;
    ScriptureLayout layout_;
    BookTable books_;
    std::vector<int> chapterAbove_;
    std::vector<int> anchorAbove_;
    // [book - 1][chapter]: the line opening each chapter, index 0 for a preface (-1: none).
    std::vector<std::vector<int>> chapterLines_;
    std::vector<int> lineBooks_;  // the book of every line, 0 before the first
};

}  // namespace lexaro::text

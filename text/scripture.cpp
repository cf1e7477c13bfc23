/*
 * Joins a text to its layout and answers position questions: offset to line, line to text, nearest
 * opener or anchor above. The constructor fills in the books' starts and both upward tables, and
 * the lookups after it change nothing. Callers must pass line indexes from 0 to lineCount() - 1,
 * while book and chapter numbers out of range give 0.
 */
#include "text/scripture.h"

#include <algorithm>

namespace lexaro::text {

Scripture::Scripture(std::string_view text, ScriptureLayout layout, std::vector<BookEntry> books)
    : text_(text), layout_(std::move(layout)) {
    for (std::size_t i = 0; i < books.size() && i < layout_.bookStarts.size(); ++i)
        books[i].start = layout_.bookStarts[i];
    // The checker puts one entry more than there are books; that last one is where the final book
    // ends.
    const Offset endEntry = layout_.bookStarts.empty() ? layout_.textSize : layout_.bookStarts.back();
    books_ = BookTable(std::move(books), endEntry);

    // One pass down the text answers every later "scan upward" in constant time.
    const int count = lineCount();
    chapterAbove_.resize(count);
    anchorAbove_.resize(count);
    int chapter = -1;
    int anchor = -1;
    for (int i = 0; i < count; ++i) {
        const LineKind kind = layout_.lines[i].kind;
        if (opensChapter(layout_.lines[i])) chapter = i;
        if (kind != LineKind::Empty && kind != LineKind::Preface) anchor = i;
        chapterAbove_[i] = chapter;
        anchorAbove_[i] = anchor;
    }
}

int Scripture::lineOf(Offset offset) const {
    const auto& lines = layout_.lines;
    auto after = std::upper_bound(lines.begin(), lines.end(), offset,
                                  [](Offset value, const LineRecord& line) { return value < line.start; });
    return after == lines.begin() ? 0 : static_cast<int>(after - lines.begin()) - 1;
}

Offset Scripture::lineEnd(int index) const {
    const Offset next = index + 1 < lineCount() ? layout_.lines[index + 1].start : layout_.textSize;
    return next - 2;  // every line ends with CR LF
}

std::string_view Scripture::lineText(int index) const {
    const Offset start = layout_.lines[index].start;
    return text_.substr(start, lineEnd(index) - start);
}

int Scripture::verseCount(int book, int chapter) const {
    if (book < 1 || book > static_cast<int>(layout_.verseCounts.size())) return 0;
    const auto& chapters = layout_.verseCounts[book - 1];
    if (chapter < 1 || chapter > static_cast<int>(chapters.size())) return 0;
    return chapters[chapter - 1];
}

}  // namespace lexaro::text

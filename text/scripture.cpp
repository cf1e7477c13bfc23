#include "text/scripture.h"

#include <algorithm>

namespace lexaro::text {

Scripture::Scripture(std::string_view text, ScriptureLayout layout, std::vector<BookEntry> books)
    : text_(text), layout_(std::move(layout)) {
    for (std::size_t i = 0; i < books.size() && i < layout_.bookStarts.size(); ++i)
        books[i].start = layout_.bookStarts[i];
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

    // The same pass for addresses: each line's book, each chapter's opening line.
    lineBooks_.assign(count, 0);
    chapterLines_.assign(layout_.verseCounts.size(), {});
    int book = 0;
    for (int i = 0; i < count; ++i) {
        const LineRecord& record = layout_.lines[i];
        while (book < static_cast<int>(layout_.bookStarts.size()) - 1 && record.start >= layout_.bookStarts[book])
            ++book;
        lineBooks_[i] = book;
        if (book < 1 || book > static_cast<int>(chapterLines_.size())) continue;
        auto& chapters = chapterLines_[book - 1];
        if (chapters.empty()) chapters.push_back(-1);  // no preface unless its line comes
        if (record.kind == LineKind::Preface && chapters.size() == 1) chapters[0] = i;
        if (opensChapter(record)) chapters.push_back(i);
    }
}

int Scripture::chapterLine(int book, int chapter) const {
    if (book < 1 || book > static_cast<int>(chapterLines_.size())) return -1;
    const auto& chapters = chapterLines_[book - 1];
    if (chapter < 0 || chapter >= static_cast<int>(chapters.size())) return -1;
    return chapters[chapter];
}

std::optional<VerseOffsets> Scripture::offsetsOf(const VerseAddress& address) const {
    const int opening = chapterLine(address.book, address.chapter);
    if (opening < 0 || address.verse < 1) return std::nullopt;
    // A chapter's verses follow its opening line in ascending order, up to the next line that is
    // no verse: a search bounded by the chapter, which never runs on into the next one.
    int first = opening + 1;
    int end = first;
    while (end < lineCount() && isVerse(layout_.lines[end].kind)) ++end;
    const auto found =
        std::lower_bound(layout_.lines.begin() + first, layout_.lines.begin() + end, address.verse,
                         [](const LineRecord& line, int verse) { return static_cast<int>(line.number) < verse; });
    if (found == layout_.lines.begin() + end || found->number != address.verse) return std::nullopt;
    const int line = static_cast<int>(found - layout_.lines.begin());
    const std::string_view text = lineText(line);
    const std::size_t tab = text.find('\t', 1);
    if (tab == std::string_view::npos) return std::nullopt;
    const LineRecord& openingRecord = layout_.lines[opening];
    Offset chapterOffset = openingRecord.start;
    if (isMarker(openingRecord.kind)) chapterOffset += static_cast<Offset>(lineText(opening).find('.'));
    return VerseOffsets{line, chapterOffset, found->start, found->start + static_cast<Offset>(tab) + 1};
}

std::optional<VerseAddress> Scripture::addressOfLine(int line) const {
    if (line < 0 || line >= lineCount() || !isVerse(layout_.lines[line].kind)) return std::nullopt;
    const int book = lineBooks_[line];
    const int opening = chapterAbove_[line];
    // Above the book's first chapter (Sirach's preface) the nearest opening is another book's.
    const bool inPreface = opening < 0 || lineBooks_[opening] != book;
    // A chapter is numbered by its opening line: its marker, or the inner heading of the last psalm.
    const int chapter = inPreface ? 0 : static_cast<int>(layout_.lines[opening].number);
    return VerseAddress{book, chapter, static_cast<int>(layout_.lines[line].number)};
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

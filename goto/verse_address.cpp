#include "goto/verse_address.h"

#include <charconv>

namespace lexaro::go {
namespace {

// The number of "." + digits; nothing for any other text.
std::optional<int> chapterNumber(std::string_view chapterText) {
    if (chapterText.size() < 2 || chapterText.front() != '.') return std::nullopt;
    int number = 0;
    const char* last = chapterText.data() + chapterText.size();
    const auto [end, error] = std::from_chars(chapterText.data() + 1, last, number);
    if (error != std::errc() || end != last) return std::nullopt;
    return number;
}

}  // namespace

// Built by appending: GCC 12 warns falsely (-Wrestrict) about "literal" + std::string.
std::string chapterText(int chapter) {
    std::string text(1, '.');
    return text += std::to_string(chapter);
}

std::string verseText(int verse) {
    std::string text(1, '\t');
    return text += std::to_string(verse);
}

std::optional<VerseHits> findChapterVerse(const text::Scripture& scripture, std::string_view chapterText,
                                          std::string_view verseText, text::Offset startOffset) {
    const auto chapter = chapterNumber(chapterText);
    if (!chapter || startOffset < 0 || startOffset > scripture.size()) return std::nullopt;
    // Chapters ascend within a book, so the first opening line of the number is the wanted one.
    for (int line = scripture.lineOf(startOffset); line < scripture.lineCount(); ++line) {
        const text::LineRecord& record = scripture.line(line);
        if (record.start < startOffset || !text::opensChapter(record) || record.number != *chapter) continue;
        const text::Offset opening = text::isMarker(record.kind)
                                         ? record.start + static_cast<text::Offset>(scripture.lineText(line).find('.'))
                                         : record.start;
        // Verse numbers ascend too: TAB "1" meets verse 1 before verse 12.
        const std::size_t verse = scripture.text().find(verseText, static_cast<std::size_t>(opening));
        if (verse == std::string_view::npos) return std::nullopt;
        return VerseHits{opening, static_cast<text::Offset>(verse)};
    }
    return std::nullopt;
}

}  // namespace lexaro::go

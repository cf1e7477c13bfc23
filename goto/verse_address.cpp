#include "goto/verse_address.h"

namespace lexaro::go {

// Built by appending: GCC 12 warns falsely (-Wrestrict) about "literal" + std::string.
std::string chapterText(int chapter) {
    std::string text(1, '.');
    return text += std::to_string(chapter);
}

std::string verseText(int verse) {
    std::string text(1, '\t');
    return text += std::to_string(verse);
}

std::optional<VerseHits> findChapterVerse(std::string_view text, std::string_view chapterText,
                                          std::string_view verseText, text::Offset startOffset) {
    if (startOffset < 0 || static_cast<std::size_t>(startOffset) > text.size()) return std::nullopt;
    // Markers and verse numbers ascend, so the first hits are the wanted lines: ".1" meets
    // chapter 1 before chapter 10, TAB "1" meets verse 1 before verse 12.
    const std::size_t chapter = text.find(chapterText, static_cast<std::size_t>(startOffset));
    if (chapter == std::string_view::npos) return std::nullopt;
    const std::size_t verse = text.find(verseText, chapter);
    if (verse == std::string_view::npos) return std::nullopt;
    return VerseHits{static_cast<text::Offset>(chapter), static_cast<text::Offset>(verse)};
}

}  // namespace lexaro::go

#pragma once
// The reference of a caret worked out the straightforward way: a range scan over the books
// and two upward scans over the lines of the text, reading their first characters. The
// indexed computation must agree with it; the benchmarks measure against it.

#include <string>
#include <string_view>

#include "text/book_table.h"

namespace lexaro::testing {

struct ScannedReference {
    int book = 0;
    bool onHeading = false;
    std::string chapter;
    std::string verse;
};

inline std::string trimmed(std::string_view text) {
    auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

inline ScannedReference scanReference(std::string_view text, const text::BookTable& books, text::Offset caret) {
    auto lineStartOf = [&](std::size_t pos) {
        while (pos > 0 && text[pos - 1] != '\n') --pos;
        return pos;
    };
    auto lineEndOf = [&](std::size_t start) {
        std::size_t cr = text.find('\r', start);
        return cr == std::string_view::npos ? text.size() : cr;
    };
    ScannedReference result;
    const std::size_t caretLine = lineStartOf(static_cast<std::size_t>(caret));
    for (int n = 1; n <= books.count(); ++n) {
        if (books.start(n) <= static_cast<text::Offset>(caretLine) &&
            static_cast<text::Offset>(caretLine) < books.start(n + 1)) {
            result.book = n;
            break;
        }
    }
    result.chapter.assign(1, '1');

    // Verse: upward to the first heading (TAB TAB) or digit in a line's first eight characters.
    std::size_t line = caretLine;
    std::size_t verseLine = std::string_view::npos;
    for (;;) {
        const std::size_t end = lineEndOf(line);
        const std::size_t look = std::min<std::size_t>(8, end - line);
        for (std::size_t i = 0; i < look && verseLine == std::string_view::npos; ++i) {
            const char c = text[line + i];
            if (c == '\t' && i + 1 < look && text[line + i + 1] == '\t') {
                result.onHeading = true;
                return result;
            }
            if (c >= '0' && c <= '9') {
                std::size_t j = line + i;
                while (j < end && j < line + i + 3 && text[j] >= '0' && text[j] <= '9') ++j;
                result.verse = std::string(text.substr(line + i, j - line - i));
                verseLine = line;
            }
        }
        if (verseLine != std::string_view::npos || line == 0) break;
        line = lineStartOf(line - 1);
    }

    // Chapter: upward to the first line with "Гл." or "Пс." at one of its positions 0 to 5.
    line = caretLine;
    for (;;) {
        const std::size_t end = lineEndOf(line);
        const std::string_view body = text.substr(line, end - line);
        for (std::size_t i = 0; i <= 5 && i + 3 <= body.size(); ++i) {
            const std::string_view prefix = body.substr(i, 3);
            if (prefix == "\xC3\xEB." || prefix == "\xCF\xF1.") {
                std::string chapter;
                for (std::size_t k = i + 3; k < i + 6; ++k) chapter += k < body.size() ? body[k] : ' ';
                result.chapter = chapter;
                if (trimmed(chapter) == trimmed(result.verse) && line == verseLine) result.verse.clear();
                return result;
            }
        }
        if (line == 0) return result;
        line = lineStartOf(line - 1);
    }
}

}  // namespace lexaro::testing

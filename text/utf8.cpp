/*
 * Walks a string sequence by sequence to check it, and encodes a code point into one to four
 * bytes; decode in the header does the judging.
 */
#include "text/utf8.h"

namespace lexaro::utf8 {

bool isValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Sequence sequence = decode(text, at);
        if (!sequence.valid) return false;
        // Always at least 1, so the loop moves on.
        at += sequence.length;
    }
    return true;
}

void append(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        // The top five bits go in the lead byte, the low six in the next: U+0439 (й) gives D0 B9.
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace lexaro::utf8

/*
 * Converts text between cp1251 and Unicode, one byte to one code point. Two single-character
 * functions hold the mapping, and the string functions loop over them, so UTF-8 and UTF-16 agree
 * on every letter. Towards Unicode each byte has a value; the other way, a character cp1251 lacks
 * becomes '?'.
 */
#include "text/cp1251.h"

#include <array>

namespace lexaro::cp1251 {
namespace {

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F, below 0x80 is ASCII.
constexpr std::array<char16_t, 64> kUpperHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0098, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,
};

}  // namespace

// Callers cast to unsigned char first, since plain char may be signed and would break the range
// tests. Byte 0xE0 gives 0x0410 + 0x20 = U+0430.
char16_t toUnicode(unsigned char byte) {
    if (byte < 0x80) return byte;
    if (byte >= 0xC0) return static_cast<char16_t>(0x0410 + (byte - 0xC0));
    return kUpperHalf[byte - 0x80];
}

char fromUnicode(char32_t cp) {
    if (cp < 0x80) return static_cast<char>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<char>(0xC0 + (cp - 0x0410));
    // The table is searched backwards from value to index: U+0401 stands at index 40, which gives
    // byte 0xA8.
    for (std::size_t i = 0; i < kUpperHalf.size(); ++i)
        if (kUpperHalf[i] == cp) return static_cast<char>(0x80 + i);
    return '?';
}

std::u16string toUtf16(std::string_view text) {
    std::u16string out(text.size(), u'\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = toUnicode(static_cast<unsigned char>(text[i]));
    return out;
}

std::string fromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDFFF) {  // a surrogate pair names a letter cp1251 lacks
            if (cp <= 0xDBFF && i + 1 < text.size()) ++i;
            out.push_back('?');
            continue;
        }
        out.push_back(fromUnicode(cp));
    }
    return out;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    // Two bytes a letter suits Cyrillic; signs that need three, such as U+2116, merely let the
    // string grow.
    out.reserve(text.size() * 2);
    for (char c : text) utf8::append(out, toUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string fromUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const utf8::Sequence sequence = utf8::decode(text, at);
        out.push_back(sequence.valid ? fromUnicode(sequence.codePoint) : '?');
        // An invalid sequence yields one '?' and is stepped over whole; the loop needs a length of
        // at least 1 to end.
        at += sequence.length;
    }
    return out;
}

}  // namespace lexaro::cp1251

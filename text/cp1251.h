#pragma once
// The one place where Windows-1251 bytes meet Unicode.
// The core keeps every text in cp1251; widgets and the terminal convert here.

#include <cstddef>
#include <string>
#include <string_view>

#include "text/utf8.h"

namespace lexaro::cp1251 {

// A UTF-8 literal turned into cp1251 at compile time, for the program's fixed Russian texts:
//   constexpr auto kPrefix = cp1251::literal("Гл.");   kPrefix.view() == "\xC3\xEB."
// Only ASCII and the Russian letters are accepted; anything else fails to compile.
template <std::size_t N>
struct Literal {
    char bytes[N]{};
    std::size_t length = 0;

    consteval explicit Literal(const char (&utf8Text)[N]) {
        const std::string_view text(utf8Text, N - 1);
        for (std::size_t at = 0; at < text.size();) {
            const utf8::Sequence sequence = utf8::decode(text, at);
            if (!sequence.valid) throw "not UTF-8";
            at += sequence.length;
            const char32_t cp = sequence.codePoint;
            if (cp < 0x80)
                bytes[length++] = static_cast<char>(cp);
            else if (cp >= 0x0410 && cp <= 0x044F)
                bytes[length++] = static_cast<char>(0xC0 + (cp - 0x0410));
            else if (cp == 0x0401)
                bytes[length++] = static_cast<char>(0xA8);  // Ё
            else if (cp == 0x0451)
                bytes[length++] = static_cast<char>(0xB8);  // ё
            else
                throw "not a Russian letter";
        }
    }
    constexpr std::string_view view() const { return {bytes, length}; }
    std::string str() const { return std::string(view()); }
};

template <std::size_t N>
consteval Literal<N> literal(const char (&utf8Text)[N]) {
    return Literal<N>(utf8Text);
}

// The Unicode code point of one cp1251 byte.
char16_t toUnicode(unsigned char byte);

// The cp1251 byte for a code point, or '?' when cp1251 has no such letter.
char fromUnicode(char32_t codePoint);

std::u16string toUtf16(std::string_view cp1251Text);
std::string fromUtf16(std::u16string_view utf16Text);

std::string toUtf8(std::string_view cp1251Text);
// Each ill-formed UTF-8 sequence (overlong, a surrogate, past U+10FFFF, cut short, a stray byte)
// becomes one '?', and so does each letter cp1251 lacks: no byte string passes for a letter.
std::string fromUtf8(std::string_view utf8Text);

}  // namespace lexaro::cp1251

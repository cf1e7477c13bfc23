#pragma once
// The one place where Windows-1251 bytes meet Unicode.
// The core keeps every text in cp1251; widgets and the terminal convert here.

#include <cstddef>
#include <string>
#include <string_view>

namespace lexaro::cp1251 {

// A UTF-8 literal turned into cp1251 at compile time, for the program's fixed Russian texts:
//   constexpr auto kPrefix = cp1251::literal("Гл.");   kPrefix.view() == "\xC3\xEB."
// Only ASCII and the Russian letters are accepted; anything else fails to compile.
template <std::size_t N>
struct Literal {
    char bytes[N]{};
    std::size_t length = 0;

    consteval explicit Literal(const char (&utf8)[N]) {
        for (std::size_t i = 0; i + 1 < N; ++i) {
            auto lead = static_cast<unsigned char>(utf8[i]);
            if (lead < 0x80) {
                bytes[length++] = utf8[i];
                continue;
            }
            if ((lead != 0xD0 && lead != 0xD1) || i + 2 >= N) throw "not a Russian letter";
            unsigned cp = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3Fu);
            if (cp >= 0x0410 && cp <= 0x044F) bytes[length++] = static_cast<char>(0xC0 + (cp - 0x0410));
            else if (cp == 0x0401) bytes[length++] = static_cast<char>(0xA8);  // Ё
            else if (cp == 0x0451) bytes[length++] = static_cast<char>(0xB8);  // ё
            else throw "not a Russian letter";
        }
    }
    constexpr std::string_view view() const { return {bytes, length}; }
    std::string str() const { return std::string(view()); }
};

template <std::size_t N>
consteval Literal<N> literal(const char (&utf8)[N]) { return Literal<N>(utf8); }

// The Unicode code point of one cp1251 byte.
char16_t toUnicode(unsigned char byte);

// The cp1251 byte for a code point, or '?' when cp1251 has no such letter.
char fromUnicode(char32_t codePoint);

std::u16string toUtf16(std::string_view cp1251Text);
std::string fromUtf16(std::u16string_view utf16Text);

std::string toUtf8(std::string_view cp1251Text);
// Malformed UTF-8 sequences and letters cp1251 lacks become '?'.
std::string fromUtf8(std::string_view utf8Text);

}  // namespace lexaro::cp1251

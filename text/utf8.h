#pragma once
// The one UTF-8 decoder and encoder. Decoding accepts only well-formed sequences (Unicode table
// 3-7): no overlong form, no surrogate and nothing past U+10FFFF, so no byte string can pass
// for a character it does not spell. constexpr, so that compile-time literals share it.

#include <cstddef>
#include <string>
#include <string_view>

namespace lexaro::utf8 {

struct Sequence {
    char32_t codePoint = 0;  // when valid
    std::size_t length = 1;  // the bytes taken: the whole sequence, or the ill-formed part to skip
    bool valid = false;
};

// The sequence starting at text[at] (at < text.size()). An ill-formed one covers the longest
// start of a well-formed sequence found there (at least one byte), so that replacing each such
// part by one character follows the Unicode standard's practice.
constexpr Sequence decode(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {lead, 1, true};
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80, high = 0xBF;  // the range of the second byte; later ones are 80..BF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        if (lead == 0xE0) low = 0xA0;   // below: overlong
        if (lead == 0xED) high = 0x9F;  // above: surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        if (lead == 0xF0) low = 0x90;   // below: overlong
        if (lead == 0xF4) high = 0x8F;  // above: past U+10FFFF
    } else {
        return {};  // a stray continuation byte, or a lead UTF-8 never uses (C0, C1, F5..FF)
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (at + k >= text.size()) return {0, k, false};
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < low || next > high) return {0, k, false};
        codePoint = (codePoint << 6) | (next & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return {codePoint, length, true};
}

bool isValid(std::string_view text);

// Appends the code point's encoding; code points that are no scalar value are the caller's fault.
void append(std::string& out, char32_t codePoint);

}  // namespace lexaro::utf8

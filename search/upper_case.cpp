/*
 * Upper-cases by looking each byte up in a 256-entry table computed at compile time. One byte
 * gives one byte, so the copy keeps the text's length and offsets.
 */
#include "search/upper_case.h"

#include <array>

namespace lexaro::search {
namespace {

// a–z, а–я, ё and the other lower-case letters of the code page to their capitals.
constexpr std::array<unsigned char, 256> makeTable() {
    std::array<unsigned char, 256> table{};
    // Starting from the identity leaves digits, punctuation and capitals as they are.
    for (int b = 0; b < 256; ++b) table[b] = static_cast<unsigned char>(b);
    for (int b = 'a'; b <= 'z'; ++b) table[b] = static_cast<unsigned char>(b - 32);
    for (int b = 0xE0; b <= 0xFF; ++b) table[b] = static_cast<unsigned char>(b - 32);
    // These letters don't stand 32 above their capitals; ё, for one, goes from 0xB8 to 0xA8.
    constexpr std::pair<int, int> others[] = {
        {0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1},
        {0xB3, 0xB2}, {0xB4, 0xA5}, {0xB8, 0xA8}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0xBF, 0xAF},
    };
    for (auto [lower, upper] : others) table[lower] = static_cast<unsigned char>(upper);
    return table;
}

constexpr auto kUpper = makeTable();

}  // namespace

// Where char is signed, Cyrillic bytes are negative and would index before the table without the
// cast.
char upperCase(char c) { return static_cast<char>(kUpper[static_cast<unsigned char>(c)]); }

std::string upperCased(std::string_view text) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) out[i] = upperCase(text[i]);
    return out;
}

}  // namespace lexaro::search

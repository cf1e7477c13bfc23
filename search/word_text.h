#pragma once
// The words of a cp1251 text as the word search sees them: runs of Russian letters, with a hyphen
// between two letters kept inside ("из-за", "Беф-Сан"); everything else, punctuation, the text's
// brackets and digits, only separates. Words compare folded: lower case, and "ё" as "е".

#include <string>
#include <string_view>

namespace lexaro::search {

// А–я, Ё and ё.
inline bool isWordLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

// A letter in lower case with "ё" as "е"; any other byte as it is.
inline char foldedLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0xC0 && byte <= 0xDF) return static_cast<char>(byte + 0x20);
    if (byte == 0xA8 || byte == 0xB8) return static_cast<char>(0xE5);
    return c;
}

std::string foldedWord(std::string_view word);

// The end of the word starting at text[start] (a letter): past its last letter.
std::size_t wordEnd(std::string_view text, std::size_t start);

// Calls visit(offset, length) for each word of the text, in order.
template <typename Visit>
void forEachWord(std::string_view text, Visit&& visit) {
    for (std::size_t at = 0; at < text.size();) {
        if (!isWordLetter(text[at])) {
            ++at;
            continue;
        }
        const std::size_t end = wordEnd(text, at);
        visit(at, end - at);
        at = end;
    }
}

}  // namespace lexaro::search

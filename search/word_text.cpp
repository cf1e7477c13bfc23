/*
 * Folds words for comparison and finds where they end, one cp1251 byte per letter.
 */
#include "search/word_text.h"

namespace lexaro::search {

std::string foldedWord(std::string_view word) {
    std::string folded(word.size(), '\0');
    for (std::size_t i = 0; i < word.size(); ++i) folded[i] = foldedLetter(word[i]);
    return folded;
}

std::size_t wordEnd(std::string_view text, std::size_t start) {
    std::size_t end = start;
    while (end < text.size()) {
        // A hyphen is passed only together with the letter after it, so "из-за-" ends at 5, before
        // the last hyphen.
        if (isWordLetter(text[end]))
            ++end;
        else if (text[end] == '-' && end + 1 < text.size() && isWordLetter(text[end + 1]))
            end += 2;
        else
            break;
    }
    return end;
}

}  // namespace lexaro::search

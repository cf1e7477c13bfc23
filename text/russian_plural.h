#pragma once
// Russian counted nouns: "1 стих", "2 стиха", "5 стихов"; "в 1 книге", "в 21 книге", "в 2 книгах".

#include <string>
#include <string_view>

namespace lexaro::text {

enum class PluralForm {
    One,   // 1, 21, 101 … (but not 11): стих, книге
    Few,   // 2–4, 22–24 … (but not 12–14): стиха, книгах
    Many,  // 0, 5–20, 25–30 …: стихов, книгах
};

PluralForm russianPluralForm(long long count);

// The count and the noun in the form it takes after it: countedNoun(2, "стих", "стиха", "стихов")
// gives "2 стиха". The forms are in whatever encoding the caller keeps.
std::string countedNoun(long long count, std::string_view one, std::string_view few, std::string_view many);

}  // namespace lexaro::text

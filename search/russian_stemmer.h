#pragma once
// The Snowball Russian stemmer (libstemmer), for the words the word forms table does not know.

#include <string>
#include <string_view>

namespace lexaro::search {

// The stem of a folded cp1251 word (lower case, "е" for "ё"), in cp1251. Safe on any thread.
std::string russianStem(std::string_view foldedWord);

}  // namespace lexaro::search

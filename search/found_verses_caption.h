#pragma once
// The word search's answer in words, for the results panel's header: "5 стихов в 2 книгах".

#include <string>

namespace lexaro::search {

// cp1251, with the nouns in the forms their counts ask for.
std::string foundVersesCaption(long long verses, long long books);

}  // namespace lexaro::search

#pragma once
// The search key of a note: lower case, ё as е, so that a search ignores both. The letters of
// Russian, the other Cyrillic ones, Latin with its accented forms (Latin-1) and Greek are folded;
// anything else passes as it is, and ill-formed UTF-8 becomes U+FFFD.

#include <string>
#include <string_view>

namespace lexaro::study {

std::string searchKey(std::string_view utf8Text);

}  // namespace lexaro::study

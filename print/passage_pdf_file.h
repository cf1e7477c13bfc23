#pragma once
// The terminal's way to a PDF of a passage. No Qt in this interface, so that lexaro-cli's sources
// stay free of it; Qt is started here alone, on the offscreen platform unless another is chosen.

#include <string>
#include <vector>

#include "navigation/citation.h"
#include "text/scripture.h"

namespace lexaro::print {

// Writes the verses of the ranges to a PDF file at utf8Path (a temporary file renamed into place),
// in the default page style. False with the reason (Russian, UTF-8) in utf8Error otherwise.
bool writePdfWithoutDisplay(const text::Scripture& scripture, const std::vector<navigation::VerseRange>& ranges,
                            const std::string& utf8Path, std::string* utf8Error);

}  // namespace lexaro::print

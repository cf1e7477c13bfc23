#pragma once
// The text view keeps one character per line break where the text keeps CR LF.
// These are the only places that translate between the two numberings.

#include <string>
#include <string_view>

#include "text/scripture.h"

namespace lexaro::text {

// For an offset in line L the view position is offset - L; an offset on the CR or LF
// of a line break maps to the end of its line.
int viewPositionOf(const Scripture& scripture, Offset offset);
Offset offsetOfViewPosition(const Scripture& scripture, int viewPosition);

// The text as the view holds it: UTF-16, each CR LF a single LF.
std::u16string viewTextOf(std::string_view text);

}  // namespace lexaro::text

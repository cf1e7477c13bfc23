#pragma once
// The Bible text with its layout and the parallel-passage table, checked and embedded into
// the program at build time.

#include <string_view>

#include "text/scripture_layout.h"

namespace lexaro::text::embedded {

std::string_view bibleText();
ScriptureLayout bibleLayout();
std::string_view parallelText();

}  // namespace lexaro::text::embedded

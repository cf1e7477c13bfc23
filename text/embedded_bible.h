#pragma once
// The Bible text and its layout, checked and embedded into the program at build time.

#include <string_view>

#include "text/scripture_layout.h"

namespace lexaro::text::embedded {

std::string_view bibleText();
ScriptureLayout bibleLayout();

}  // namespace lexaro::text::embedded

#pragma once
// A passage to a PDF file through the PDF writer module beside the program: the terminal's way,
// which loads Qt only when a PDF is asked for.

#include <string>
#include <vector>

#include "print/printed_passage.h"

namespace lexaro::print {

// Writes the chapters to utf8Path (a temporary file renamed into place) with the module found in
// directory. False with the reason (Russian, UTF-8) in utf8Error otherwise, a missing or broken
// module included.
bool writePdfThroughModule(const std::string& directory, const std::vector<PrintedChapter>& chapters,
                           const std::string& utf8Path, std::string* utf8Error);

}  // namespace lexaro::print

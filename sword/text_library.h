#pragma once
// The SWORD Bible texts the reader finds, behind the text interface. The SWORD library itself is
// loaded only when a text is first wanted (sword_loader.h): linking it into the reader would cost
// every start-up the pages of its dependencies, and opening its manager its locale files.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/bible_text.h"

namespace lexaro::text {
class Scripture;
}

namespace lexaro::bibles {

// [book - 1][chapter]: the number of verses of each of the reader's chapters (index 0: Sirach's
// preface, 0 elsewhere). The texts answer for exactly these verses.
using VerseCounts = std::vector<std::vector<int>>;
VerseCounts verseCountsOf(const text::Scripture& scripture);

struct LibraryPlaces {
    // The library shipped with the program (a SWORD module library); read beside the libraries
    // the SWORD library finds itself ($SWORD_PATH, ~/.sword, the system's).
    std::string shipped;
};

class TextLibrary {
public:
    virtual ~TextLibrary() = default;
    // Every Bible text found, ordered by name.
    virtual std::vector<const text::BibleText*> texts() const = 0;
    // The text of that name (as its info names it); null when there is none.
    virtual const text::BibleText* text(std::string_view name) const = 0;
};

}  // namespace lexaro::bibles

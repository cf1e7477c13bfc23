#pragma once
// The Bible texts the reader may set beside the main text: what the parallel columns and the
// verse comparison choose from. A shelf may load its library on the first question, so that the
// reader's start never pays for it.

#include <string>
#include <vector>

#include "text/bible_text.h"

namespace lexaro::texts {

class TextShelf {
public:
    virtual ~TextShelf() = default;
    // Every text on the shelf, in the order the reader is offered them (names unique).
    virtual std::vector<text::TextInfo> texts() = 0;
    // The text of a name, nullptr when there is none; it lives as long as the shelf.
    virtual const text::BibleText* text(const std::string& name) = 0;
    // Why the shelf holds nothing, for the reader (UTF-8); empty when nothing went wrong.
    virtual std::string problem() { return {}; }
};

}  // namespace lexaro::texts

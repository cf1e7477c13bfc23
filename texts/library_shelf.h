#pragma once
// The shelf of the SWORD texts: the program's own library and the reader's, opened (and the
// SWORD library loaded) the first time the panel or the comparison asks for a text. The texts
// are the program's data's; the shelf only offers them.

#include <memory>
#include <string>

#include "sword/sword_loader.h"
#include "texts/text_shelf.h"

namespace lexaro::text {
class Scripture;
}

namespace lexaro::texts {

class LibraryShelf : public TextShelf {
public:
    // texts must outlive the shelf.
    explicit LibraryShelf(bibles::SwordTexts& texts);
    ~LibraryShelf() override;

    std::vector<text::TextInfo> texts() override;
    const text::BibleText* text(const std::string& name) override;
    std::string problem() override;

private:
    const bibles::TextLibrary* library();

    bibles::SwordTexts& texts_;
};

}  // namespace lexaro::texts

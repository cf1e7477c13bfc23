#pragma once
// The shelf of the SWORD texts: the program's own library and the reader's, opened (and the
// SWORD library loaded) the first time the panel or the comparison asks for a text.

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
    // moduleDirectory holds the SwordTexts module; the texts answer for reader's verses.
    LibraryShelf(std::string moduleDirectory, const text::Scripture& reader);
    ~LibraryShelf() override;

    std::vector<text::TextInfo> texts() override;
    const text::BibleText* text(const std::string& name) override;
    std::string problem() override;

private:
    const bibles::TextLibrary* library();

    std::string moduleDirectory_;
    const text::Scripture& reader_;
    std::unique_ptr<bibles::SwordTexts> opened_;
};

}  // namespace lexaro::texts

/*
 * Passes each request to the SWORD texts it was given, keeping no list or cache of its own;
 * without a library there are no texts and each name gives null.
 */
#include "texts/library_shelf.h"

namespace lexaro::texts {

LibraryShelf::LibraryShelf(bibles::SwordTexts& texts) : texts_(texts) {}

LibraryShelf::~LibraryShelf() = default;

const bibles::TextLibrary* LibraryShelf::library() { return texts_.library(); }

std::vector<text::TextInfo> LibraryShelf::texts() {
    std::vector<text::TextInfo> infos;
    if (const bibles::TextLibrary* found = library())
        for (const text::BibleText* text : found->texts()) infos.push_back(text->info());
    return infos;
}

const text::BibleText* LibraryShelf::text(const std::string& name) {
    const bibles::TextLibrary* found = library();
    return found ? found->text(name) : nullptr;
}

std::string LibraryShelf::problem() {
    // Asked for first, so that the error read is the one after the attempt to open.
    library();
    return texts_.error();
}

}  // namespace lexaro::texts

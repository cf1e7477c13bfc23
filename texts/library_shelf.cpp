#include "texts/library_shelf.h"

#include "text/scripture.h"

namespace lexaro::texts {

LibraryShelf::LibraryShelf(std::string moduleDirectory, const text::Scripture& reader)
    : moduleDirectory_(std::move(moduleDirectory)), reader_(reader) {}

LibraryShelf::~LibraryShelf() = default;

const bibles::TextLibrary* LibraryShelf::library() {
    if (!opened_)
        opened_ = std::make_unique<bibles::SwordTexts>(moduleDirectory_, bibles::defaultPlaces(moduleDirectory_),
                                                       bibles::verseCountsOf(reader_));
    return opened_->library();
}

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
    library();
    return opened_->error();
}

}  // namespace lexaro::texts

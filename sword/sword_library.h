#pragma once
// The Bible modules of the SWORD libraries: the one shipped with the program and those the SWORD
// library finds itself ($SWORD_PATH, ~/.sword, the system's, as its configuration names them).
// Opening it starts SWORD's manager; its locales are not read (the reader names the books itself),
// which spares a quarter of a second and some 20 MiB.

#include <memory>
#include <vector>

#include "sword/sword_text.h"
#include "sword/text_library.h"

namespace sword {
class SWMgr;
}

namespace lexaro::bibles {

class SwordLibrary : public TextLibrary {
public:
    SwordLibrary(const LibraryPlaces& places, VerseCounts counts);
    ~SwordLibrary() override;

    std::vector<const text::BibleText*> texts() const override;
    const text::BibleText* text(std::string_view name) const override;

private:
    VerseCounts counts_;
    std::unique_ptr<sword::SWMgr> manager_;
    std::vector<std::unique_ptr<SwordText>> texts_;
};

}  // namespace lexaro::bibles

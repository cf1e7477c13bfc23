#include "sword/sword_library.h"

#include <algorithm>
#include <filesystem>
#include <localemgr.h>
#include <markupfiltmgr.h>
#include <swmgr.h>
#include <swmodule.h>

namespace lexaro::bibles {
namespace {

// SWORD's option filters and what the reader wants of each: the words alone, in their own script.
constexpr std::pair<const char*, const char*> kOptions[] = {
    {"Strong's Numbers", "Off"},
    {"Morphological Tags", "Off"},
    {"Lemmas", "Off"},
    {"Footnotes", "Off"},
    {"Cross-references", "Off"},
    {"Headings", "Off"},
    {"Glosses", "Off"},
    {"Word Javascript", "Off"},
    {"Morpheme Segmentation", "Off"},
    {"Transliterated Forms", "Off"},
    {"Enumerations", "Off"},
    {"Words of Christ in Red", "Off"},
    {"Textual Variants", "Primary Reading"},
    {"Hebrew Vowel Points", "On"},
    {"Hebrew Cantillation", "On"},
    {"Greek Accents", "On"},
    {"Arabic Vowel Points", "On"},
};

void useNoLocales(const std::string& folder) {
    // Once for the process: the manager's VerseKeys ask the system locale manager, which would
    // otherwise read every locale file of the system's SWORD library. A folder without locale
    // files leaves SWORD its built-in English one.
    static const bool done = [&folder] {
        sword::LocaleMgr::setSystemLocaleMgr(new sword::LocaleMgr((folder + "/locales.d").c_str()));
        return true;
    }();
    (void)done;
}

}  // namespace

SwordLibrary::SwordLibrary(const LibraryPlaces& places, VerseCounts counts) : counts_(std::move(counts)) {
    useNoLocales(places.shipped.empty() ? std::string("/nonexistent") : places.shipped);
    manager_ = std::make_unique<sword::SWMgr>(new sword::MarkupFilterMgr(sword::FMT_PLAIN));
    std::error_code error;
    if (!places.shipped.empty() && std::filesystem::is_directory(places.shipped + "/mods.d", error))
        manager_->augmentModules(places.shipped.c_str());
    for (const auto& [name, value] : kOptions) manager_->setGlobalOption(name, value);
    for (const auto& [name, module] : manager_->getModules()) {
        if (!module || std::string(module->getType()) != sword::SWMgr::MODTYPE_BIBLES) continue;
        texts_.push_back(std::make_unique<SwordText>(*module, counts_));
    }
    std::sort(texts_.begin(), texts_.end(),
              [](const auto& a, const auto& b) { return a->info().name < b->info().name; });
}

SwordLibrary::~SwordLibrary() {
    texts_.clear();  // before the manager that owns their modules
}

std::vector<const text::BibleText*> SwordLibrary::texts() const {
    std::vector<const text::BibleText*> all;
    for (const auto& text : texts_) all.push_back(text.get());
    return all;
}

const text::BibleText* SwordLibrary::text(std::string_view name) const {
    for (const auto& text : texts_)
        if (text->info().name == name) return text.get();
    return nullptr;
}

}  // namespace lexaro::bibles

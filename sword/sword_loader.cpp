/*
 * Prepares and opens the SWORD texts: tabulates the verse counts of the reader's Scripture, picks
 * the shipped library's folder and loads the module that reads them. library() keeps the outcome
 * of its first call, good or bad: a failed load is not tried again, and later calls give null with
 * the same error().
 */
#include "sword/sword_loader.h"

#include <filesystem>

#include "commentary/module_loader.h"
#include "sword/sword_plugin.h"
#include "text/scripture.h"

namespace lexaro::bibles {

VerseCounts verseCountsOf(const text::Scripture& scripture) {
    VerseCounts counts(static_cast<std::size_t>(scripture.books().count()));
    for (int book = 1; book <= scripture.books().count(); ++book) {
        auto& chapters = counts[static_cast<std::size_t>(book - 1)];
        // One entry more than there are chapters, so that a chapter's number is its index: 50
        // chapters give 51 entries, the first for chapter 0.
        chapters.resize(static_cast<std::size_t>(scripture.books().book(book).chapters) + 1);
        for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter)
            chapters[chapter] = scripture.verseCount(book, static_cast<int>(chapter));
    }
    return counts;
}

LibraryPlaces defaultPlaces(const std::string& programDirectory) {
    std::error_code error;
    const std::filesystem::path installed =
        std::filesystem::path(programDirectory) / ".." / ".." / "share" / "lexaro" / "sword";
    if (!programDirectory.empty() && std::filesystem::is_directory(installed / "mods.d", error))
        return {std::filesystem::weakly_canonical(installed, error).string()};
    return {LEXARO_SWORD_BUILD_LIBRARY};
}

SwordTexts::SwordTexts(std::string moduleDirectory, LibraryPlaces places, VerseCounts counts)
    : moduleDirectory_(std::move(moduleDirectory)), places_(std::move(places)), counts_(std::move(counts)) {}

SwordTexts::~SwordTexts() = default;

const TextLibrary* SwordTexts::library() {
    if (tried_) return library_.get();
    tried_ = true;
    std::string file;
    // Kept loaded for the rest of the run: the library's objects and SWORD's own live in it.
    void* handle = commentary::loadCheckedModule(moduleDirectory_, kSwordModule, file);
    void* version = nullptr;
    void* open = nullptr;
    // The order matters: the version function is called only once both names are found, and the
    // open function only when the versions agree, since C++ objects cross in that call and both
    // sides must lay them out alike.
    if (!handle || commentary::findOwnFunction(handle, kSwordVersionExport, version) != commentary::Export::Function ||
        commentary::findOwnFunction(handle, kSwordOpenExport, open) != commentary::Export::Function ||
        reinterpret_cast<LexaroSwordPluginVersion>(version)() != kSwordPluginVersion) {
        error_ = "Не удается загрузить модуль " + file + ": параллельные тексты недоступны.";
        return nullptr;
    }
    library_.reset(reinterpret_cast<LexaroOpenSwordLibrary>(open)(&places_, &counts_));
    if (!library_) error_ = "Библиотека SWORD не открывается: параллельные тексты недоступны.";
    return library_.get();
}

}  // namespace lexaro::bibles

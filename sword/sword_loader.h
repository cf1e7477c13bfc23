#pragma once
// The SWORD texts, opened on first use: the SwordTexts module, which carries the SWORD library and
// its dependencies, is loaded only then, never at the reader's start.

#include <memory>
#include <string>

#include "sword/text_library.h"

namespace lexaro::bibles {

// The shipped library of a program in programDirectory: installed beside it
// (PREFIX/share/lexaro/sword for PREFIX/lib/lexaro), else the build tree's data folder.
LibraryPlaces defaultPlaces(const std::string& programDirectory);

class SwordTexts {
public:
    SwordTexts(std::string moduleDirectory, LibraryPlaces places, VerseCounts counts);
    ~SwordTexts();
    SwordTexts(const SwordTexts&) = delete;
    SwordTexts& operator=(const SwordTexts&) = delete;

    // The library, opened the first time; null when the module is missing, not sound or of another
    // build, or the SWORD library fails (error() says so, in Russian, for the user).
    const TextLibrary* library();
    const std::string& error() const { return error_; }

private:
    std::string moduleDirectory_;
    LibraryPlaces places_;
    VerseCounts counts_;
    bool tried_ = false;
    std::unique_ptr<TextLibrary> library_;  // its code lives in the module, which is never unloaded
    std::string error_;
};

}  // namespace lexaro::bibles

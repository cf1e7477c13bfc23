#pragma once
// What the program and the SwordTexts module share. The module is built with the program, from the
// same headers, so a C++ object crosses; the version guards against a module of another build.

#include <cstdint>

#include "sword/text_library.h"

namespace lexaro::bibles {

inline constexpr std::uint32_t kSwordPluginVersion = 1;
inline constexpr const char* kSwordModule = "SwordTexts";
inline constexpr const char* kSwordVersionExport = "lexaroSwordPluginVersion";
inline constexpr const char* kSwordOpenExport = "lexaroOpenSwordLibrary";

}  // namespace lexaro::bibles

extern "C" {
using LexaroSwordPluginVersion = std::uint32_t (*)();
// A new library the caller owns; null when the SWORD library fails to open.
using LexaroOpenSwordLibrary = lexaro::bibles::TextLibrary* (*)(const lexaro::bibles::LibraryPlaces* places,
                                                                const lexaro::bibles::VerseCounts* counts);
}

// The SwordTexts module: the SWORD library behind the text interface, loaded by the program when
// it first wants a SWORD text.

#include "sword/sword_plugin.h"

#include "sword/sword_library.h"

extern "C" __attribute__((visibility("default"))) std::uint32_t lexaroSwordPluginVersion() {
    return lexaro::bibles::kSwordPluginVersion;
}

extern "C" __attribute__((visibility("default"))) lexaro::bibles::TextLibrary* lexaroOpenSwordLibrary(
    const lexaro::bibles::LibraryPlaces* places, const lexaro::bibles::VerseCounts* counts) {
    if (!places || !counts) return nullptr;
    try {
        return new lexaro::bibles::SwordLibrary(*places, *counts);
    } catch (...) {
        return nullptr;
    }
}

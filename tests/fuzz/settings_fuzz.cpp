// Settings.dat: any bytes; a full record survives a load and save unchanged.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "storage/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto settings = storage::parseSettings(bytes);
    if (size < storage::kSettingsSize) {
        if (settings) std::abort();
        return 0;
    }
    if (!settings || storage::serializeSettings(*settings) != bytes.substr(0, storage::kSettingsSize)) std::abort();
    return 0;
}

#pragma once
// Settings.dat: the 16-byte settings record, integers little-endian.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lexaro::storage {

inline constexpr const char* kSettingsFileName = "Settings.dat";
inline constexpr std::size_t kSettingsSize = 16;
inline constexpr std::uint32_t kSystemColour = 0x80000000;
inline constexpr std::uint32_t k3DLightColour = kSystemColour + 22;  // the design background
inline constexpr std::uint32_t kWindowColour = kSystemColour + 5;
inline constexpr std::uint32_t kWindowTextColour = kSystemColour + 8;  // the design text colour
inline constexpr std::uint32_t kWhite = 0x00FFFFFF;

struct SettingsRecord {
    std::uint32_t background = 0;       // bytes 0-3: colour value
    std::uint8_t fontSize = 0;          // byte 4
    std::uint8_t parallelPanel = 0;     // byte 5: 1 on, anything else off
    std::array<std::uint8_t, 2> gap{};  // bytes 6-7: never set, written back as read
    std::uint32_t textColour = 0;       // bytes 8-11: colour value
    std::int32_t caret = 0;             // bytes 12-15: text offset
    bool operator==(const SettingsRecord&) const = default;
};

// Nothing from a file shorter than a record: its fields would be half zero. Longer files
// give their first 16 bytes.
std::optional<SettingsRecord> parseSettings(std::string_view bytes);
std::string serializeSettings(const SettingsRecord& settings);

// The text colour to show for a loaded record: the stored one, unless it equals the background,
// which would make the text invisible. Then the design text colour, or white on a dark colour of
// its own (the window colour on a window-text background). The record keeps what was stored.
std::uint32_t textColourForDisplay(const SettingsRecord& settings);

}  // namespace lexaro::storage

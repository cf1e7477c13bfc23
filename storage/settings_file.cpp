/*
 * Maps the settings record to fixed byte positions and back, and picks a text colour that can be
 * seen. The reader and the writer must agree on the order and width of each field: a change in one
 * needs the same change in the other.
 */
#include "storage/settings_file.h"

namespace lexaro::storage {
namespace {

std::uint32_t readUInt32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void writeUInt32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// A colour of its own (0x00BBGGRR) that black text would hardly show on.
bool darkOwnColour(std::uint32_t value) {
    // A system colour has no red, green and blue here to weigh.
    if (value & kSystemColour) return false;
    const std::uint32_t red = value & 0xFF, green = value >> 8 & 0xFF, blue = value >> 16 & 0xFF;
    // The weights add up to 1000, hence the 1000 on the right: full red gives 76245 and is dark,
    // full green gives 149685 and isn't.
    return 299 * red + 587 * green + 114 * blue < 128 * 1000;
}

}  // namespace

std::optional<SettingsRecord> parseSettings(std::string_view bytes) {
    // A longer input is accepted and its extra bytes ignored.
    if (bytes.size() < kSettingsSize) return std::nullopt;
    SettingsRecord settings;
    settings.background = readUInt32(bytes, 0);
    settings.fontSize = static_cast<std::uint8_t>(bytes[4]);
    settings.parallelPanel = static_cast<std::uint8_t>(bytes[5]);
    settings.gap = {static_cast<std::uint8_t>(bytes[6]), static_cast<std::uint8_t>(bytes[7])};
    settings.textColour = readUInt32(bytes, 8);
    settings.caret = static_cast<std::int32_t>(readUInt32(bytes, 12));
    return settings;
}

std::string serializeSettings(const SettingsRecord& settings) {
    std::string out;
    out.reserve(kSettingsSize);
    writeUInt32(out, settings.background);
    out.push_back(static_cast<char>(settings.fontSize));
    out.push_back(static_cast<char>(settings.parallelPanel));
    out.push_back(static_cast<char>(settings.gap[0]));
    out.push_back(static_cast<char>(settings.gap[1]));
    writeUInt32(out, settings.textColour);
    writeUInt32(out, static_cast<std::uint32_t>(settings.caret));
    return out;
}

std::uint32_t textColourForDisplay(const SettingsRecord& settings) {
    // Only equal values are replaced, and only in the result; the settings keep what was stored.
    if (settings.textColour != settings.background) return settings.textColour;
    if (settings.background == kWindowTextColour) return kWindowColour;
    // With both colours 0x000000FF, a red, the text becomes white; with both white it becomes the
    // window text colour.
    return darkOwnColour(settings.background) ? kWhite : kWindowTextColour;
}

}  // namespace lexaro::storage

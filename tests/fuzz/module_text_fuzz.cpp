// A module's text stream: any bytes. The UTF-8 check agrees with a decoder written the other way
// round (decode, then judge the code point), and a text the module check passes is valid UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "commentary/text_check.h"
#include "text/utf8.h"

namespace {

// Decodes each sequence by its lead byte's length, then judges the code point it gives.
bool decodesCleanly(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int length = lead < 0x80             ? 1
                     : (lead & 0xE0) == 0xC0 ? 2
                     : (lead & 0xF0) == 0xE0 ? 3
                     : (lead & 0xF8) == 0xF0 ? 4
                                             : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        std::uint32_t point = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = (point << 6) | (next & 0x3F);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro::commentary;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool valid = lexaro::utf8::isValid(bytes);
    if (valid != decodesCleanly(bytes)) std::abort();
    bool html = false;
    const std::string problem = checkModuleText(bytes, html);
    if (problem.empty() && !valid) std::abort();
    if (problem.empty() && html && bytes.find('<') == std::string_view::npos) std::abort();
    // Every byte below 0x80 is a whole character: ASCII text is always valid.
    bool ascii = true;
    for (unsigned char c : bytes) ascii = ascii && c < 0x80;
    if (ascii && !valid) std::abort();
    return 0;
}

#include "study/fold.h"

#include "text/utf8.h"

namespace lexaro::study {
namespace {

struct Shift {
    char32_t first, last;  // capitals
    char32_t lower;        // the small letter of first
};

// The capitals and the small letters they fold to.
constexpr Shift kShifts[] = {
    {U'A', U'Z', U'a'},       {0x00C0, 0x00D6, 0x00E0},  // À..Ö
    {0x00D8, 0x00DE, 0x00F8},                            // Ø..Þ
    {0x0386, 0x0386, 0x03AC},                            // Ά
    {0x0388, 0x038A, 0x03AD},                            // Έ..Ί
    {0x038C, 0x038C, 0x03CC},                            // Ό
    {0x038E, 0x038F, 0x03CD},                            // Ύ, Ώ
    {0x0391, 0x03A1, 0x03B1},                            // Α..Ρ
    {0x03A3, 0x03AB, 0x03C3},                            // Σ..Ϋ
    {0x0400, 0x040F, 0x0450},                            // Ѐ..Џ
    {0x0410, 0x042F, 0x0430},                            // А..Я
};

char32_t fold(char32_t c) {
    for (const Shift& shift : kShifts)
        if (c >= shift.first && c <= shift.last) {
            c = shift.lower + (c - shift.first);
            break;
        }
    if (c == 0x03C2) c = 0x03C3;  // final sigma as any other
    if (c == 0x0451) c = 0x0435;  // ё as е
    return c;
}

}  // namespace

std::string searchKey(std::string_view utf8Text) {
    std::string key;
    key.reserve(utf8Text.size());
    for (std::size_t at = 0; at < utf8Text.size();) {
        const utf8::Sequence sequence = utf8::decode(utf8Text, at);
        at += sequence.length;
        utf8::append(key, sequence.valid ? fold(sequence.codePoint) : char32_t{0xFFFD});
    }
    return key;
}

}  // namespace lexaro::study

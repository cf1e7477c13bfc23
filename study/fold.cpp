#include "study/fold.h"

#include "text/utf8.h"

namespace lexaro::study {
namespace {

char32_t fold(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0x0410 && c <= 0x042F)
        c += 0x20;  // А..Я
    else if (c >= 0x0400 && c <= 0x040F)
        c += 0x50;  // Ѐ..Џ
    else if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        c += 0x20;  // À..Þ but ×
    else if (c >= 0x0391 && c <= 0x03A9 && c != 0x03A2)
        c += 0x20;  // Α..Ω
    else if (c == 0x03C2)
        c = 0x03C3;               // final sigma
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

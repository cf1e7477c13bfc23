#include "commentary/text_check.h"

#include <algorithm>
#include <array>
#include <vector>

namespace lexaro::commentary {
namespace {

constexpr std::array<std::string_view, 14> kAllowedTags = {"h1", "h2", "h3", "p",  "b",  "i",  "ul",
                                                           "li", "table", "tr", "td", "th", "br", "hr"};
constexpr std::array<std::string_view, 4> kAllowedAttributes = {"border", "cellpadding", "cellspacing", "colspan"};

bool isVoid(std::string_view tag) { return tag == "br" || tag == "hr"; }

std::string lineOf(std::string_view text, std::size_t at) {
    return "line " + std::to_string(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
}

}  // namespace

bool validUtf8(std::string_view text) {
    // Well-formed UTF-8 (Unicode table 3-7): no overlong forms, no surrogates, nothing past U+10FFFF.
    std::size_t i = 0;
    const std::size_t size = text.size();
    auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    auto inRange = [&](std::size_t at, unsigned char low, unsigned char high) {
        return at < size && byte(at) >= low && byte(at) <= high;
    };
    while (i < size) {
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            i += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            if (!inRange(i + 1, 0x80, 0xBF)) return false;
            i += 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
            if (!inRange(i + 1, low, high) || !inRange(i + 2, 0x80, 0xBF)) return false;
            i += 3;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
            if (!inRange(i + 1, low, high) || !inRange(i + 2, 0x80, 0xBF) || !inRange(i + 3, 0x80, 0xBF)) return false;
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

std::string checkModuleText(std::string_view text, bool& isHtml) {
    if (!validUtf8(text)) return "the text is not valid UTF-8";
    const auto first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    isHtml = first != std::string_view::npos && text[first] == '<';
    if (!isHtml) return {};

    std::vector<std::string> open;
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const auto close = text.find('>', pos);
        if (close == std::string_view::npos) return lineOf(text, pos) + ": a tag is not closed with '>'";
        std::string_view tag = text.substr(pos + 1, close - pos - 1);
        const bool ending = !tag.empty() && tag.front() == '/';
        if (ending) tag.remove_prefix(1);
        const auto nameEnd = tag.find_first_of(" \t\r\n/");
        std::string name(tag.substr(0, nameEnd));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (std::find(kAllowedTags.begin(), kAllowedTags.end(), name) == kAllowedTags.end())
            return lineOf(text, pos) + ": tag <" + name + "> is not allowed (no links, scripts, styles or images)";
        if (!ending && nameEnd != std::string_view::npos) {
            // Attributes: only the table's layout ones, no quotes hiding a '<' or '>'.
            std::string_view attributes = tag.substr(nameEnd);
            std::size_t at = 0;
            while ((at = attributes.find_first_not_of(" \t\r\n/", at)) != std::string_view::npos) {
                const auto nameStop = attributes.find_first_of("= \t\r\n", at);
                const std::string_view attribute = attributes.substr(at, nameStop - at);
                if (std::find(kAllowedAttributes.begin(), kAllowedAttributes.end(), attribute) == kAllowedAttributes.end())
                    return lineOf(text, pos) + ": attribute '" + std::string(attribute) + "' is not allowed";
                at = attributes.find_first_of(" \t\r\n", nameStop == std::string_view::npos ? attributes.size() : nameStop);
                if (at == std::string_view::npos) break;
            }
        }
        if (isVoid(name)) {
        } else if (!ending) {
            open.push_back(name);
        } else {
            if (open.empty() || open.back() != name)
                return lineOf(text, pos) + ": </" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
            open.pop_back();
        }
        pos = close + 1;
    }
    if (!open.empty()) return "<" + open.back() + "> is never closed";
    return {};
}

}  // namespace lexaro::commentary

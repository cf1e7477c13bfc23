/*
 * Checks a text in one forward pass and stops at the first problem, which it returns as a message.
 * Plain text needs valid UTF-8 and nothing more. In HTML, each tag is cut out between '<' and the
 * next '>', its name and attributes are compared with the allowed lists, and a stack of open
 * elements proves the nesting. An empty stack at the end means that the text is sound.
 */
#include "commentary/text_check.h"

#include <algorithm>
#include <array>
#include <vector>

#include "text/utf8.h"

namespace lexaro::commentary {
namespace {

constexpr std::array<std::string_view, 14> kAllowedTags = {"h1", "h2",    "h3", "p",  "b",  "i",  "ul",
                                                           "li", "table", "tr", "td", "th", "br", "hr"};
constexpr std::array<std::string_view, 4> kAllowedAttributes = {"border", "cellpadding", "cellspacing", "colspan"};

bool isVoid(std::string_view tag) { return tag == "br" || tag == "hr"; }

std::string lineOf(std::string_view text, std::size_t at) {
    return "line " + std::to_string(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n') + 1);
}

}  // namespace

std::string checkModuleText(std::string_view text, bool& isHtml) {
    if (!utf8::isValid(text)) return "the text is not valid UTF-8";
    // The set holds the three bytes of a UTF-8 byte order mark as well as blanks, so a mark before
    // the first tag does not make the text plain. An empty or blank text counts as plain.
    const auto first = text.find_first_not_of(" \t\r\n\xEF\xBB\xBF");
    isHtml = first != std::string_view::npos && text[first] == '<';
    if (!isHtml) return {};

    std::vector<std::string> open;
    std::size_t pos = 0;
    while ((pos = text.find('<', pos)) != std::string_view::npos) {
        const auto close = text.find('>', pos);
        if (close == std::string_view::npos) return lineOf(text, pos) + ": a tag is not closed with '>'";
        // For "</td>" this is "/td", which becomes an ending tag named "td". A bare '<' in running
        // text is also read as a tag and fails on its name, so texts must write it as an entity.
        std::string_view tag = text.substr(pos + 1, close - pos - 1);
        const bool ending = !tag.empty() && tag.front() == '/';
        if (ending) tag.remove_prefix(1);
        const auto nameEnd = tag.find_first_of(" \t\r\n/");
        std::string name(tag.substr(0, nameEnd));
        // Tag names match in either case; attribute names below are compared as written.
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (std::find(kAllowedTags.begin(), kAllowedTags.end(), name) == kAllowedTags.end())
            return lineOf(text, pos) + ": tag <" + name + "> is not allowed (no links, scripts, styles or images)";
        if (!ending && nameEnd != std::string_view::npos) {
            // Attributes: only the table's layout ones, no quotes hiding a '<' or '>'.
            std::string_view attributes = tag.substr(nameEnd);
            std::size_t at = 0;
            // In " border=1 colspan=2", the name "border" runs from 1 to the '=' at 7, and the
            // search for a blank then skips the value to 9, where the next round starts. A blank
            // before '=' is refused, since the '=' would then begin an attribute with an empty
            // name.
            while ((at = attributes.find_first_not_of(" \t\r\n/", at)) != std::string_view::npos) {
                const auto nameStop = attributes.find_first_of("= \t\r\n", at);
                const std::string_view attribute = attributes.substr(at, nameStop - at);
                if (std::find(kAllowedAttributes.begin(), kAllowedAttributes.end(), attribute) ==
                    kAllowedAttributes.end())
                    return lineOf(text, pos) + ": attribute '" + std::string(attribute) + "' is not allowed";
                at = attributes.find_first_of(" \t\r\n",
                                              nameStop == std::string_view::npos ? attributes.size() : nameStop);
                if (at == std::string_view::npos) break;
            }
        }
        // Void tags have no content to close, so they stay off the stack.
        if (isVoid(name)) {
        } else if (!ending) {
            open.push_back(name);
        } else {
            // An ending tag must match the innermost open element: "<b><i></b>" fails because <i>
            // is on top.
            if (open.empty() || open.back() != name)
                return lineOf(text, pos) + ": </" + name + "> closes " +
                       (open.empty() ? "nothing" : "<" + open.back() + ">");
            open.pop_back();
        }
        pos = close + 1;
    }
    if (!open.empty()) return "<" + open.back() + "> is never closed";
    return {};
}

}  // namespace lexaro::commentary

#pragma once
// Whether a module's text is sound: valid UTF-8, and for an HTML fragment well-formed tags of
// the few kinds the texts use, with no links, scripts, styles or images.

#include <string>
#include <string_view>

namespace lexaro::commentary {

// isHtml is set when the text is an HTML fragment (it begins with a tag). Returns the first
// problem found, or "" when the text is sound.
std::string checkModuleText(std::string_view text, bool& isHtml);

}  // namespace lexaro::commentary

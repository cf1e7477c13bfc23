#include "text/passage.h"

#include <regex>

namespace lexaro::text {

std::optional<WrittenPassage> splitPassage(std::string_view written) {
    static const std::regex pattern(R"(^\s*(.*?)\s*(\d+)(?::(\d+)(?:-(\d+))?)?\s*$)");
    const std::string text(written);
    std::smatch match;
    if (!std::regex_match(text, match, pattern) || match[1].length() == 0) return std::nullopt;
    return WrittenPassage{match[1].str(), match[2].str(), match[3].str(), match[4].str()};
}

}  // namespace lexaro::text

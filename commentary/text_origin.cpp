#include "commentary/text_origin.h"

#include <array>
#include <cctype>

namespace lexaro::commentary {
namespace {

// The editions the modules hold and their tradition: one entry per publisher.
struct Edition {
    std::string_view publisher;
    std::string_view tradition;
};
constexpr std::array kEditions = {
    Edition{"Tyndale House", "протестантское издание, не святоотеческое толкование"},
    Edition{"Biblica", "протестантское издание, не святоотеческое толкование"},
};

constexpr std::size_t kLongestSource = 400;  // bytes, some 200 letters: a line under a caption, not a paragraph

// The section's first paragraph, tags and all.
std::string_view sectionText(std::string_view html) {
    constexpr std::string_view heading = "<h2>Источник</h2>";
    constexpr std::string_view lead = "<b>Источники.</b>";
    std::size_t start = html.find(heading);
    if (start != std::string_view::npos) {
        start = html.find("<p>", start);
        if (start == std::string_view::npos) return {};
        start += 3;
    } else {
        start = html.find(lead);
        if (start == std::string_view::npos) return {};
        start += lead.size();
    }
    const std::size_t end = html.find("</p>", start);
    return html.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

std::string withoutTags(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') inTag = true;
        if (!inTag) {
            if (text.substr(i, 5) == "&amp;") {
                plain += '&';
                i += 4;
            } else if (text.substr(i, 6) == "&nbsp;") {
                plain += ' ';
                i += 5;
            } else {
                plain += c;
            }
        }
        if (c == '>') inTag = false;
    }
    return plain;
}

// Brackets that name a repository or a file ("(репозиторий …, файл a/b.md)") say nothing to a reader.
std::string withoutFileNotes(const std::string& text) {
    std::string kept;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t open = text.find(" (", from);
        const std::size_t close = open == std::string::npos ? std::string::npos : text.find(')', open);
        if (close == std::string::npos) break;
        const bool namesFile = text.substr(open, close - open).find('/') != std::string::npos;
        kept.append(text, from, (namesFile ? open : close + 1) - from);
        from = close + 1;
    }
    kept.append(text, std::min(from, text.size()));
    return kept;
}

bool upperCaseAt(std::string_view text, std::size_t at) {
    if (at >= text.size()) return false;
    const auto first = static_cast<unsigned char>(text[at]);
    if (std::isupper(first)) return true;
    if (at + 1 >= text.size()) return false;
    const auto second = static_cast<unsigned char>(text[at + 1]);
    // UTF-8 of А–Я (U+0410–U+042F) and Ё (U+0401).
    return (first == 0xD0 && ((second >= 0x90 && second <= 0xAF) || second == 0x81));
}

// Up to the first full stop that ends a sentence: one followed by a blank and a capital, after
// a word longer than an abbreviation ("vol. I" goes on).
std::string_view firstSentence(std::string_view text) {
    for (std::size_t dot = text.find(". "); dot != std::string_view::npos; dot = text.find(". ", dot + 1)) {
        const std::size_t wordStart = text.find_last_of(' ', dot);
        const std::size_t wordLength = dot - (wordStart == std::string_view::npos ? 0 : wordStart + 1);
        if (wordLength > 3 && upperCaseAt(text, dot + 2)) return text.substr(0, dot + 1);
    }
    return text;
}

std::string trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(" \n\r\t");
    if (start == std::string_view::npos) return {};
    const std::size_t end = text.find_last_not_of(" \n\r\t");
    return std::string(text.substr(start, end - start + 1));
}

// Cut at the last blank before the limit, never inside a UTF-8 character.
std::string shortened(std::string text) {
    if (text.size() <= kLongestSource) return text;
    std::size_t cut = text.rfind(' ', kLongestSource);
    if (cut == std::string::npos) cut = kLongestSource;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    while (!text.empty() && (text.back() == ',' || text.back() == ';' || text.back() == ' ')) text.pop_back();
    return text + "…";
}

}  // namespace

TextOrigin textOrigin(std::string_view html) {
    TextOrigin origin;
    const std::string plain = withoutFileNotes(withoutTags(sectionText(html)));
    origin.source = shortened(trimmed(firstSentence(trimmed(plain))));
    for (const Edition& edition : kEditions)
        if (origin.source.find(edition.publisher) != std::string::npos) {
            origin.tradition = edition.tradition;
            break;
        }
    return origin;
}

std::string originLine(const TextOrigin& origin) {
    if (origin.source.empty()) return {};
    std::string line = "Источник: " + origin.source;
    if (!origin.tradition.empty()) {
        if (line.back() == '.') line.pop_back();
        line += " — " + origin.tradition + ".";
    }
    return line;
}

}  // namespace lexaro::commentary

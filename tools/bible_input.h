#pragma once
// The Bible text as the embedding steps take it in: read whole and checked against the scripture
// grammar, each fault reported the way a compiler reports one, so a broken text fails the build
// with its lines named.

#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "text/grammar.h"
#include "tools/embed_support.h"

namespace lexaro::tools {

// "path:line: error: message (offset N)" for each fault.
inline void reportFaults(const std::string& path, const std::vector<text::GrammarError>& errors) {
    for (const auto& error : errors)
        std::cerr << path << ':' << error.line << ": error: " << error.message << " (offset " << error.offset << ")\n";
}

struct CheckedBible {
    std::string text;
    text::ScriptureLayout layout;
};

// Nothing, with the reason on standard error, when the file cannot be read or breaks the grammar.
inline std::optional<CheckedBible> readCheckedBible(const std::string& path) {
    auto text = readWholeFile(path);
    if (!text) {
        std::cerr << path << ": error: cannot read the Bible text (set LEXARO_DATA_DIR to the data folder)\n";
        return std::nullopt;
    }
    auto checked = text::checkScripture(*text, text::GrammarRules::bible());
    if (!checked.ok()) {
        reportFaults(path, checked.errors);
        std::cerr << path << ": the text breaks the scripture grammar; nothing was embedded\n";
        return std::nullopt;
    }
    return CheckedBible{std::move(*text), std::move(checked.layout)};
}

}  // namespace lexaro::tools

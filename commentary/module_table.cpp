/*
 * Builds the map table and the text table by including module_texts.def twice, each time with one
 * of its two macros defined as nothing, so each table keeps just its own kind of line, in file
 * order. Both are built on first use and then stay unchanged until the program ends, so the spans
 * and pointers handed out remain valid. Lookups of a single entry scan from the front, and the
 * first match wins.
 */
#include "commentary/module_table.h"

#include <vector>

#include "text/cp1251.h"

namespace lexaro::commentary {
namespace {

const std::vector<MapEntry>& mapTable() {
    static const std::vector<MapEntry> table{
#define LEXARO_MODULE_TEXT(module, exportName, book, label)
#define LEXARO_ATLAS_MAP(name, label) MapEntry{cp1251::literal(label).str(), name},
#include "commentary/module_texts.def"
#undef LEXARO_ATLAS_MAP
#undef LEXARO_MODULE_TEXT
    };
    return table;
}

const std::vector<TextEntry>& textTable() {
    static const std::vector<TextEntry> table{
#define LEXARO_MODULE_TEXT(module, exportName, book, label) \
    TextEntry{cp1251::literal(label).str(), module, exportName, book},
#define LEXARO_ATLAS_MAP(name, label)
#include "commentary/module_texts.def"
#undef LEXARO_ATLAS_MAP
#undef LEXARO_MODULE_TEXT
    };
    return table;
}

template <typename Entries>
int placeOfLabel(const Entries& entries, std::string_view label) {
    // The first entry gives 1, which leaves 0 free for no match; labels compare byte for byte, so
    // a UTF-8 Cyrillic label finds nothing.
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].label == label) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

std::span<const MapEntry> maps() { return mapTable(); }
std::span<const TextEntry> texts() { return textTable(); }
int mapOfLabel(std::string_view label) { return placeOfLabel(mapTable(), label); }
int textOfLabel(std::string_view label) { return placeOfLabel(textTable(), label); }

std::vector<std::string> textExportsOf(std::string_view module) {
    std::vector<std::string> exports;
    for (const TextEntry& text : textTable())
        if (text.module == module) exports.push_back(text.exportName);
    return exports;
}

int bookOfText(std::string_view module, std::string_view exportName) {
    for (const TextEntry& text : textTable())
        if (text.module == module && text.exportName == exportName) return text.book;
    return 0;
}

const TextEntry* commentaryOnBook(int book) {
    // Supplements carry book 0, so without this a search for 0 would return the first of them.
    if (book == 0) return nullptr;
    for (const TextEntry& text : textTable())
        if (text.book == book) return &text;
    return nullptr;
}

}  // namespace lexaro::commentary

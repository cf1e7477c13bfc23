#pragma once
// Which tree labels open which map or text, and from which module: the lines of
// commentary/module_texts.def, the one list the module build reads too.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexaro::commentary {

// The module that shows the maps.
inline constexpr std::string_view kAtlasModule = "Atlas";

struct MapEntry {
    std::string label;  // cp1251 tree label
    std::string name;   // the map's name for the atlas module
};

struct TextEntry {
    std::string label;   // cp1251 tree label; also the viewer's caption
    std::string module;  // base name of the module file
    std::string exportName;
    int book = 0;  // the book the commentary sits under in the tree, 0 for a supplement
};

// In the order of the contents tree.
std::span<const MapEntry> maps();
std::span<const TextEntry> texts();

// 1-based places in the tables above, 0 when the label is none of them.
int mapOfLabel(std::string_view label);
int textOfLabel(std::string_view label);

// The text exports of a module in table order; none for a module the table does not name.
std::vector<std::string> textExportsOf(std::string_view module);

// The book a text comments on, 0 for a supplement or a text the table does not name.
int bookOfText(std::string_view module, std::string_view exportName);
// The first commentary on a book in table order; none when no commentary covers it.
const TextEntry* commentaryOnBook(int book);

}  // namespace lexaro::commentary

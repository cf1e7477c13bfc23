#pragma once
// Which tree labels open which map or text, and from which module.

#include <span>
#include <string>
#include <string_view>

namespace lexaro::commentary {

struct MapEntry {
    std::string label;  // cp1251 tree label
    std::string name;   // the map's name for the atlas module
};

struct TextEntry {
    std::string label;  // cp1251 tree label; also the viewer's caption
    std::string module; // base name of the module file
    std::string exportName;
};

// In the order the tree tests them: the maps first, then the texts.
std::span<const MapEntry> maps();
std::span<const TextEntry> texts();

// 1-based places in the tables above, 0 when the label is none of them.
int mapOfLabel(std::string_view label);
int textOfLabel(std::string_view label);

}  // namespace lexaro::commentary

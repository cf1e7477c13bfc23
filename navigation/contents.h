#pragma once
// The fixed contents of the tree: testaments, groups, books, commentaries and supplements,
// and what opening a node means.

#include <string>
#include <string_view>
#include <vector>

#include "text/book_table.h"

namespace lexaro::navigation {

enum NodeImage : int { ClosedBookImage = 0, OpenBookImage = 1, MapImage = 2 };

struct ContentsNode {
    std::string label;  // cp1251
    int level = 0;      // 0 for the three roots
    NodeImage image = ClosedBookImage;
};

// The nodes in top-to-bottom order: a node's place is its absolute index, and its parent is
// the nearest node above it one level up.
const std::vector<ContentsNode>& contentsNodes();

enum class ContentsAction {
    Nothing,      // no node, or "Ветхий Завет"
    ShowMap,      // index: place in the map table
    OpenText,     // index: place in the text table
    OpenBook,     // index: book number
    StayAndPush,  // a group label: the view stays, its place is recorded again
    Readings,     // the readings of the day, in their own window
};

struct ContentsChoice {
    ContentsAction action = ContentsAction::Nothing;
    int index = 0;
};

// What opening the node with this label and absolute index does (-1: no node selected).
ContentsChoice chooseContents(std::string_view label, int absoluteIndex, const text::BookTable& books);

}  // namespace lexaro::navigation

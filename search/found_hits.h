#pragma once
// The state a Bible-text search leaves for the found-word list: the hits with their lines
// (FoundPos) and how many characters a chosen hit covers (FoundLen).

#include "search/search_engine.h"

namespace lexaro::search {

struct FoundHits {
    SearchResult result;  // entry k belongs to line k of the list
    int foundLen = 0;     // the search text's length at the latest press of "Найти"
};

}  // namespace lexaro::search

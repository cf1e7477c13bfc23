#pragma once
// The Bible-text search's index of the embedded Bible, built and embedded at build time.

#include "search/search_index.h"

namespace lexaro::search::embedded {

SearchIndexView searchIndex();

}  // namespace lexaro::search::embedded

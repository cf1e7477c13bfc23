#pragma once
// The Bible's word index, built and embedded into the program at build time.

#include "search/word_index_tables.h"

namespace lexaro::search::embedded {

WordIndexView wordIndex();

}  // namespace lexaro::search::embedded

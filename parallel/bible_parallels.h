#pragma once
// The parallel-passage table carried inside the program, indexed once.

#include "parallel/parallel_lookup.h"

namespace lexaro::parallel {

const ParallelIndex& bibleParallels();

}  // namespace lexaro::parallel

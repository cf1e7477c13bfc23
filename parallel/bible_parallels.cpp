/*
 * Builds the index on the first call and returns that same one afterwards.
 */
#include "parallel/bible_parallels.h"

#include "text/embedded_bible.h"

namespace lexaro::parallel {

const ParallelIndex& bibleParallels() {
    static const ParallelIndex index(text::embedded::parallelText());
    return index;
}

}  // namespace lexaro::parallel

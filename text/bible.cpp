/*
 * Builds the one shared Bible on the first call; later calls return the same object.
 */
#include "text/embedded_bible.h"
#include "text/scripture.h"

namespace lexaro::text {

const Scripture& Scripture::bible() {
    static const Scripture bible(embedded::bibleText(), embedded::bibleLayout(), BookTable::bibleEntries());
    return bible;
}

}  // namespace lexaro::text

// The parallel-passage table: any bytes are checked and indexed without a crash, and a
// lookup never lists more than the entries hold.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "parallel/parallel_grammar.h"
#include "parallel/parallel_lookup.h"
#include "text/scripture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    const std::string table(reinterpret_cast<const char*>(data), size);
    static const auto catalogue = parallel::VerseCatalogue::bible(text::Scripture::bible().layout());
    parallel::checkParallelTable(table, catalogue);
    const parallel::ParallelIndex index(table);
    for (const char* key : {"1", "2", "22", "77", "255", "300", ""}) {
        const auto list = index.lookup(text::Scripture::bible().books(), key, "1", "1");
        if (list.items.size() != list.entries.size() || list.entries.size() > parallel::kMaxEntries) std::abort();
        if (list.found == list.items.empty()) std::abort();
    }
    return 0;
}

// A backup of the marks to import: any bytes. What is taken holds only marks the store accepts,
// writing it and reading that again gives the same backup, and importing it into a database
// twice adds it once; what is refused says why.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "study/backup.h"
#include "study/mark_store.h"

namespace {

bool same(const lexaro::study::Backup& a, const lexaro::study::Backup& b) {
    if (a.labels.size() != b.labels.size() || a.marks.size() != b.marks.size()) return false;
    for (std::size_t k = 0; k < a.marks.size(); ++k) {
        const auto &x = a.marks[k], &y = b.marks[k];
        if (x.uid != y.uid || x.kind != y.kind || x.colour != y.colour || x.first != y.first || x.last != y.last ||
            x.note != y.note || x.created != y.created || x.changed != y.changed || x.labels.size() != y.labels.size())
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro::study;
    const ParsedBackup parsed = parseBackup(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.backup) {
        if (parsed.problem.empty()) std::abort();
        return 0;
    }
    for (const Mark& mark : parsed.backup->marks)
        if (markProblem(mark)) std::abort();
    const ParsedBackup again = parseBackup(toJson(*parsed.backup));
    if (!again.backup || !same(*again.backup, *parsed.backup)) std::abort();

    MarkStore store;
    if (!store.open(":memory:").writable()) std::abort();
    const ImportReport first = store.import(*parsed.backup);
    if (!first.ok()) std::abort();
    const int count = store.markCount();
    if (count != first.marksAdded) std::abort();
    const ImportReport second = store.import(*parsed.backup);
    if (!second.ok() || second.marksAdded != 0 || store.markCount() != count) std::abort();
    return 0;
}

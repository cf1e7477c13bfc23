// The reference of a caret: the line index against the two upward line scans, over the same
// caret offsets; and what start-up pays to get the embedded text and its index ready.
//
//   ./lexaro_bench --benchmark_filter=Reference
// The ratio of Reference/Scan to Reference/Indexed is the speed-up.

#include <vector>

#include <benchmark/benchmark.h>

#include "tests/support/line_scan_reference.h"
#include "text/embedded_bible.h"
#include "text/grammar.h"
#include "text/reference.h"

namespace {

using lexaro::text::Offset;
using lexaro::text::Scripture;

// Carets spread evenly over the whole text, so long chapters weigh as they do for a reader.
const std::vector<Offset>& carets() {
    static const std::vector<Offset> offsets = [] {
        std::vector<Offset> result;
        const Offset size = Scripture::bible().size();
        for (Offset offset = 7; offset < size; offset += 4099) result.push_back(offset);
        return result;
    }();
    return offsets;
}

void Reference_Indexed(benchmark::State& state) {
    const auto& bible = Scripture::bible();
    for (auto _ : state)
        for (Offset caret : carets()) benchmark::DoNotOptimize(lexaro::text::referenceAt(bible, caret));
    state.SetItemsProcessed(state.iterations() * carets().size());
}
BENCHMARK(Reference_Indexed);

void Reference_Scan(benchmark::State& state) {
    const auto& bible = Scripture::bible();
    for (auto _ : state)
        for (Offset caret : carets())
            benchmark::DoNotOptimize(lexaro::testing::scanReference(bible.text(), bible.books(), caret));
    state.SetItemsProcessed(state.iterations() * carets().size());
}
BENCHMARK(Reference_Scan);

// Start-up: the embedded layout turned into the index the program works with.
void Startup_IndexFromEmbeddedLayout(benchmark::State& state) {
    for (auto _ : state) {
        Scripture scripture(lexaro::text::embedded::bibleText(), lexaro::text::embedded::bibleLayout(),
                            lexaro::text::BookTable::bibleEntries());
        benchmark::DoNotOptimize(scripture.lineCount());
    }
}
BENCHMARK(Startup_IndexFromEmbeddedLayout)->Unit(benchmark::kMillisecond);

// For comparison: checking and indexing the text at run time instead of at build time.
void Startup_CheckTextAtRunTime(benchmark::State& state) {
    const auto rules = lexaro::text::GrammarRules::bible();
    for (auto _ : state) {
        auto result = lexaro::text::checkScripture(lexaro::text::embedded::bibleText(), rules);
        benchmark::DoNotOptimize(result.layout.lines.size());
    }
}
BENCHMARK(Startup_CheckTextAtRunTime)->Unit(benchmark::kMillisecond);

}  // namespace

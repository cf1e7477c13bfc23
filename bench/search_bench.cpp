// The whole-Bible search with reference lines: the engine against the straightforward
// per-offset scan, in both case modes, for a rare text and for one that fills the hit store.
//
//   ./lexaro_bench --benchmark_filter=Search
// Each Search_Scan/x over the matching Search_Engine/x is the speed-up.

#include <benchmark/benchmark.h>

#include "search/embedded_search_index.h"
#include "search/search_engine.h"
#include "tests/support/search_scan_reference.h"
#include "text/cp1251.h"

namespace {

using lexaro::search::SearchRequest;
using lexaro::text::Scripture;

// 0: "В начале", case ignored; 1: the same, case matched; 2: "ст", case ignored; 3: "ст", case matched.
SearchRequest requestFor(int which) {
    const char* text = which < 2 ? "В начале" : "ст";
    return {lexaro::cp1251::fromUtf8(text), which % 2 == 1, 0, 0};
}

void Search_Engine(benchmark::State& state) {
    const lexaro::search::SearchEngine engine(Scripture::bible(), lexaro::search::embedded::searchIndex());
    const SearchRequest request = requestFor(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(engine.find(request));
}
BENCHMARK(Search_Engine)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void Search_Scan(benchmark::State& state) {
    const auto& bible = Scripture::bible();
    const SearchRequest request = requestFor(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(lexaro::testing::scanSearch(bible.text(), bible.books(), request));
}
BENCHMARK(Search_Scan)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// The first search of a program: its engine made afresh over the index embedded at build time, as
// the program's data makes it.
void Search_FirstFind(benchmark::State& state) {
    const SearchRequest request = requestFor(0);
    for (auto _ : state) {
        const lexaro::search::SearchEngine engine(Scripture::bible(), lexaro::search::embedded::searchIndex());
        benchmark::DoNotOptimize(engine.find(request));
    }
}
BENCHMARK(Search_FirstFind)->Unit(benchmark::kMillisecond);

// What the build step does once, and a program would do for a text other than the Bible.
void Search_BuildIndex(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(lexaro::search::buildSearchIndex(Scripture::bible()));
}
BENCHMARK(Search_BuildIndex)->Unit(benchmark::kMillisecond);

}  // namespace

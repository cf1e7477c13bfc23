// The parallel passages of a verse: the key index against the scan of the whole table.
//
//   ./lexaro_bench --benchmark_filter=Parallel
// Parallel_Scan over Parallel_Index is the speed-up.

#include <benchmark/benchmark.h>

#include "program/program_data.h"
#include "tests/support/parallel_scan_reference.h"
#include "text/embedded_bible.h"
#include "text/scripture.h"

namespace {

// Genesis 1:1 (a record near the table's start) and Revelation 22:21 (near its end).
struct Verse {
    const char *book, *chapter, *verse;
};
constexpr Verse kVerses[] = {{"1", "1", "1"}, {"77", "22", "21"}};

void Parallel_Index(benchmark::State& state) {
    static const lexaro::ProgramData data;
    const auto& index = data.parallels();
    const auto& books = lexaro::text::Scripture::bible().books();
    for (auto _ : state)
        for (const auto& v : kVerses) benchmark::DoNotOptimize(index.lookup(books, v.book, v.chapter, v.verse));
}
BENCHMARK(Parallel_Index);

void Parallel_Scan(benchmark::State& state) {
    const auto table = lexaro::text::embedded::parallelText();
    const auto& books = lexaro::text::Scripture::bible().books();
    for (auto _ : state)
        for (const auto& v : kVerses)
            benchmark::DoNotOptimize(lexaro::testing::scanParallels(table, books, v.book, v.chapter, v.verse));
}
BENCHMARK(Parallel_Scan)->Unit(benchmark::kMicrosecond);

void Parallel_BuildIndex(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(lexaro::parallel::ParallelIndex(lexaro::text::embedded::parallelText()));
}
BENCHMARK(Parallel_BuildIndex)->Unit(benchmark::kMillisecond);

}  // namespace

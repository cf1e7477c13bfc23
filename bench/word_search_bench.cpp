// The word search over the whole Bible: the embedded index against the straightforward scan of
// every verse with the same meaning (the tests' oracle), for a fixed table of queries, each with
// every form of its words (the default). The engine's time is the whole answer: reading the
// query, finding its words' forms, and the verses with their counts per book.
//
//   ./lexaro_bench --benchmark_filter=WordSearch
// Each WordSearch_Scan/x over the matching WordSearch_Engine/x is the speed-up.

#include <benchmark/benchmark.h>

#include "search/word_search.h"
#include "tests/support/word_search_scan_reference.h"
#include "text/cp1251.h"

namespace {

using lexaro::search::FormMatching;
using lexaro::search::SearchScope;
using lexaro::text::Scripture;

// The table tools/performance_report.py names, in this order.
constexpr const char* kQueries[] = {
    "Господь",               // 0: a single common word
    "Вифлеем",               // 1: a rare word
    "идти",                  // 2: the word forms of a frequent lemma ("шел", "пошли", ...)
    "вера надежда любовь",   // 3: three words
    "\"Сын Человеческий\"",  // 4: a phrase
    "любовь -бог",           // 5: an exclusion
    "благослов*",            // 6: a prefix
};

std::string queryText(const benchmark::State& state) {
    return lexaro::cp1251::fromUtf8(kQueries[static_cast<std::size_t>(state.range(0))]);
}

void WordSearch_Engine(benchmark::State& state) {
    const lexaro::search::WordSearch search(Scripture::bible(), lexaro::search::WordIndex::bible());
    const std::string text = queryText(state);
    std::size_t verses = 0;
    for (auto _ : state) {
        const auto prepared = search.prepare(lexaro::search::parseWordQuery(text), FormMatching::AllForms);
        const auto found = search.find(prepared, SearchScope());
        verses = found.verses.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["verses"] = static_cast<double>(verses);
}
BENCHMARK(WordSearch_Engine)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void WordSearch_Scan(benchmark::State& state) {
    const auto& forms = lexaro::testing::ScanWordForms::fromDataFolder();  // read once, as the index is embedded
    const auto query = lexaro::search::parseWordQuery(queryText(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            lexaro::testing::scanWordSearch(Scripture::bible(), forms, query, FormMatching::AllForms, SearchScope()));
}
BENCHMARK(WordSearch_Scan)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

}  // namespace

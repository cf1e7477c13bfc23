// The SWORD texts: opening the library (the SWORD manager with the shipped library and the
// system's), against what the manager would pay for reading the system's locale files, which the
// library skips; one verse in every text (what lexaro-cli compare reads), and one chapter in three
// texts (a chapter step with three parallel columns).
//
//   ./lexaro_sword_bench

#include <localemgr.h>

#include <benchmark/benchmark.h>

#include "sword/sword_library.h"
#include "text/scripture.h"

namespace {

using lexaro::bibles::LibraryPlaces;
using lexaro::bibles::SwordLibrary;

const lexaro::bibles::VerseCounts& counts() {
    static const auto counts = lexaro::bibles::verseCountsOf(lexaro::text::Scripture::bible());
    return counts;
}

SwordLibrary& library() {
    static SwordLibrary library(LibraryPlaces{LEXARO_SWORD_BUILD_LIBRARY}, counts());
    return library;
}

void Sword_OpenLibrary(benchmark::State& state) {
    counts();
    for (auto _ : state) {
        SwordLibrary opened(LibraryPlaces{LEXARO_SWORD_BUILD_LIBRARY}, counts());
        benchmark::DoNotOptimize(opened.texts().size());
    }
}
BENCHMARK(Sword_OpenLibrary)->Unit(benchmark::kMillisecond)->Iterations(5);

void Sword_SystemLocales(benchmark::State& state) {
    for (auto _ : state) {
        sword::LocaleMgr locales;  // every locale file of the system's SWORD library
        benchmark::DoNotOptimize(locales.getAvailableLocales().size());
    }
}
BENCHMARK(Sword_SystemLocales)->Unit(benchmark::kMillisecond)->Iterations(5);

void Sword_CompareVerse(benchmark::State& state) {
    const auto texts = library().texts();
    for (auto _ : state)
        for (const auto* text : texts) benchmark::DoNotOptimize(text->verse({54, 3, 16}).text.size());
}
BENCHMARK(Sword_CompareVerse)->Unit(benchmark::kMillisecond)->Iterations(20);

void Sword_ChapterInThreeTexts(benchmark::State& state) {
    const lexaro::text::BibleText* texts[] = {library().text("CSlElizabeth"), library().text("WLC"),
                                              library().text("StatResGNT")};
    int chapter = 1;
    for (auto _ : state) {
        for (const auto* text : texts) benchmark::DoNotOptimize(text->chapter(54, chapter).size());
        chapter = chapter % 21 + 1;  // another chapter each time, as a chapter step reads
    }
}
BENCHMARK(Sword_ChapterInThreeTexts)->Unit(benchmark::kMillisecond)->Iterations(21);

}  // namespace

BENCHMARK_MAIN();

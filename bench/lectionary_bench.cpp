// The readings of every day of a year, as a calendar or a year's overview asks for them at once:
// the keys, the name and the table's readings of 365 days. And reading the embedded table once,
// which the first day's readings pay for.
//
//   ./lexaro_bench --benchmark_filter=Lectionary

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "lectionary/embedded_lectionary.h"
#include "lectionary/readings.h"
#include "program/program_data.h"

namespace {

using namespace std::chrono;

void Lectionary_YearOfReadings(benchmark::State& state) {
    const lexaro::ProgramData data;
    data.readings();  // read before the timing, as after the first day
    data.feasts();
    const sys_days first = sys_days(year_month_day(year(2026), January, day(1)));
    for (auto _ : state)
        for (int offset = 0; offset < 365; ++offset)
            benchmark::DoNotOptimize(
                lexaro::lectionary::readingsOf(data.readings(), data.feasts(), year_month_day(first + days(offset))));
    state.SetItemsProcessed(state.iterations() * 365);
}
BENCHMARK(Lectionary_YearOfReadings)->Unit(benchmark::kMicrosecond);

void Lectionary_ReadTable(benchmark::State& state) {
    const lexaro::text::BookTable books(lexaro::text::BookTable::bibleEntries(), 0);
    for (auto _ : state) {
        std::vector<std::string> faults;
        const auto table =
            lexaro::lectionary::ReadingTable::parse(lexaro::lectionary::embedded::lectionaryText(), books, faults);
        benchmark::DoNotOptimize(table.keys().size());
    }
}
BENCHMARK(Lectionary_ReadTable)->Unit(benchmark::kMicrosecond);

}  // namespace

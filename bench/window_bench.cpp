// The reading window: start-up to a painted window with the whole text, and a font-size
// change over the whole text. Runs on the offscreen platform unless QT_QPA_PLATFORM says else.
//
//   ./lexaro_window_bench

#include <QApplication>
#include <QComboBox>

#include <benchmark/benchmark.h>

#include "reader/font_size_box.h"
#include "reader/main_form.h"
#include "reader/text_view.h"
#include "tests/support/reader_parts.h"
#include "text/scripture.h"

using lexaro::reader::test::parts;
namespace {

void Window_StartupToPaintedWindow(benchmark::State& state) {
    lexaro::text::Scripture::bible();  // the index is built once per process, before the window
    for (auto _ : state) {
        lexaro::reader::MainForm form(lexaro::text::Scripture::bible());
        form.show();
        QCoreApplication::sendPostedEvents();   // the layout requests the showing posted
        benchmark::DoNotOptimize(form.grab());  // paint every widget of the window once
    }
}
BENCHMARK(Window_StartupToPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void Window_FontSizeChange(benchmark::State& state) {
    lexaro::reader::MainForm form(lexaro::text::Scripture::bible());
    form.show();
    QCoreApplication::sendPostedEvents();
    int index = 0;
    for (auto _ : state) {
        index = index == 5 ? 10 : 5;  // alternate 13 and 18 points so every pick changes the size
        parts(form).FontSize()->setCurrentIndex(index);
        form.FontSizeChange();
        benchmark::DoNotOptimize(parts(form).r()->grab());
    }
}
BENCHMARK(Window_FontSizeChange)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

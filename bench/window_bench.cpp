// The reading window: start-up to a painted window with the whole text, a font-size change and
// a zoom step over the whole text, a jump from the reference box, a page down in the longest
// chapter, the word search's answer after the last key, the parallel texts opened and following
// a chapter step, and closing the reader. Runs on the offscreen platform unless
// QT_QPA_PLATFORM says else.
//
//   ./lexaro_window_bench

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include <benchmark/benchmark.h>

#include "reader/font_size_box.h"
#include "reader/main_form.h"
#include "reader/reader_windows.h"
#include "reader/text_view.h"
#include "reader/text_zoom.h"
#include "search/find_form.h"
#include "search/gb_edit.h"
#include "search/word_search_panel.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "text/scripture.h"
#include "texts/library_shelf.h"
#include "texts/parallel_texts_panel.h"
#include "ui/preferences.h"

using lexaro::reader::test::parts;
namespace {

void Window_StartupToPaintedWindow(benchmark::State& state) {
    lexaro::testing::bibleData();  // the data is made once per process, before the window, as at start
    for (auto _ : state) {
        lexaro::reader::MainForm form(lexaro::testing::bibleData());
        form.show();
        QCoreApplication::sendPostedEvents();   // the layout requests the showing posted
        benchmark::DoNotOptimize(form.grab());  // paint every widget of the window once
    }
}
BENCHMARK(Window_StartupToPaintedWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void Window_FontSizeChange(benchmark::State& state) {
    lexaro::reader::MainForm form(lexaro::testing::bibleData());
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

// One Ctrl+= / Ctrl+− step, the place kept, and the view repainted.
void Window_ZoomStep(benchmark::State& state) {
    lexaro::reader::MainForm form(lexaro::testing::bibleData());
    form.show();
    QCoreApplication::sendPostedEvents();
    auto* zoom = form.findChild<lexaro::reader::TextZoom*>();
    int step = 1;
    for (auto _ : state) {
        step = -step;  // 9 → 8 → 9 … points, so every step changes the size
        zoom->zoomBy(step);
        benchmark::DoNotOptimize(parts(form).r()->grab());
    }
}
BENCHMARK(Window_ZoomStep)->Unit(benchmark::kMillisecond)->Iterations(10);

// A reference typed in the box and Enter: read, located, the view moved there and repainted.
void Window_ReferenceBoxJump(benchmark::State& state) {
    lexaro::reader::MainForm form(lexaro::testing::bibleData());
    form.show();
    QCoreApplication::sendPostedEvents();
    auto* box = parts(form).referenceBox();
    bool john = false;
    for (auto _ : state) {
        john = !john;  // alternate two places far apart, so every jump moves the view
        box->setText(john ? QStringLiteral("Евангелие от Иоанна 3:16") : QStringLiteral("быт 1:1"));
        emit box->returnPressed();
        benchmark::DoNotOptimize(parts(form).r()->grab());
    }
}
BENCHMARK(Window_ReferenceBoxJump)->Unit(benchmark::kMillisecond)->Iterations(20);

// A page down inside the longest chapter, Psalm 118, which the view keeps as one paragraph of
// 176 verses, and the view repainted; back to its start, untimed, once past its end.
void Window_PageDownLongestChapter(benchmark::State& state) {
    lexaro::reader::MainForm form(lexaro::testing::bibleData());
    form.show();
    QCoreApplication::sendPostedEvents();
    auto* box = parts(form).referenceBox();
    auto* view = parts(form).r();
    auto goTo = [box](const QString& reference) {
        box->setText(reference);
        emit box->returnPressed();
    };
    goTo(QStringLiteral("Пс 119:1"));
    const int nextPsalm = view->topLine();
    goTo(QStringLiteral("Пс 118:1"));
    for (auto _ : state) {
        view->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        benchmark::DoNotOptimize(view->grab());
        if (view->topLine() >= nextPsalm) {
            state.PauseTiming();
            goTo(QStringLiteral("Пс 118:1"));
            state.ResumeTiming();
        }
    }
}
BENCHMARK(Window_PageDownLongestChapter)->Unit(benchmark::kMillisecond)->Iterations(40);

// The word-search panel: the last key of a query typed, as the window system delivers it, to
// its verses shown in the list. The time the reader waits after the last key (target: 50 ms);
// the search alone takes a few milliseconds of it. Alternates two queries a letter apart, so
// every key changes the answer.
void Window_WordSearchAfterLastKey(benchmark::State& state) {
    lexaro::reader::ReaderWindows windows;
    windows.mainForm().show();
    auto* panel = windows.mainForm().findChild<lexaro::search::WordSearchPanel*>(QStringLiteral("WordSearchPanel"));
    panel->open();
    auto* query = panel->findChild<QLineEdit*>(QStringLiteral("query"));
    query->setText(QStringLiteral("Господ"));
    QCoreApplication::sendPostedEvents();
    QEventLoop answered;
    QObject::connect(panel, &lexaro::search::WordSearchPanel::resultsShown, &answered, &QEventLoop::quit);
    bool lastLetter = false;
    for (auto _ : state) {
        lastLetter = !lastLetter;
        const int key = lastLetter ? Qt::Key_unknown : Qt::Key_Backspace;
        const QString letter = lastLetter ? QStringLiteral("ь") : QString();
        QCoreApplication::postEvent(query, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, letter));
        QCoreApplication::postEvent(query, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, letter));
        answered.exec();
        benchmark::DoNotOptimize(panel->grab());
    }
}
BENCHMARK(Window_WordSearchAfterLastKey)->Unit(benchmark::kMillisecond)->Iterations(20);

// The three texts the report's figures name, chosen in a preferences file of the benchmark's own.
void chooseThreeTexts() {
    static QTemporaryDir folder;
    static const bool chosen = [] {
        lexaro::ui::usePreferencesFile(folder.filePath(QStringLiteral("preferences.ini")));
        lexaro::ui::preferences().setValue(lexaro::texts::ParallelTextsPanel::kChosenKey,
                                           QStringList{"CSlElizabeth", "WLC", "StatResGNT"});
        return true;
    }();
    (void)chosen;
}

// The SWORD texts of the build tree, whose modules lie beside the programs, not beside the bench.
std::unique_ptr<lexaro::bibles::SwordTexts> benchTexts() {
    return std::make_unique<lexaro::bibles::SwordTexts>(
        LEXARO_PROGRAM_DIR, lexaro::bibles::defaultPlaces(LEXARO_PROGRAM_DIR),
        lexaro::bibles::verseCountsOf(lexaro::text::Scripture::bible()));
}

// "Параллельные тексты" with three texts chosen: the SWORD library opened (its module loaded once
// per process, its manager each time, as at a reader's first opening), the three columns filled
// with the caret's chapter and the window painted.
void Window_ParallelTextsOpen(benchmark::State& state) {
    chooseThreeTexts();
    for (auto _ : state) {
        state.PauseTiming();
        auto texts = benchTexts();
        auto shelf = std::make_unique<lexaro::texts::LibraryShelf>(*texts);
        auto form = std::make_unique<lexaro::reader::MainForm>(lexaro::testing::bibleData());
        form->attachTextShelf(*shelf);
        form->show();
        QCoreApplication::sendPostedEvents();
        parts(*form).navigator()->GoToChapterVerse({54, 1, 1});  // John
        form->grab();
        state.ResumeTiming();
        parts(*form).action("ParallelTexts")->trigger();
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(form->grab());
        state.PauseTiming();
        if (form->findChild<lexaro::texts::ParallelTextsPanel*>()->columns().size() != 3)
            state.SkipWithError("the three texts are not all there");
        form.reset();
        shelf.reset();
        texts.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Window_ParallelTextsOpen)->Unit(benchmark::kMillisecond)->Iterations(5);

// With the three texts open, the next or the previous chapter (Romans 14 to 16 and back) until
// the view and every column are painted.
void Window_ParallelTextsChapterStep(benchmark::State& state) {
    chooseThreeTexts();
    const auto texts = benchTexts();
    lexaro::texts::LibraryShelf shelf(*texts);
    lexaro::reader::MainForm form(lexaro::testing::bibleData());
    form.attachTextShelf(shelf);
    form.show();
    QCoreApplication::sendPostedEvents();
    parts(form).action("ParallelTexts")->trigger();
    parts(form).navigator()->GoToChapterVerse({63, 14, 1});  // Romans
    auto* panel = form.findChild<lexaro::texts::ParallelTextsPanel*>();
    int step = 0;
    for (auto _ : state) {
        const bool forward = step++ % 4 < 2;  // 14 → 15 → 16 → 15 → 14 …
        (forward ? parts(form).ToolButton4() : parts(form).ToolButton2())->trigger();
        benchmark::DoNotOptimize(parts(form).r()->grab());
        benchmark::DoNotOptimize(panel->grab());
    }
    if (panel->columns().size() != 3) state.SkipWithError("the three texts are not all there");
}
BENCHMARK(Window_ParallelTextsChapterStep)->Unit(benchmark::kMillisecond)->Iterations(40);

// Closing the reader with all its windows made, and their ending: the two files and the
// preferences written, the windows destroyed. With atOnce, right after the start, while the
// search index may still be in the making beside the window.
void Window_CloseAndEnd(benchmark::State& state) {
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());  // Settings.dat and BibleBookmarks.dat go there
    const bool atOnce = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto windows = std::make_unique<lexaro::reader::ReaderWindows>();
        windows->mainForm().show();
        QCoreApplication::sendPostedEvents();
        if (!atOnce) {  // a search first: the index is ready and the hit list is filled
            windows->findForm().E()->setText(QStringLiteral("в начале"));
            windows->findForm().B1Click();
        }
        state.ResumeTiming();
        windows->mainForm().close();
        windows.reset();
    }
    QDir::setCurrent(before);
}
BENCHMARK(Window_CloseAndEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

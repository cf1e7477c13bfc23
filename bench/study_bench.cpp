// The reader's marks with 10,000 highlights and 2,000 notes in the database: a chapter's marks
// through the index against reading every mark, the notes' search against folding every note
// here, and adding a highlight (the store's part: its transaction on the disk).
//
//   ./lexaro_bench --benchmark_filter=Study
// Study_ChapterMarksScan over Study_ChapterMarks and Study_SearchNotesScan/N over
// Study_SearchNotes/N are the speed-ups.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <benchmark/benchmark.h>

#include "study/fold.h"
#include "study/mark_store.h"
#include "text/book_table.h"

namespace {

using lexaro::study::Colour;
using lexaro::study::Mark;
using lexaro::study::MarkFilter;
using lexaro::study::MarkStore;
using lexaro::text::VerseAddress;

constexpr int kHighlights = 10000;
constexpr int kNotes = 2000;
// John 3, the chapter shown; the marks are spread over the whole Bible, a few in every chapter.
constexpr int kBook = 54, kChapter = 3;
// The benchmark's argument N picks the query here, so a query added to the list is timed only once
// both DenseRange(0, 2) registrations are widened. The third is in capitals with Ё while the notes
// hold "елка", so it matches only if case and ё are folded alike on both sides.
const char* const kQueries[] = {"б", "благодать", "ЁЛКА"};

const char* const kWords[] = {"благодать", "молитва", "вера",   "надежда", "любовь", "елка",   "свет",
                              "слово",     "жизнь",   "истина", "путь",    "мир",    "радость"};

// Owns a database file in a temporary folder of its own, filled once by the constructor and
// deleted with the folder by the destructor. A step that fails while filling aborts the program,
// since timings over an empty store would mean nothing.
class Database {
public:
    Database() {
        // The process id in the name keeps two runs at the same time out of each other's database.
        const auto folder =
            std::filesystem::temp_directory_path() / ("lexaro-study-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        folder_ = folder.string();
        if (!store_.open(folder_ + "/study.sqlite").writable()) std::abort();
        const auto books = lexaro::text::BookTable::bibleEntries();
        // A fixed seed gives every run of the same build the same marks. Places and note words
        // draw from this one generator, so changing the number of words in a note also moves the
        // notes placed after it.
        std::mt19937 random(7);
        auto place = [&] {
            const int book = std::uniform_int_distribution<int>(1, 77)(random);
            const int chapter = std::uniform_int_distribution<int>(1, books[book - 1].chapters)(random);
            const int verse = std::uniform_int_distribution<int>(1, 30)(random);
            return VerseAddress{book, chapter, verse};
        };
        // One transaction for the filling, through the import, as a restored backup would come.
        lexaro::study::Backup backup;
        for (int k = 0; k < kHighlights + kNotes; ++k) {
            Mark mark;
            // Every hundredth mark goes to the shown chapter, 120 of the 12,000, so it has marks
            // whatever the random places are. For k = 700 the verse is 1 + 700 % 36 = 17, and as
            // 700 also divides by 7, the mark runs to verse 19.
            mark.first = mark.last = k % 100 == 0 ? VerseAddress{kBook, kChapter, 1 + k % 36} : place();
            if (k % 7 == 0) mark.last.verse += 2;
            if (k < kHighlights) {
                mark.colour = lexaro::study::kColours[static_cast<std::size_t>(k % 6)];
            } else {
                mark.kind = lexaro::study::MarkKind::Note;
                mark.colour = Colour::None;
                for (int w = 0; w < 30; ++w) mark.note += std::string(kWords[random() % std::size(kWords)]) + " ";
            }
            mark.created = mark.changed = 1798900000000 + k;
            backup.marks.push_back(std::move(mark));
        }
        if (!store_.import(backup).ok()) std::abort();
    }
    ~Database() {
        store_.close();
        // The error_code overload keeps a failed removal from throwing out of the destructor. The
        // store is closed first, so its file is no longer in use when the folder goes.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    MarkStore& store() { return store_; }
    const std::string& path() const { return folder_; }

private:
    std::string folder_;
    MarkStore store_;
};

// Filled at the first call, which each benchmark makes before its timed loop, so the filling is in
// no result; a run whose filter leaves these benchmarks out does not pay for it.
Database& database() {
    static Database instance;
    return instance;
}

void Study_ChapterMarks(benchmark::State& state) {
    MarkStore& store = database().store();
    for (auto _ : state) benchmark::DoNotOptimize(store.marksOfChapters(kBook, kChapter, kChapter));
}
BENCHMARK(Study_ChapterMarks)->Unit(benchmark::kMicrosecond);

void Study_ChapterMarksScan(benchmark::State& state) {
    MarkStore& store = database().store();
    for (auto _ : state) {
        std::vector<Mark> shown;
        // A mark counts when its chapters overlap the shown one, so one that begins in chapter 2
        // and ends in chapter 3 is kept too.
        for (Mark& mark : store.marks())
            if (mark.first.book == kBook && mark.first.chapter <= kChapter && mark.last.chapter >= kChapter)
                shown.push_back(std::move(mark));
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(Study_ChapterMarksScan)->Unit(benchmark::kMicrosecond);

void Study_SearchNotes(benchmark::State& state) {
    MarkStore& store = database().store();
    MarkFilter filter;
    filter.text = kQueries[state.range(0)];
    for (auto _ : state) benchmark::DoNotOptimize(store.marks(filter));
}
BENCHMARK(Study_SearchNotes)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void Study_SearchNotesScan(benchmark::State& state) {
    MarkStore& store = database().store();
    // The query is folded once, outside the timing; the loop pays for folding the notes.
    const std::string key = lexaro::study::searchKey(kQueries[state.range(0)]);
    for (auto _ : state) {
        std::vector<Mark> found;
        for (Mark& mark : store.marks())
            if (lexaro::study::searchKey(mark.note).find(key) != std::string::npos) found.push_back(std::move(mark));
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(Study_SearchNotesScan)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void Study_AddHighlight(benchmark::State& state) {
    MarkStore& store = database().store();
    for (auto _ : state) {
        const auto saved = store.addHighlight({kBook, kChapter, 16}, {kBook, kChapter, 18}, Colour::Green);
        state.PauseTiming();
        // The new highlight is removed with the clock stopped, so each pass adds to the same set
        // of marks instead of meeting its own earlier highlight on verses 16 to 18.
        if (!saved || !store.remove(saved.id)) std::abort();
        state.ResumeTiming();
    }
}
BENCHMARK(Study_AddHighlight)->Unit(benchmark::kMillisecond);

// What the reader's start pays: opening the database and checking it.
void Study_OpenDatabase(benchmark::State& state) {
    // Asking for the path also fills the database if no benchmark has done so yet, so the file
    // exists before the loop opens it.
    const std::string path = database().path() + "/study.sqlite";
    for (auto _ : state) {
        MarkStore store;
        if (!store.open(path).writable()) std::abort();
        benchmark::DoNotOptimize(store.marksOfChapters(kBook, kChapter, kChapter));
    }
}
BENCHMARK(Study_OpenDatabase)->Unit(benchmark::kMillisecond);

}  // namespace

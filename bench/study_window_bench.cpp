// The reader's marks in the reading window, with 10,000 marks in the database (2,000 of them
// notes): start-up to a painted window (the marks of the shown chapters read, not all of them), a
// highlight added until it is painted, and the panel's search answered after a key. Runs beside
// the window benchmarks, in a data folder of its own.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <memory>
#include <set>

#include <benchmark/benchmark.h>

#include "marks/study_desk.h"
#include "marks/study_panel.h"
#include "reader/main_form.h"
#include "reader/navigator.h"
#include "reader/text_view.h"
#include "study/backup.h"
#include "study/mark_store.h"
#include "tests/support/program_data.h"
#include "tests/support/reader_parts.h"
#include "text/scripture.h"

using lexaro::reader::test::parts;

namespace {

constexpr int kMarks = 10000;
constexpr int kNotes = 2000;

const char* const kWords[] = {"свет", "вера", "молитва", "любовь", "надежда", "храм", "закон", "путь", "мир", "слово"};

// A data folder of its own with the reader's database of 10,000 marks spread over the Bible.
class FilledStudy {
public:
    FilledStudy() {
        qputenv("XDG_DATA_HOME", folder_.path().toLocal8Bit());
        const lexaro::text::Scripture& bible = lexaro::text::Scripture::bible();
        lexaro::study::Backup backup;
        backup.labels.push_back({1, "Молитва", lexaro::study::Colour::Blue});
        int made = 0;
        for (int round = 0; made < kMarks; ++round)
            for (int book = 1; book <= bible.books().count() && made < kMarks; ++book)
                for (int chapter = 1 + round % 3; bible.verseCount(book, chapter) > 0 && made < kMarks; chapter += 3) {
                    const int verse = 1 + (round * 7) % bible.verseCount(book, chapter);
                    lexaro::study::Mark mark;
                    char uid[33];
                    std::snprintf(uid, sizeof uid, "%032x", made + 1);
                    mark.uid = uid;
                    mark.first = mark.last = {book, chapter, verse};
                    const bool note = made % (kMarks / kNotes) == 0;
                    const auto colour = note ? lexaro::study::Colour::None
                                             : lexaro::study::kColours[static_cast<std::size_t>(made % 6)];
                    // The store merges a mark alike in verses, kind and colour: each is made once.
                    if (!made_.insert({book, chapter, verse, static_cast<int>(colour)}).second) continue;
                    if (note) {
                        mark.kind = lexaro::study::MarkKind::Note;
                        mark.colour = lexaro::study::Colour::None;
                        mark.note = std::string("Заметка ") + kWords[made % 10] + " и " + kWords[(made / 10) % 10];
                    } else {
                        mark.colour = colour;
                    }
                    if (made % 50 == 0) mark.labels = {1};
                    mark.created = mark.changed = 1700000000000 + made;
                    backup.marks.push_back(std::move(mark));
                    ++made;
                }
        lexaro::study::MarkStore store;
        const QString path = lexaro::marks::StudyDesk::defaultPath();
        QDir().mkpath(QFileInfo(path).path());
        store.open(QFile::encodeName(path).toStdString());
        const auto report = store.import(backup);
        if (!report.ok() || store.markCount() != kMarks)
            qFatal("the benchmark's marks were not stored: %s (%d added, %d skipped)", report.problem.c_str(),
                   report.marksAdded, report.marksSkipped);
    }

private:
    QTemporaryDir folder_;
    std::set<std::array<int, 4>> made_;
};

FilledStudy& filledStudy() {
    static FilledStudy study;
    return study;
}

void Study_StartupToPaintedWindowWith10000Marks(benchmark::State& state) {
    filledStudy();
    lexaro::text::Scripture::bible();
    for (auto _ : state) {
        lexaro::reader::MainForm form(lexaro::testing::bibleData());
        form.show();
        QCoreApplication::sendPostedEvents();
        benchmark::DoNotOptimize(form.grab());
    }
}
BENCHMARK(Study_StartupToPaintedWindowWith10000Marks)->Unit(benchmark::kMillisecond)->Iterations(5);

// "Выделить цветом" on the caret's verse until the view shows it: stored, read again, repainted.
void Study_HighlightUntilPainted(benchmark::State& state) {
    filledStudy();
    lexaro::reader::MainForm form(lexaro::testing::bibleData());
    form.show();
    QCoreApplication::sendPostedEvents();
    const auto verse = lexaro::text::Scripture::bible().offsetsOf({1, 1, 3});
    parts(form).navigator()->ScrollToOffset(verse->caret, verse->caret);
    const char* colours[] = {"Highlight_yellow", "Highlight_green"};
    int turn = 0;
    for (auto _ : state) {
        parts(form).action(colours[turn++ % 2])->trigger();  // another colour each time, so every step changes
        parts(form).r()->viewport()->repaint();
    }
}
BENCHMARK(Study_HighlightUntilPainted)->Unit(benchmark::kMillisecond)->Iterations(40);

// A key in the panel's search field to the marks found shown: two queries a letter apart.
void Study_PanelSearchPerKey(benchmark::State& state) {
    filledStudy();
    lexaro::reader::MainForm form(lexaro::testing::bibleData());
    form.show();
    QCoreApplication::sendPostedEvents();
    auto* panel = form.findChild<lexaro::marks::StudyPanel*>(QStringLiteral("StudyPanel"));
    panel->open();
    auto* search = panel->findChild<QLineEdit*>(QStringLiteral("StudySearch"));
    search->setText(QStringLiteral("молитв"));
    QCoreApplication::sendPostedEvents();
    bool lastLetter = false;
    for (auto _ : state) {
        lastLetter = !lastLetter;
        const int key = lastLetter ? Qt::Key_unknown : Qt::Key_Backspace;
        const QString letter = lastLetter ? QStringLiteral("а") : QString();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, letter);
        QApplication::sendEvent(search, &press);
        benchmark::DoNotOptimize(panel->grab());
    }
}
BENCHMARK(Study_PanelSearchPerKey)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

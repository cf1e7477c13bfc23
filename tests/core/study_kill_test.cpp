// A reader killed at any moment of a burst of changes loses none that it reported saved: each
// trial forks a writer that reports every change through a pipe, kills it at a random moment,
// then opens the database, checks it and looks for every reported change.

#include <csignal>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "study/mark_store.h"
#include "study/sqlite.h"
#include "tests/support/study_files.h"

namespace lexaro::study {
namespace {

// One line per write(), well under PIPE_BUF, so that a kill never leaves half a line.
void report(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) ::_exit(4);
}

// The writer: notes made and edited, highlights made, recoloured once and some removed. Before
// each change on a mark it says what it is about to do ("I"), after it what was saved ("D").
[[noreturn]] void writeUntilKilled(const std::string& path, int fd, int trial) {
    MarkStore store;
    if (!store.open(path).writable()) ::_exit(3);
    MarkId note = 0;
    std::vector<MarkId> highlights;
    for (int n = 0;; ++n) {
        const text::VerseAddress verse{54, 1 + (n + trial) % 21, 1 + n % 25};
        switch (n % 5) {
            case 0: {
                const Saved saved = store.addNote(verse, verse, "правка " + std::to_string(n));
                if (!saved) ::_exit(5);
                note = saved.id;
                report(fd, "D note " + std::to_string(note) + " " + std::to_string(n));
                break;
            }
            case 1:
            case 3: {
                report(fd, "I edit " + std::to_string(note) + " " + std::to_string(n));
                if (!store.setNote(note, "правка " + std::to_string(n))) ::_exit(5);
                report(fd, "D edit " + std::to_string(note) + " " + std::to_string(n));
                break;
            }
            case 2: {
                const Saved saved = store.addHighlight(verse, verse, Colour::Yellow);
                if (!saved) ::_exit(5);
                highlights.push_back(saved.id);
                report(fd, "D highlight " + std::to_string(saved.id) + " 0");
                break;
            }
            case 4: {
                const MarkId last = highlights.back();
                if (n % 10 == 4) {
                    report(fd, "I colour " + std::to_string(last) + " 0");
                    if (!store.setColour(last, Colour::Green)) ::_exit(5);
                    report(fd, "D colour " + std::to_string(last) + " 0");
                } else {
                    report(fd, "I remove " + std::to_string(last) + " 0");
                    if (!store.remove(last)) ::_exit(5);
                    highlights.pop_back();
                    report(fd, "D remove " + std::to_string(last) + " 0");
                }
                break;
            }
        }
    }
}

struct Expected {
    bool removed = false;
    bool note = false;
    int edit = 0;  // the number in the note's text
    Colour colour = Colour::Yellow;
};

// What the database must hold of one mark: exactly the reported state, or the state of the
// change announced last and not reported, which the kill may have cut after its commit.
std::string checkMark(MarkStore& store, MarkId id, const Expected& expected, const std::optional<Expected>& pending) {
    const auto mark = store.mark(id);
    auto matches = [&](const Expected& state) {
        if (state.removed) return !mark;
        if (!mark) return false;
        if (state.note) return mark->note == "правка " + std::to_string(state.edit);
        return mark->colour == state.colour;
    };
    if (matches(expected) || (pending && matches(*pending))) return {};
    return "mark " + std::to_string(id) + (mark ? " differs: " + mark->note : " is missing");
}

TEST(StudyKill, EveryReportedChangeSurvivesAKillAtAnyMoment) {
    testing::StudyDir dir;
    const std::string path = dir.file("study.sqlite");
    std::mt19937 random(31);
    std::map<MarkId, Expected> expected;
    int reported = 0;
    constexpr int kTrials = 50;
    for (int trial = 0; trial < kTrials; ++trial) {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(channel[0]);
            writeUntilKilled(path, channel[1], trial);
        }
        ::close(channel[1]);
        // The kill waits for a number of saved changes rather than for a time, so that a slow
        // machine tests as much as a fast one; the pause after it lands anywhere in the next ones.
        const int savedBeforeKill = std::uniform_int_distribution<int>(12, 30)(random);
        std::string lines;
        char buffer[4096];
        int saved = 0;
        std::size_t counted = 0;
        while (saved < savedBeforeKill) {
            const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
            if (n <= 0) break;  // the writer is gone: the wait below says how
            lines.append(buffer, static_cast<std::size_t>(n));
            for (std::size_t end; (end = lines.find('\n', counted)) != std::string::npos; counted = end + 1)
                if (lines[counted] != 'I') ++saved;
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);
        for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;)
            lines.append(buffer, static_cast<std::size_t>(n));
        ::close(channel[0]);

        std::map<MarkId, Expected> pending;
        std::istringstream in(lines);
        std::string phase, what;
        MarkId id = 0;
        int value = 0;
        while (in >> phase >> what >> id >> value) {
            Expected state = expected.count(id) ? expected[id] : Expected{};
            if (what == "note" || what == "edit") {
                state.note = true;
                state.edit = value;
            } else if (what == "colour") {
                state.colour = Colour::Green;
            } else if (what == "remove") {
                state.removed = true;
            }
            if (phase == "I") {
                pending[id] = state;
                continue;
            }
            pending.erase(id);
            expected[id] = state;
            ++reported;
        }
        MarkStore store;
        const OpenResult opened = store.open(path);
        ASSERT_TRUE(opened.writable()) << "trial " << trial << ": " << opened.message;
        ASSERT_EQ(store.database()->text("PRAGMA integrity_check"), "ok") << "trial " << trial;
        for (const auto& [mark, state] : expected) {
            const auto announced = pending.find(mark);
            const std::string problem =
                checkMark(store, mark, state,
                          announced == pending.end() ? std::nullopt : std::optional<Expected>(announced->second));
            ASSERT_EQ(problem, "") << "trial " << trial;
        }
        // What the kill cut after its commit is the writer's state from now on.
        for (const auto& [mark, state] : pending)
            if (checkMark(store, mark, state, std::nullopt).empty()) expected[mark] = state;
    }
    EXPECT_GT(reported, 10 * kTrials) << "too few changes reached the disk to test anything";
}

}  // namespace
}  // namespace lexaro::study

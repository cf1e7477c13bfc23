/*
 * Exercises marks on verse ranges, which are highlights and notes, first as plain values and then
 * through a store on real SQLite files. The fixture opens a new database in a directory of its own
 * for each test, so its tests share no marks. A change answers with an id or with the text of a
 * problem, and its effect is read back through the queries. The tests of opening, full disks and
 * damage prepare their own files, and close the store before the file is compared byte for byte or
 * opened afresh.
 */
#include "study/mark_store.h"

#include <chrono>
#include <fstream>
#include <sqlite3.h>
#include <sys/stat.h>
#include <thread>

#include <gtest/gtest.h>

#include "study/backup.h"
#include "study/fold.h"
#include "study/sqlite.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/study_files.h"

namespace lexaro::study {
namespace {

using testing::fileBytes;
using testing::StudyDir;
using testing::writeFileBytes;
using text::VerseAddress;

// Book, chapter and verse. Book 54 is John and 53 is Luke in this numbering.
constexpr VerseAddress kJohn316{54, 3, 16};
constexpr VerseAddress kJohn318{54, 3, 18};

// Keeps the order of the marks, so comparing the ids also checks how a query sorts.
std::vector<MarkId> idsOf(const std::vector<Mark>& marks) {
    std::vector<MarkId> ids;
    for (const Mark& mark : marks) ids.push_back(mark.id);
    return ids;
}

TEST(StudyFold, IgnoresCaseAndYo) {
    EXPECT_EQ(searchKey("ЁЛКА Ёлка ёлка"), "елка елка елка");
    // The final capital sigma becomes σ, not the word-final ς, so a letter folds the same way
    // wherever it stands in a word.
    EXPECT_EQ(searchKey("Love ΛΌΓΟΣ ÉTÉ"), "love λόγοσ été");
    // Ё is the one letter folded into another here; Ѐ changes case but keeps its accent.
    EXPECT_EQ(searchKey("Ѐ Џ"), "ѐ џ");
    // The byte FF cannot occur in UTF-8 and becomes U+FFFD, the bytes EF BF BD. The literals are
    // split because a "b" directly after the escape would be read as another hexadecimal digit.
    EXPECT_EQ(searchKey("a\xFF"
                        "b"),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(StudyMark, ReferencesWithTheReadersAbbreviations) {
    Mark mark;
    mark.first = kJohn316;
    mark.last = kJohn316;
    EXPECT_EQ(markReference(mark), "Ин.3:16");
    mark.last = kJohn318;
    // Within one chapter the end is given by its verse alone; across chapters, as below, the
    // chapter is repeated.
    EXPECT_EQ(markReference(mark), "Ин.3:16-18");
    mark.first = {54, 3, 36};
    mark.last = {54, 4, 2};
    EXPECT_EQ(markReference(mark), "Ин.3:36-4:2");
    EXPECT_TRUE(covers(mark, {54, 3, 36}));
    // Both ends belong to the mark. 4:1 is inside although its verse number is below 36, so
    // chapters have to be compared before verses.
    EXPECT_TRUE(covers(mark, {54, 4, 1}));
    EXPECT_TRUE(covers(mark, {54, 4, 2}));
    EXPECT_FALSE(covers(mark, {54, 3, 35}));
    EXPECT_FALSE(covers(mark, {54, 4, 3}));
    EXPECT_FALSE(covers(mark, {53, 4, 1}));
    mark.first = mark.last = {21, 1, 1};
    // An abbreviation without a full stop is set off from the chapter by a space.
    EXPECT_EQ(markReference(mark), "Иов 1:1");
    // Chapter 0 is the preface of Sirach and is printed as a word instead of a number.
    mark.first = mark.last = {27, 0, 2};
    EXPECT_EQ(markReference(mark), "Сир.Пред.:2");
}

TEST(StudyMark, RefusesAddressesOutsideTheBible) {
    struct Case {
        VerseAddress first, last;
        MarkKind kind;
        Colour colour;
        bool valid;
    };
    // The rules behind the cases: both ends lie in one book and in order, the chapter exists,
    // verses count from 1, and chapter 0 is for Sirach alone, from where a mark may run on into
    // chapter 1. A highlight needs a colour and a note must have none.
    const Case cases[] = {
        {kJohn316, kJohn318, MarkKind::Highlight, Colour::Yellow, true},
        {{27, 0, 1}, {27, 1, 3}, MarkKind::Note, Colour::None, true},
        {{0, 1, 1}, {0, 1, 1}, MarkKind::Highlight, Colour::Yellow, false},
        {{78, 1, 1}, {78, 1, 1}, MarkKind::Highlight, Colour::Yellow, false},
        {{54, 22, 1}, {54, 22, 1}, MarkKind::Highlight, Colour::Yellow, false},  // John has 21 chapters
        {{54, 0, 1}, {54, 0, 1}, MarkKind::Highlight, Colour::Yellow, false},    // chapter 0: Sirach only
        {{54, 3, 0}, {54, 3, 1}, MarkKind::Highlight, Colour::Yellow, false},
        {kJohn318, kJohn316, MarkKind::Highlight, Colour::Yellow, false},
        {{53, 24, 53}, {54, 1, 1}, MarkKind::Highlight, Colour::Yellow, false},  // two books
        {kJohn316, kJohn316, MarkKind::Highlight, Colour::None, false},
        {kJohn316, kJohn316, MarkKind::Note, Colour::Blue, false},
    };
    for (const Case& c : cases) {
        Mark mark;
        mark.first = c.first;
        mark.last = c.last;
        mark.kind = c.kind;
        mark.colour = c.colour;
        // markProblem gives nothing for a valid mark, hence the negation.
        EXPECT_EQ(!markProblem(mark), c.valid) << markReference(mark);
    }
}

TEST(StudyMark, ColoursByKeyAndRussianName) {
    // The key and the displayed name must both lead back to the same colour.
    for (const Colour colour : kColours) {
        EXPECT_EQ(colourOfWord(colourKey(colour)), colour);
        EXPECT_EQ(colourOfWord(colourName(colour)), colour);
    }
    EXPECT_EQ(colourOfWord("ЗЕЛЕНЫЙ"), Colour::Green);
    EXPECT_FALSE(colourOfWord("чёрный"));
    // Cutting after the second line leaves an ellipsis; a note that fits comes back unchanged.
    EXPECT_EQ(notePreview("один\nдва\nтри\nчетыре", 2), "один\nдва…");
    EXPECT_EQ(notePreview("коротко"), "коротко");
}

// Gives each test an open, empty store. A failed assertion in SetUp keeps the test body from
// running on a store that did not open.
class StudyStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(store.open(dir.file("study.sqlite")).status, OpenStatus::Created); }
    // Declared before the store, so it is destroyed after it: members go in reverse order.
    StudyDir dir;
    MarkStore store;
};

TEST_F(StudyStore, KeepsMarksAcrossReopening) {
    // Saved converts to true on success; otherwise its problem holds the message for the reader.
    const Saved highlight = store.addHighlight(kJohn316, kJohn318, Colour::Green);
    ASSERT_TRUE(highlight) << highlight.problem;
    const Saved note = store.addNote(kJohn316, kJohn316, "Так **возлюбил** Бог мир");
    ASSERT_TRUE(note) << note.problem;
    // Closed, so that the second store finds what is in the files and shares nothing with the
    // first.
    store.close();
    MarkStore again;
    // Opened, not Created: the schema already present must be recognised.
    EXPECT_EQ(again.open(dir.file("study.sqlite")).status, OpenStatus::Opened);
    const auto marks = again.marksOfChapters(54, 3, 3);
    ASSERT_EQ(marks.size(), 2u);  // the shorter first where both start
    EXPECT_EQ(marks[1].kind, MarkKind::Highlight);
    EXPECT_EQ(marks[1].colour, Colour::Green);
    EXPECT_EQ(marks[1].last, kJohn318);
    EXPECT_EQ(marks[0].note, "Так **возлюбил** Бог мир");
    EXPECT_EQ(marks[0].colour, Colour::None);
    // The uid is a mark's second identity beside its row id, and two marks must not share one.
    EXPECT_EQ(marks[0].uid.size(), 32u);
    EXPECT_NE(marks[0].uid, marks[1].uid);
    EXPECT_GT(marks[0].created, 0);
    EXPECT_EQ(again.database()->text("PRAGMA journal_mode"), "wal");
    // SQLite holds this setting per connection and leaves it off by default, so it has to be
    // switched on at every opening, including this second one.
    EXPECT_EQ(again.database()->integer("PRAGMA foreign_keys"), 1);
    // The schema number. A file with a higher one is refused, as the tests of opening show.
    EXPECT_EQ(again.database()->integer("PRAGMA user_version"), 1);
}

TEST_F(StudyStore, AChapterShowsTheMarksThatTouchIt) {
    const MarkId inside = store.addHighlight({54, 3, 1}, {54, 3, 2}, Colour::Yellow).id;
    // Starts before chapter 3 and ends after it, so neither end lies in the chapter; a query
    // looking only for marks that start or end there would miss it.
    const MarkId across = store.addHighlight({54, 2, 20}, {54, 4, 1}, Colour::Blue).id;
    const MarkId into = store.addNote({54, 3, 30}, {54, 4, 3}, "через главы").id;
    store.addHighlight({54, 4, 5}, {54, 4, 6}, Colour::Pink);
    store.addHighlight({53, 3, 1}, {53, 3, 1}, Colour::Pink);  // Luke 3
    // Sorted by the first verse: 2:20, 3:1, 3:30. The mark in chapter 4 and the one in Luke 3 stay
    // out.
    EXPECT_EQ(idsOf(store.marksOfChapters(54, 3, 3)), (std::vector<MarkId>{across, inside, into}));
    EXPECT_EQ(store.marksOfChapters(54, 2, 4).size(), 4u);
    EXPECT_TRUE(store.marksOfChapters(54, 5, 21).empty());
}

TEST_F(StudyStore, NotesAreEditedAndFoundIgnoringCaseAndYo) {
    const MarkId note = store.addNote(kJohn316, kJohn316, "черновик").id;
    store.addNote({1, 1, 1}, {1, 1, 1}, "В начале сотворил Бог небо и землю");
    store.addHighlight({1, 1, 2}, {1, 1, 2}, Colour::Yellow);
    // The new text is kept as typed while the search works on its folded form, so that form has to
    // be replaced together with the note.
    ASSERT_TRUE(store.setNote(note, "Ёлка и ЕЛЬ — о Вечной ЖИЗНИ"));
    EXPECT_EQ(store.mark(note)->note, "Ёлка и ЕЛЬ — о Вечной ЖИЗНИ");
    // The queries match in the middle of the note and across spaces and a dash, so the search is
    // for a piece of text and not for whole words.
    for (const char* query : {"елка", "ЁЛКА", "вечной жизни", "ель — о"}) {
        MarkFilter filter;
        filter.text = query;
        EXPECT_EQ(idsOf(store.marks(filter)), std::vector<MarkId>{note}) << query;
    }
    MarkFilter none;
    none.text = "ёжик";
    EXPECT_TRUE(store.marks(none).empty());
    // A filter with nothing set lets everything through, highlights without text included.
    EXPECT_EQ(store.marks().size(), 3u);
}

TEST_F(StudyStore, FiltersAndOrders) {
    const MarkId green = store.addHighlight({54, 1, 1}, {54, 1, 1}, Colour::Green).id;
    const MarkId genesis = store.addHighlight({1, 1, 1}, {1, 1, 1}, Colour::Yellow).id;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // distinct change times for the order by date
    const MarkId note = store.addNote({51, 5, 3}, {51, 5, 12}, "Заповеди блаженства").id;
    const LabelId prayer = store.addLabel("Молитва", Colour::Blue).id;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(store.setLabels(green, {prayer}));
    // The default order is that of the Bible, books 1, 51 and 54, and not the order in which the
    // marks were added.
    EXPECT_EQ(idsOf(store.marks()), (std::vector<MarkId>{genesis, note, green}));
    MarkFilter byDate;
    byDate.order = MarkOrder::Date;
    // Giving a mark a label counts as changing it, so the oldest mark comes to the front.
    EXPECT_EQ(idsOf(store.marks(byDate)).front(), green);  // its labels changed last
    MarkFilter notes;
    notes.kind = MarkKind::Note;
    EXPECT_EQ(idsOf(store.marks(notes)), std::vector<MarkId>{note});
    MarkFilter yellow;
    yellow.colour = Colour::Yellow;
    EXPECT_EQ(idsOf(store.marks(yellow)), std::vector<MarkId>{genesis});
    MarkFilter labelled;
    labelled.label = prayer;
    EXPECT_EQ(idsOf(store.marks(labelled)), std::vector<MarkId>{green});
    EXPECT_EQ(store.mark(green)->labels, std::vector<LabelId>{prayer});
}

TEST_F(StudyStore, LabelsAreMadeRenamedRecolouredAndRemovedWithoutTheirMarks) {
    const Saved prayer = store.addLabel("Молитва", Colour::Blue);
    ASSERT_TRUE(prayer);
    const LabelId group = store.addLabel("К воскресной группе").id;
    // Names are compared in their folded form, so two labels cannot differ by case alone. Renaming
    // below keeps the same rule.
    EXPECT_FALSE(store.addLabel("МОЛИТВА"));  // the same name in other letters
    EXPECT_FALSE(store.addLabel(""));
    const MarkId mark = store.addHighlight(kJohn316, kJohn316, Colour::Yellow).id;
    ASSERT_TRUE(store.setLabels(mark, {prayer.id, group}));
    // The new name differs from the old one of the same label and from the other label's, so it is
    // accepted.
    ASSERT_TRUE(store.renameLabel(prayer.id, "Молитвы"));
    EXPECT_FALSE(store.renameLabel(group, "молитвы"));
    ASSERT_TRUE(store.recolourLabel(prayer.id, Colour::Violet));
    EXPECT_EQ(store.label(prayer.id)->name, "Молитвы");
    EXPECT_EQ(store.label(prayer.id)->colour, Colour::Violet);
    EXPECT_EQ(store.labelNamed("молитвы")->id, prayer.id);
    // Removing a label takes it off its marks and leaves the marks themselves, with their other
    // labels, in place.
    ASSERT_TRUE(store.removeLabel(prayer.id));
    ASSERT_TRUE(store.mark(mark));
    EXPECT_EQ(store.mark(mark)->labels, std::vector<LabelId>{group});
    ASSERT_EQ(store.labels().size(), 1u);
}

TEST_F(StudyStore, TakingOffHighlightsGivesThemBackForUndo) {
    const MarkId first = store.addHighlight({54, 3, 14}, {54, 3, 16}, Colour::Yellow).id;
    const MarkId second = store.addHighlight({54, 3, 17}, {54, 3, 17}, Colour::Green).id;
    const MarkId note = store.addNote(kJohn316, kJohn316, "остается").id;
    const MarkId later = store.addHighlight({54, 3, 20}, {54, 3, 20}, Colour::Green).id;
    const LabelId label = store.addLabel("Молитва").id;
    store.setLabels(first, {label});
    // The range touches the first highlight only at 3:16, yet that highlight goes whole and is not
    // shortened to 3:14-15. The note on the same verse stays, because only highlights are taken
    // off.
    const auto removed = store.removeHighlights({54, 3, 16}, {54, 3, 18});
    EXPECT_EQ(idsOf(removed), (std::vector<MarkId>{first, second}));
    EXPECT_EQ(idsOf(store.marksOfChapters(54, 3, 3)), (std::vector<MarkId>{note, later}));
    // The returned marks must hold all that undo needs: restoring brings back the id, the uid and
    // the labels.
    for (const Mark& mark : removed) ASSERT_TRUE(store.restore(mark));
    const auto back = store.mark(first);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->uid, removed[0].uid);
    EXPECT_EQ(back->labels, std::vector<LabelId>{label});
    EXPECT_EQ(store.markCount(), 4);
    ASSERT_TRUE(store.remove(note));
    EXPECT_FALSE(store.mark(note));
}

TEST_F(StudyStore, RefusesAMarkOutsideTheBibleNamingIt) {
    const Saved saved = store.addHighlight({54, 30, 1}, {54, 30, 1}, Colour::Yellow);
    EXPECT_FALSE(saved);
    // The message names the change, the place and the cause, so a reader knows which mark was not
    // kept.
    EXPECT_EQ(saved.problem, "Не удалось сохранить новое выделение Ин.30:1: стих вне Библии.");
    EXPECT_EQ(store.markCount(), 0);
}

TEST_F(StudyStore, TwoReadersSeeEachOthersChangesAfterARefresh) {
    MarkStore second;
    ASSERT_EQ(second.open(dir.file("study.sqlite")).status, OpenStatus::Opened);
    // A store that has just opened counts the present state as seen.
    EXPECT_FALSE(second.changedElsewhere());
    ASSERT_TRUE(store.addHighlight(kJohn316, kJohn316, Colour::Yellow));
    EXPECT_TRUE(second.changedElsewhere());
    // Asking takes note of the change: the first call answers true, and the next answers false
    // until something else is written.
    EXPECT_FALSE(second.changedElsewhere());
    EXPECT_EQ(second.markCount(), 1);
    ASSERT_TRUE(second.addNote(kJohn316, kJohn316, "из второго окна"));
    EXPECT_FALSE(second.changedElsewhere());  // its own change
    EXPECT_TRUE(store.changedElsewhere());
    EXPECT_EQ(store.markCount(), 2);
}

// Two processes writing at once: SQLite's lock and the busy timeout let every change of both in.
TEST_F(StudyStore, TwoProcessesWritingAtOnceLoseNothing) {
    // An SQLite connection must not be carried across fork, so the parent closes its own and each
    // child opens a new one.
    store.close();
    constexpr int kEach = 60;
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        // The two children write to different chapters, 1 and 2, and contend for the same database
        // file.
        children[k] = ::fork();
        if (children[k] == 0) {
            MarkStore writer;
            const OpenResult opened = writer.open(dir.file("study.sqlite"));
            if (!opened.writable()) {
                // stderr is not buffered, so the message gets out although _exit flushes nothing.
                // _exit also keeps the child from running the fixture's destructors and the rest
                // of the tests. Status 2 means the database did not open, 1 that a note was not
                // saved.
                std::fprintf(stderr, "%s\n", opened.message.c_str());
                ::_exit(2);
            }
            for (int n = 0; n < kEach; ++n)
                if (const Saved saved = writer.addNote({54, 1 + k, 1 + n}, {54, 1 + k, 1 + n}, "запись"); !saved) {
                    std::fprintf(stderr, "%s\n", saved.problem.c_str());
                    ::_exit(1);
                }
            ::_exit(0);
        }
    }
    // Both children must have ended before the parent opens the file and counts.
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    ASSERT_TRUE(store.open(dir.file("study.sqlite")).writable());
    // 60 notes from each child, 120 together: a change given up because the other process held the
    // lock would show here.
    EXPECT_EQ(store.markCount(), 2 * kEach);
}

// A database that cannot be used is reported and left exactly as it was.
TEST(StudyOpen, AFileThatIsNoUsableDatabaseIsReportedAndLeftAlone) {
    StudyDir dir;
    std::string randomBytes;
    // A fixed formula instead of a random source, so a failure can be repeated. The values stay
    // between 0 and 250.
    for (int k = 0; k < 5000; ++k) randomBytes += static_cast<char>((k * 7919 + 13) % 251);
    // The length is given because the 16-byte SQLite signature ends in a zero byte, at which a
    // plain C string would stop. The file thus begins like a database and goes on as noise.
    std::string headerOnly = std::string("SQLite format 3\0", 16) + randomBytes;
    // A database of another program, and one of a newer Lexaro.
    {
        // The block ends both connections before the files are read as bytes below.
        sqlite::Database other;
        ASSERT_EQ(other.open(dir.file("other.sqlite"), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
        // A sound SQLite database without the store's tables: it must be refused for what it
        // holds, not for being unreadable.
        other.execute("CREATE TABLE t(x); INSERT INTO t VALUES (1);");
        MarkStore newer;
        ASSERT_TRUE(newer.open(dir.file("newer.sqlite")).writable());
        newer.addNote(kJohn316, kJohn316, "из будущего");
        // Above the schema number 1 that this store writes.
        newer.database()->execute("PRAGMA user_version=7");
        newer.close();
    }
    // Opening a FIFO for reading waits until somebody writes to it, so the store has to look at
    // the kind of file before it opens it, or this case would hang.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(dir.file("folder").c_str(), 0700), 0);
    writeFileBytes(dir.file("random"), randomBytes);
    writeFileBytes(dir.file("header"), headerOnly);
    struct Case {
        const char* name;
        OpenStatus status;
        const char* words;
    };
    const Case cases[] = {
        {"fifo", OpenStatus::NotRegularFile, "не обычный файл"},
        {"folder", OpenStatus::NotRegularFile, "не обычный файл"},
        {"random", OpenStatus::Damaged, "поврежден"},
        {"header", OpenStatus::Damaged, "поврежден"},
        {"other.sqlite", OpenStatus::Damaged, "не база заметок Lexaro"},
        {"newer.sqlite", OpenStatus::NewerSchema, "более новой версией Lexaro (схема 7)"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.file(c.name);
        struct stat before {};
        ::stat(path.c_str(), &before);
        // The FIFO and the folder are not read: the first would block and the second has no bytes.
        const std::string bytes = c.status == OpenStatus::NotRegularFile ? "" : fileBytes(path);
        MarkStore store;
        const OpenResult result = store.open(path);
        EXPECT_EQ(result.status, c.status) << c.name;
        EXPECT_FALSE(result.usable()) << c.name;
        EXPECT_NE(result.message.find(c.words), std::string::npos) << result.message;
        EXPECT_NE(result.message.find(path), std::string::npos) << result.message;
        // After a refused opening the store must turn a change down as well, without creating
        // anything.
        EXPECT_FALSE(store.addNote(kJohn316, kJohn316, "x"));
        store.close();
        if (c.status != OpenStatus::NotRegularFile) {
            // The bytes are compared as well as the time, because st_mtime counts whole seconds
            // and a quick write could leave it the same.
            EXPECT_EQ(fileBytes(path), bytes) << c.name;
        }
        struct stat after {};
        ::stat(path.c_str(), &after);
        EXPECT_EQ(after.st_mtime, before.st_mtime) << c.name;
        EXPECT_EQ(after.st_mode, before.st_mode) << c.name;
        // A log file left beside it would show that SQLite had begun to work on a database it was
        // meant to leave alone.
        EXPECT_FALSE(std::filesystem::exists(path + "-wal")) << c.name;
    }
}

// Zero bytes hold no marks, and are what SQLite itself leaves between making a file and its
// first write: a new database is started in it.
TEST(StudyOpen, AnEmptyFileStartsANewDatabase) {
    StudyDir dir;
    writeFileBytes(dir.file("study.sqlite"), "");
    MarkStore store;
    // The status is that of a new file, and not Damaged as for other content that is no database.
    EXPECT_EQ(store.open(dir.file("study.sqlite")).status, OpenStatus::Created);
    EXPECT_TRUE(store.addHighlight(kJohn316, kJohn316, Colour::Yellow));
}

TEST(StudyOpen, MakesItsFolderAndReadsOnlyWhenAsked) {
    StudyDir dir;
    const std::string path = dir.file("deep/Lexaro/study.sqlite");
    MarkStore store;
    StoreOptions readOnly;
    readOnly.readOnly = true;
    // A read-only opening may create nothing: neither the database nor the folders on the way to
    // it.
    const OpenResult missing = store.open(path, readOnly);
    EXPECT_EQ(missing.status, OpenStatus::CannotOpen);
    EXPECT_FALSE(std::filesystem::exists(dir.file("deep")));
    // The same store is used again after the failure, and now both missing folders are made.
    ASSERT_EQ(store.open(path).status, OpenStatus::Created);
    ASSERT_TRUE(store.addNote(kJohn316, kJohn316, "x"));
    store.close();
    // Taken after closing, when the note has left the log and is in the file itself.
    const std::string bytes = fileBytes(path);
    ASSERT_EQ(store.open(path, readOnly).status, OpenStatus::Opened);
    EXPECT_EQ(store.markCount(), 1);
    // Refused because of the option, although the file and its folder can be written.
    EXPECT_FALSE(store.addNote(kJohn316, kJohn316, "y"));
    store.close();
    EXPECT_EQ(fileBytes(path), bytes);
}

TEST(StudyOpen, MovesADamagedFileAsideOnlyWhenAsked) {
    StudyDir dir;
    const std::string path = dir.file("study.sqlite");
    writeFileBytes(path, "not a database at all");
    MarkStore store;
    // Opening alone never moves the file; that takes the separate call below.
    ASSERT_EQ(store.open(path).status, OpenStatus::Damaged);
    EXPECT_EQ(fileBytes(path), "not a database at all");
    // Takes no path: the store remembers the one it last failed to open.
    const OpenResult fresh = store.moveAsideAndStartNew();
    ASSERT_EQ(fresh.status, OpenStatus::Created) << fresh.message;
    EXPECT_TRUE(store.addNote(kJohn316, kJohn316, "новая"));
    // The part of the name after the prefix is not fixed, so the folder is searched for it.
    std::string aside;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
        if (entry.path().filename().string().starts_with("study.sqlite.damaged-")) aside = entry.path().string();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(fileBytes(aside), "not a database at all");
    // The message has to say where the old file went, or the reader could not find it again.
    EXPECT_NE(fresh.message.find(aside), std::string::npos) << fresh.message;
}

TEST(StudyOpen, AClosedFileOrFolderIsReportedAndItsMarksStillRead) {
    StudyDir dir;
    ASSERT_EQ(::mkdir(dir.file("data").c_str(), 0700), 0);
    // Permission bits do not hold back root, so the body runs as an ordinary user. It collects its
    // failures in a string, which is checked at the end, instead of using the test macros.
    const std::string failure = testing::runAsOrdinaryUser(dir.path(), [] {
        std::string failures;
        {
            // The block closes this store before the permissions change; an open connection would
            // keep the access it already has.
            MarkStore store;
            if (!store.open("data/study.sqlite").writable()) return std::string("not created");
            if (!store.addHighlight(kJohn316, kJohn316, Colour::Yellow)) return std::string("not added");
        }
        // Unreadable.
        ::chmod("data/study.sqlite", 0);
        MarkStore store;
        OpenResult result = store.open("data/study.sqlite");
        if (result.status != OpenStatus::CannotOpen) failures += "unreadable: " + result.message + "\n";
        // The system's reason has to appear in the message in Russian.
        if (result.message.find("Отказано в доступе") == std::string::npos) failures += result.message + "\n";
        // A read-only folder and file: the marks are shown, a change is refused by name.
        ::chmod("data/study.sqlite", 0444);
        ::chmod("data", 0555);
        // A database in WAL mode normally needs its -wal and -shm files beside it, and a folder
        // with mode 0555 does not let them be created. The store must still read the marks.
        result = store.open("data/study.sqlite");
        if (result.status != OpenStatus::ReadOnly) failures += "read-only: " + result.message + "\n";
        if (store.markCount() != 1) failures += "marks not read\n";
        const Saved saved = store.addNote(kJohn316, kJohn316, "не сохранится");
        if (saved || saved.problem.find("новую заметку к Ин.3:16") == std::string::npos)
            failures += "change not refused: " + saved.problem + "\n";
        const MarkId shown = store.marks().front().id;
        const Saved removal = store.remove(shown);
        // Compared in full: the removal names the mark it was meant for and the reason it was
        // refused.
        if (removal || removal.problem !=
                           "Не удалось сохранить удаление выделения Ин.3:16: база открыта только для "
                           "чтения: папка или файл закрыты для записи.")
            failures += "removal not refused: " + removal.problem + "\n";
        // A refused removal must leave the mark visible in the open store too.
        if (!store.mark(shown)) failures += "the mark went\n";
        return failures;
    });
    EXPECT_EQ(failure, "");
}

// A full disk, as the database's page limit and as the file size limit: the change that failed is
// named, and everything saved before stays.
TEST(StudyFullDisk, TheChangeThatFailedIsNamedAndNothingEarlierIsLost) {
    // Runs the same steps twice, once with a limit inside SQLite and once with the system's limit
    // on the size of a file.
    for (const bool fileLimit : {false, true}) {
        StudyDir dir;
        const std::string path = dir.file("study.sqlite");
        MarkStore store;
        StoreOptions options;
        // At 4096 bytes a page this leaves about 49 KB, schema included.
        if (!fileLimit) options.maxPages = 12;
        ASSERT_TRUE(store.open(path, options).writable());
        const std::string filler(500, 'x');
        Saved saved;
        int stored = 0;
        {
            // An optional in a block of its own, so the limit is lifted before the database is
            // opened again.
            std::optional<testing::FileSizeLimit> limit;
            // The schema may still lie in the log: the limit counts from the larger of the two files.
            const auto largest = std::max(std::filesystem::file_size(path), std::filesystem::file_size(path + "-wal"));
            // The limit applies to each file by itself, and 400 notes of over 500 characters need
            // more than 200,000 bytes, twice what is left here.
            if (fileLimit) limit.emplace(static_cast<rlim_t>(largest + 100000));
            for (int k = 1; k <= 400; ++k) {
                // Verses run from 1 to 36, the length of the chapter: k = 35 gives 36 and k = 36
                // gives 1 again.
                saved = store.addNote({54, 3, 1 + k % 36}, {54, 3, 1 + k % 36}, filler + std::to_string(k));
                if (!saved) break;
                ++stored;
            }
        }
        // Without a failure the rest would prove nothing, so notes that all fitted count as an
        // error of the test.
        ASSERT_FALSE(saved) << "the disk never filled";
        EXPECT_GT(stored, 3);
        // The verse is left out of the expected text because the note that fails depends on how
        // fast the space fills.
        EXPECT_NE(saved.problem.find("Не удалось сохранить новую заметку к Ин.3:"), std::string::npos) << saved.problem;
        if (!fileLimit) {
            EXPECT_NE(saved.problem.find("на диске нет места"), std::string::npos) << saved.problem;
        }
        store.close();
        MarkStore again;
        ASSERT_TRUE(again.open(path).writable());
        EXPECT_EQ(again.database()->text("PRAGMA integrity_check"), "ok");
        // Exactly the notes reported as saved are there: none is lost, and the one that failed
        // left no row behind.
        EXPECT_EQ(again.markCount(), stored);
    }
}

}  // namespace
}  // namespace lexaro::study

namespace lexaro::study {
namespace {

// A database whose pages past the schema's are overwritten: refused at opening, and a store that
// opened it before says that its list came short.
TEST(StudyDamage, ADamagedPageIsFoundAtOpeningAndWhileReading) {
    StudyDir dir;
    const std::string path = dir.file("study.sqlite");
    MarkStore store;
    ASSERT_TRUE(store.open(path).writable());
    // An import takes the 400 notes in one call, much faster than saving them singly.
    Backup many;
    for (int k = 0; k < 400; ++k) {
        Mark mark;
        mark.kind = MarkKind::Note;
        mark.colour = Colour::None;
        mark.first = mark.last = {54, 1 + k % 21, 1 + k % 25};
        // 400 notes of at least 400 bytes come to 160,000 bytes, or more than 39 pages of 4096, so
        // the stretch overwritten below lies inside the file.
        mark.note = std::string(400, 'x') + std::to_string(k);
        many.marks.push_back(mark);
    }
    ASSERT_TRUE(store.import(many).ok());
    store.close();  // checkpointed: everything in the file itself
    ASSERT_TRUE(store.open(path).writable());
    EXPECT_EQ(store.markCount(), 400);
    // Empty as long as reading has gone well; compared again after the damage.
    EXPECT_EQ(store.readProblem(), "");
    {
        // Opened for reading and writing together, which keeps the existing content; opening for
        // writing alone would empty the file.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Skips 12 pages and overwrites the next 20, bytes 49152 to 131071. The store is still
        // open while this happens.
        file.seekp(4096 * 12);
        file << std::string(4096 * 20, '\x5A');
    }
    const std::string damaged = fileBytes(path);
    // Another reader's change makes this one read the pages again.
    sqlite::Database other;
    ASSERT_EQ(other.open(path, SQLITE_OPEN_READWRITE), SQLITE_OK);
    // A commit by another connection tells SQLite that its cached pages are out of date. Without
    // it the store could answer from memory and not meet the damage.
    other.execute("INSERT INTO labels(name, name_key) VALUES ('a', 'a')");
    other.close();
    const auto marks = store.marks();
    // The marks read before the bad page are still returned, so the short list must come with a
    // problem text or it would pass for complete.
    EXPECT_LT(marks.size(), 400u);
    EXPECT_EQ(store.readProblem(), "Заметки прочитаны не все: база повреждена.");
    store.close();

    MarkStore again;
    // A new store has read nothing yet and must find the damage by checking integrity as it opens.
    const OpenResult result = again.open(path);
    EXPECT_EQ(result.status, OpenStatus::Damaged);
    EXPECT_NE(result.message.find("проверка целостности не пройдена"), std::string::npos) << result.message;
    // Only the overwritten stretch is compared, because the label added meanwhile may have changed
    // other pages. It must still hold the damage: the refused opening repaired nothing.
    EXPECT_EQ(fileBytes(path).substr(4096 * 12, 4096 * 20), damaged.substr(4096 * 12, 4096 * 20));
}

}  // namespace
}  // namespace lexaro::study

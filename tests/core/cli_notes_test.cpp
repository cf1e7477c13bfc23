// lexaro-cli notes: the marks listed, exported and imported through the terminal.

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tests/support/study_files.h"

namespace {

// Runs the notes command of lexaro-cli as a child process and compares its printed text and exit
// code with fixed Russian messages. runNotes builds a shell command, drains its pipe and returns a
// NotesRun, on which the tests place their expectations. The first test carries one database
// through import, repeated import, listing, filtering and export, so its steps depend on their
// order. The other two check where the database is put when no path is given, and that a refused
// command neither creates nor alters a file. Each test works in its own StudyDir.
struct NotesRun {
    std::string out;
    int exitCode = -1;
};

// lexaro-cli with these words (quoted for the shell by the caller); standard error joined when asked.
NotesRun runNotes(const std::string& arguments, bool withErrors = false) {
    // The arguments reach /bin/sh unchanged, which is why the tests put paths in single quotes.
    // Standard error goes either into the same pipe as the output or to /dev/null, so a listing is
    // never mixed with messages unless a test asks for it.
    const std::string command =
        std::string(LEXARO_CLI_PATH) + " notes " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    NotesRun run;
    FILE* pipe = popen(command.c_str(), "r");
    // With no pipe the result keeps exitCode -1 and empty output. An exit status lies between 0
    // and 255, so a check for 0, 1 or 2 then fails.
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    // Reading goes on to the end of the pipe before pclose, or a long export could block or be cut
    // off. Appending by count also keeps zero bytes.
    for (std::size_t n; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

constexpr const char* kBackup = R"({"format": "lexaro-study", "version": 1,
 "labels": [{"name": "Молитва", "colour": "blue"}, {"name": "К воскресной группе", "colour": ""}],
 "marks": [
  {"uid": "0123456789abcdef0123456789abcdef", "kind": "note", "colour": "",
   "first": {"book": 54, "chapter": 3, "verse": 16}, "last": {"book": 54, "chapter": 3, "verse": 17},
   "note": "Так **возлюбил**\nвторая\tстрока \\ конец", "labels": ["Молитва", "К воскресной группе"],
   "created": 1798900000000, "changed": 1798900000000},
  {"uid": "fedcba9876543210fedcba9876543210", "kind": "highlight", "colour": "yellow",
   "first": {"book": 1, "chapter": 1, "verse": 1}, "last": {"book": 1, "chapter": 1, "verse": 1},
   "note": "", "labels": [], "created": 1798900000001, "changed": 1798900000001}]}
)";

TEST(CliNotes, ImportsListsAndExportsTheMarks) {
    lexaro::testing::StudyDir dir;
    const std::string db = dir.file("study.sqlite");
    lexaro::testing::writeFileBytes(dir.file("backup.json"), kBackup);
    const std::string withDb = "--db '" + db + "' ";

    const NotesRun imported = runNotes(withDb + "--import '" + dir.file("backup.json") + "'");
    EXPECT_EQ(imported.exitCode, 0);
    EXPECT_EQ(imported.out, "Добавлено: 2 отметки, 2 метки; обновлено: 0 отметок; уже были: 0 отметок\n");
    // Importing the same file again must add nothing: both marks are counted as already there and
    // the labels are not made twice.
    EXPECT_EQ(runNotes(withDb + "--import '" + dir.file("backup.json") + "'").out,
              "Добавлено: 0 отметок, 0 меток; обновлено: 0 отметок; уже были: 2 отметки\n");

    const NotesRun listed = runNotes(withDb);
    EXPECT_EQ(listed.exitCode, 0);
    // Five fields separated by tabs: place, kind, colour, labels, note. A dash marks a missing
    // colour or label, while an empty note leaves nothing after the last tab. The note's own line
    // break, tab and backslash are printed escaped, so a mark stays on one line with five fields.
    EXPECT_EQ(listed.out,
              "Быт.1:1\tвыделение\tжёлтый\t—\t\n"
              "Ин.3:16-17\tзаметка\t—\tК воскресной группе, Молитва\tТак **возлюбил**\\nвторая\\tстрока \\\\ конец\n");
    // The label is matched without regard to case, and the highlight, having no labels, drops out.
    EXPECT_EQ(runNotes(withDb + "--label МОЛИТВА").out,
              "Ин.3:16-17\tзаметка\t—\tК воскресной группе, Молитва\tТак **возлюбил**\\nвторая\\tстрока \\\\ конец\n");

    const NotesRun markdown = runNotes(withDb + "--label молитва --format markdown");
    EXPECT_EQ(markdown.exitCode, 0);
    // The backup holds only book, chapter and verse numbers, so the quoted verses must come from
    // the Bible text. Unlike the listing, Markdown gives the note with its real line break and
    // tab.
    EXPECT_NE(markdown.out.find("## Ин.3:16-17\n\n> 16 Ибо так возлюбил Бог мир,"), std::string::npos) << markdown.out;
    EXPECT_NE(markdown.out.find("\n> 17 Ибо не послал Бог Сына Своего в мир,"), std::string::npos) << markdown.out;
    EXPECT_NE(markdown.out.find("Так **возлюбил**\nвторая\tстрока \\ конец\n"), std::string::npos) << markdown.out;

    // The JSON export imported into a fresh database lists the same.
    const NotesRun json = runNotes(withDb + "--format json");
    EXPECT_EQ(json.exitCode, 0);
    lexaro::testing::writeFileBytes(dir.file("export.json"), json.out);
    // An import creates a database that is not there yet, whereas listing a missing one is
    // refused, as the last test shows.
    EXPECT_EQ(runNotes("--db '" + dir.file("fresh.sqlite") + "' --import '" + dir.file("export.json") + "'").exitCode,
              0);
    // Compared byte for byte, so order, labels, uids and times must all survive the round trip.
    EXPECT_EQ(runNotes("--db '" + dir.file("fresh.sqlite") + "' --format json").out, json.out);
}

TEST(CliNotes, FindsTheDatabaseInTheDataFolder) {
    lexaro::testing::StudyDir dir;
    lexaro::testing::writeFileBytes(dir.file("backup.json"), kBackup);
    // The variable has to precede the program's name in the shell command, so this test builds its
    // own command instead of calling runNotes.
    const std::string data = "XDG_DATA_HOME='" + dir.file("data") + "' ";
    const std::string command = data + LEXARO_CLI_PATH + " notes --import '" + dir.file("backup.json") + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.file("data/Lexaro/study.sqlite")));
}

TEST(CliNotes, RefusesWithAReasonAndLeavesTheFilesAlone) {
    lexaro::testing::StudyDir dir;
    lexaro::testing::writeFileBytes(dir.file("damaged.sqlite"), "not a database");
    lexaro::testing::writeFileBytes(dir.file("bad.json"), "{\"format\": \"x\"}");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    const std::string missing = dir.file("missing.sqlite");
    // Trouble with a file ends in 1 and trouble with the arguments in 2. Both import cases name a
    // database that does not exist, which lets the check after the loop show that a failed import
    // leaves none behind.
    const Case cases[] = {
        {"--db '" + missing + "'", 1, "lexaro-cli: Базы заметок нет. Файл: " + missing + ".\n"},
        {"--db '" + dir.file("damaged.sqlite") + "'", 1,
         "lexaro-cli: Файл базы заметок поврежден: это не база данных. Он не тронут. Файл: " +
             dir.file("damaged.sqlite") + ".\n"},
        {"--db '" + dir.file("") + "'", 1,
         "lexaro-cli: На месте базы заметок лежит не обычный файл (папка, канал или устройство); он не тронут. Файл: " +
             dir.file("") + ".\n"},
        {"--db '" + missing + "' --import '" + dir.file("bad.json") + "'", 1,
         "lexaro-cli: " + dir.file("bad.json") +
             ": Резервная копия не прочитана: это не резервная копия заметок Lexaro.\n"},
        {"--db '" + missing + "' --import '" + dir.file("none.json") + "'", 1,
         "lexaro-cli: нет файла " + dir.file("none.json") + "\n"},
        {"--format xml", 2, "lexaro-cli: неизвестный формат «xml»; форматы: text|markdown|json\n"},
        {"--db", 2,
         "Использование: lexaro-cli notes [--db ФАЙЛ] [--label МЕТКА] [--format text|markdown|json]\n"
         "               lexaro-cli notes [--db ФАЙЛ] --import ФАЙЛ.json\n"},
        {"--import a.json --format json", 2,
         "Использование: lexaro-cli notes [--db ФАЙЛ] [--label МЕТКА] [--format text|markdown|json]\n"
         "               lexaro-cli notes [--db ФАЙЛ] --import ФАЙЛ.json\n"},
        {"extra", 2,
         "Использование: lexaro-cli notes [--db ФАЙЛ] [--label МЕТКА] [--format text|markdown|json]\n"
         "               lexaro-cli notes [--db ФАЙЛ] --import ФАЙЛ.json\n"},
    };
    for (const Case& c : cases) {
        const NotesRun run = runNotes(c.arguments, true);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        // Standard error is joined and the whole text compared, so a stray line on either stream
        // fails the case.
        EXPECT_EQ(run.out, c.message) << c.arguments;
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(lexaro::testing::fileBytes(dir.file("damaged.sqlite")), "not a database");
    const NotesRun label = runNotes("--db '" + dir.file("damaged.sqlite") + "' --label X", true);
    EXPECT_EQ(label.exitCode, 1);
}

}  // namespace

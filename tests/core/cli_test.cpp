// End-to-end checks of lexaro-cli: the real binary, its output and exit codes.
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/scripture.h"

namespace {

// Starts the built lexaro-cli as a child process and checks what it prints and how it exits,
// command by command. runCli goes through the shell and suits ordinary arguments; runDirect forks
// and executes the program itself, for raw bytes, huge arguments and runs that might hang.
// Expected offsets come from Scripture, linked into the test, and many checks compare one
// command's output with another's, so a failure may lie in either command. Tests that need files
// make them in a TempDir. The process environment is shared, and ReadsTheOtherTexts removes
// SWORD_PATH from it.
struct CliRun {
    std::string out;
    int exitCode;
};

// Runs lexaro-cli with the arguments as a shell reads them; standard error is dropped or
// joined to the output.
CliRun runCli(const std::string& arguments, bool withErrors = false) {
    // The shell splits and unquotes the arguments, so a test that wants quote marks to reach the
    // program has to quote them once more, as in '\"Отче наш\"'.
    const std::string command =
        std::string(LEXARO_CLI_PATH) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    CliRun run{"", -1};
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that cannot be opened gives exit code -1. Tests that expect a given code fail on it,
    // but a check for merely a non-zero code with empty output would pass.
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
    // pclose waits for the shell and returns its wait status, from which the exit code must be
    // unpacked. An ending by signal has no exit code and is reported as -1.
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Runs a lexaro-cli binary with these arguments and no shell between (so an argument may be
// longer than a command line), standard error joined to the output. A run still going after a
// generous guard time is stopped and marked as hung, so that a hang fails the test instead of
// stalling the suite.
struct DirectRun {
    std::string out;
    // Stays -1 when the pipe cannot be made, when the run is stopped at the deadline or when the
    // program dies by a signal, so a crash is never taken for a refusal.
    int exitCode = -1;
    // Set only when the deadline passes; the output gathered until then is kept.
    bool hung = false;
};

// The child points both output streams at the pipe and becomes the program; if it cannot be
// executed, the child leaves with 127. The parent collects the output until the pipe closes or
// five seconds are over, then reaps the child. Another program path can be given, which the tests
// of missing or broken modules use to run a copy from a temporary folder.
DirectRun runDirect(const std::vector<std::string>& arguments, const std::string& program = LEXARO_CLI_PATH) {
    DirectRun run;
    int output[2];
    // Close-on-exec keeps the two pipe descriptors out of the program. The copies dup2 makes on
    // standard output and standard error do not carry the flag and stay open.
    if (::pipe2(output, O_CLOEXEC) != 0) return run;
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        ::dup2(output[1], STDERR_FILENO);
        // execv takes an array of mutable pointers that starts with the program's name and ends
        // with a null pointer. The casts only satisfy that signature. The strings outlive the call
        // because they belong to the caller's arguments.
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(output[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    std::array<char, 4096> buffer{};
    for (;;) {
        using std::chrono::milliseconds;
        // Worked out anew on each pass, so the five seconds bound the whole run and not each wait.
        // A program that keeps printing without end, as one copying /dev/zero would, is stopped
        // too.
        const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            run.hung = true;
            ::kill(child, SIGKILL);
            break;
        }
        pollfd ready{output[0], POLLIN, 0};
        // A timeout and an interrupted wait both go back to the top, where the time left decides
        // whether the run has hung.
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        const ssize_t got = ::read(output[0], buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        // Zero means that no write end is open any more. This can be seen only because the parent
        // closed its own copy before the loop; otherwise a finished program would look hung.
        if (got <= 0) break;
        run.out.append(buffer.data(), static_cast<std::size_t>(got));
    }
    ::close(output[0]);
    // Waiting also collects a child that has just been killed, so no zombie is left behind.
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = !run.hung && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// Owns a fresh folder under the system's temporary directory for the length of a test; the
// destructor removes it with its contents.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X's in place, so it needs a writable string and not a literal.
        // The pointer it returns points into this string, and path_ copies the characters before
        // the string goes away.
        std::string pattern = (std::filesystem::temp_directory_path() / "lexaro-cli-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() {
        // The overload with an error code does not throw on a file system error, which would end
        // the whole test program if it escaped a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // Joins the path without creating anything. An empty name gives the folder itself with a
    // trailing slash, which SpeaksRussian uses both as a path that is no file and to cut the
    // folder out of messages.
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

TEST(Cli, WherePrintsThePanelsAndTheCaption) {
    const auto& bible = lexaro::text::Scripture::bible();
    struct Case {
        long long offset;
        std::string expected;
    } cases[] = {
        {0, "Быт.\t\t\t\tБытие\n"},
        {bible.line(1).start, "Быт.\tГл.1  \tСт.\t\tБытие\n"},
        {bible.line(2).start, "Быт.\tГл.1  \tСт.1\t\tБытие\n"},
        {bible.size() - 1, "Откр.\tГл.22 \tСт.21\t\tОткровение Иоанна Богослова (Апокалипсис)\n"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli("where " + std::to_string(c.offset));
        EXPECT_EQ(run.exitCode, 0) << c.offset;
        EXPECT_EQ(run.out, c.expected) << c.offset;
    }
}

TEST(Cli, BooksPrintsTheTable) {
    const CliRun run = runCli("books");
    EXPECT_EQ(run.exitCode, 0);
    // The fields are number, name, abbreviation, starting offset and count of chapters. Taking the
    // text up to and including the first line break compares the first line whole.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "1\tБытие\tБыт.\t0\t50\n");
    // One line for each of the 77 books; GotoRefusesWhatTheDialogDoesNotOffer relies on the same
    // bound when it tries book 78.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 77);
    const auto& bible = lexaro::text::Scripture::bible();
    // The offset comes from the linked text, so the check follows a change of the text. The 151
    // chapters count the psalm that stands under an inner heading.
    EXPECT_NE(run.out.find("22\tПсалтырь\tПс.\t" + std::to_string(bible.books().start(22)) + "\t151\n"),
              std::string::npos);
}

TEST(Cli, BadArgumentsAreRefusedWithANonZeroExit) {
    // The size is the first offset past the text. It must be refused, while size - 1 is accepted
    // in the test of where.
    const auto size = lexaro::text::Scripture::bible().size();
    const std::vector<std::string> refused = {"where",
                                              "where abc",
                                              "where -1",
                                              "where 12x",
                                              "where " + std::to_string(size),
                                              "where 99999999999999999999",
                                              "where 1 2",
                                              "books extra",
                                              "nonsense",
                                              ""};
    for (const auto& arguments : refused) {
        // Standard error is dropped here, so the empty output shows that a refusal writes nothing
        // a script could take for a result. The twenty nines exceed 64 bits and must not wrap
        // round to a valid offset. The last entry runs the program with no arguments.
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

}  // namespace

namespace {

TEST(Cli, GotoAndStepPrintTheCaretAndThePanels) {
    const auto& bible = lexaro::text::Scripture::bible();
    // The caret goes to the start of the verse's line. A book may be given by number or by
    // abbreviation, and both must print the same.
    const std::string genesis1 = std::to_string(bible.line(2).start) + "\tБыт.\tГл.1  \tСт.1\n";
    EXPECT_EQ(runCli("goto 1 1 1").out, genesis1);
    EXPECT_EQ(runCli("goto Быт. 1 1").out, genesis1);
    EXPECT_NE(runCli("goto Пс. 118 176").out.find("\tПс.\tПс.118\tСт.176\n"), std::string::npos);

    // A step lands where going to verse 1 of the target chapter lands.
    const std::string exodusHeading = std::to_string(bible.books().start(2));
    const CliRun previous = runCli("step prev " + exodusHeading);
    EXPECT_EQ(previous.exitCode, 0);
    EXPECT_EQ(previous.out, runCli("goto 1 50 1").out);
    EXPECT_NE(previous.out.find("\tБыт.\tГл.50 \tСт.1\n"), std::string::npos);

    // The first field of the output is the offset, which is cut out to feed the next command. The
    // step starts from verse 3 in the last chapter of Malachi, so it must cross into book 47 and
    // arrive at verse 1.
    const std::string malachi4 = runCli("goto Мал. 4 3").out;
    const CliRun next = runCli("step next " + malachi4.substr(0, malachi4.find('\t')));
    EXPECT_EQ(next.out, runCli("goto 47 1 1").out);

    // Sirach's heading, its preface line and a preface verse all stand before its chapter 1.
    const int sirach = bible.lineOf(bible.books().start(27));
    for (const int line : {sirach, sirach + 1, sirach + 4})
        EXPECT_EQ(runCli("step next " + std::to_string(bible.line(line).start)).out, runCli("goto 27 1 1").out) << line;

    // Having no chapter to step to is no error: the command succeeds and prints nothing.
    for (const std::string& ends : {"step next " + std::to_string(bible.size() - 1), std::string("step prev 0")}) {
        const CliRun run = runCli(ends);
        EXPECT_EQ(run.exitCode, 0) << ends;
        EXPECT_EQ(run.out, "") << ends;
    }
}

// The seven verses under the inner heading of the Psalms are psalm 151 wherever a reference is
// shown, built or followed.
TEST(Cli, ThePsalmUnderTheInnerHeadingIsPsalm151) {
    const auto& bible = lexaro::text::Scripture::bible();
    // The loaded text is cp1251, so the words sought have to be converted before the search. The
    // match begins at the tab that opens the verse's line, which is the offset goto prints for
    // this verse.
    const auto verse1 = static_cast<long long>(bible.text().find(lexaro::cp1251::fromUtf8("\t1\tЯ был меньший")));
    const std::string text1 = "Я был меньший между братьями моими";
    const std::string at = std::to_string(verse1);
    // Tab, digit and tab take the first three positions, so the verse's words begin at verse1 + 3,
    // the offset find reports below. Adding 5 lands inside the words, to show that any caret in
    // the verse will do.
    const std::string inText = std::to_string(verse1 + 5);

    EXPECT_EQ(runCli("where " + inText).out, "Пс.\tПс.151\tСт.1\t\tПсалтырь\n");
    EXPECT_TRUE(runCli("verse " + inText).out.starts_with("[Пс.151:1] " + text1));
    const CliRun psalm = runCli("read 'Пс. 151'");
    EXPECT_EQ(std::count(psalm.out.begin(), psalm.out.end(), '\n'), 7);
    EXPECT_TRUE(psalm.out.starts_with("[Пс.151:1] " + text1)) << psalm.out;
    EXPECT_TRUE(runCli("read 'Пс. 151:7'").out.starts_with("[Пс.151:7] Но я, исторгнув у него меч"));
    EXPECT_EQ(runCli("find --case 'Я был меньший'").out, std::to_string(verse1 + 3) + "\tПс. 151 :1\n1 совпадений\n");

    const std::string goto151 = at + "\tПс.\tПс.151\tСт.1\n";
    EXPECT_EQ(runCli("goto Пс. 151 1").out, goto151);
    EXPECT_NE(runCli("goto 22 151 7").out.find("\tПс.\tПс.151\tСт.7\n"), std::string::npos);
    const std::string psalm150 = runCli("goto Пс. 150 3").out;
    // The steps must treat the psalm as a chapter of its own from both sides: 150 leads into it,
    // it leads on to book 23 and back to 150, and Proverbs 1 leads back to it.
    EXPECT_EQ(runCli("step next " + psalm150.substr(0, psalm150.find('\t'))).out, goto151);
    EXPECT_EQ(runCli("step next " + inText).out, runCli("goto 23 1 1").out);
    EXPECT_EQ(runCli("step prev " + inText).out, runCli("goto 22 150 1").out);
    const std::string proverbs1 = runCli("goto Притч. 1 2").out;
    EXPECT_EQ(runCli("step prev " + proverbs1.substr(0, proverbs1.find('\t'))).out, goto151);
    // The psalm has seven verses and is the last one, so verse 8 and psalm 152 lie just past the
    // two limits.
    for (const std::string arguments : {"goto 22 151 8", "goto 22 152 1", "read 'Пс. 152'"}) {
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

TEST(Cli, GotoRefusesWhatTheDialogDoesNotOffer) {
    // Most of these lie just outside a range: books run from 1 to 77, Genesis has 50 chapters, and
    // in this text the first chapter of Jonah ends at verse 16. The rest have an unknown name, a
    // missing number, a wrong direction or a bad offset.
    for (const std::string arguments : {"goto 0 1 1", "goto 78 1 1", "goto Иона 1 17", "goto 1 51 1", "goto 1 1 0",
                                        "goto Nope 1 1", "goto 1 1", "step up 5", "step next -1", "step next x"}) {
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

}  // namespace

namespace {

TEST(Cli, FindListsEveryHitAndTheCount) {
    const CliRun run = runCli("find 'в начале'");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), "18\tБыт. 1   :1\n");
    // Finds the start of the last line. The search begins at size - 2 to skip the final line
    // break; if the output is a single line, rfind gives npos, and npos + 1 wraps to 0, so the
    // whole output is taken. Other tests use the same expression.
    EXPECT_EQ(run.out.substr(run.out.rfind('\n', run.out.size() - 2) + 1), "21 совпадений\n");

    const CliRun genesis = runCli("find --from Быт. --to Быт. быт");
    EXPECT_EQ(genesis.out.substr(0, genesis.out.find('\n') + 1), "2\tБыт. :\n");
    // A range whose end comes before its start is simply empty here. The search command refuses
    // such a range instead.
    EXPECT_EQ(runCli("find --from Лев. --to Исх. ил").out, "0 совпадений\n");
    const CliRun psalms = runCli("find --case --from 22 --to Пс. Аллилуия");
    EXPECT_NE(psalms.out.find("\tПс. 150 :6\n"), std::string::npos);
}

TEST(Cli, FindSaysWhenTheStoreIsFull) {
    const CliRun run = runCli("find ст", true);
    EXPECT_EQ(run.exitCode, 0);
    // The store holds 32737 hits. Added to them are the line with the count and the notice that
    // the search stopped early, which is why standard error is joined. The exit code is still 0,
    // since the hits found are valid.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 32737 + 2);
    EXPECT_NE(run.out.find("\n32737 совпадений\n"), std::string::npos);
    EXPECT_NE(run.out.find("Невозможно осуществить поиск до конца, вероятно слишком много совпадений\n"),
              std::string::npos);
}

TEST(Cli, FindRefusesWhatTheDialogRefuses) {
    // Length alone does not decide: the two letters \"ст\" and \"ил\" are searched for in the
    // tests above, while \"Пс\" is refused. The last two cases lack the text to find or name an
    // unknown book.
    for (const std::string arguments :
         {"find а", "find ' гл. '", "find Пс", "find '1 Цар'", "find", "find --to Нет и"}) {
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

TEST(Cli, FindRefusesTextThatIsNotUtf8OrNotInTheAlphabetOfTheText) {
    struct Case {
        std::string text;
        const char* problem;
    };
    const char* malformed = "в тексте для поиска неверная последовательность UTF-8";
    const char* foreign = "в тексте для поиска есть знаки, которых не может быть в тексте Библии";
    // Two refusals have to be told apart. 0xFF never occurs in UTF-8, and a lone 0xD0 is the first
    // half of a Cyrillic letter. The Japanese word and the four-byte sign are well formed but
    // cannot occur in the text.
    for (const Case& each : {Case{"\xFF\xFE", malformed}, Case{"на\xD0", malformed},
                             Case{"\xC0\xAF\xC0\xAF", malformed},  // overlong forms of "/"
                             Case{"日本", foreign}, Case{"мир\xF0\x9F\x93\x96", foreign}}) {
        const DirectRun run = runDirect({"find", each.text});
        EXPECT_EQ(run.exitCode, 2) << each.text;
        EXPECT_EQ(run.out, std::string("lexaro-cli: ") + each.problem + "\n") << each.text;
    }
    // A question mark is a character like any other.
    EXPECT_EQ(runCli("find 'Кто?'").exitCode, 0);
}

// One line a verse, "reference TAB text" with the reference as copying the verse names it, then the count.
TEST(Cli, SearchListsTheVersesWithTheirTextThenTheCount) {
    // The shell removes these double quotes, so the program receives two words in one argument and
    // not a quoted phrase.
    const CliRun john = runCli("search --scope НЗ \"так возлюбил\" мир");
    EXPECT_EQ(john.exitCode, 0);
    EXPECT_EQ(john.out,
              "Ин.3:16\tИбо так возлюбил Бог мир, что отдал Сына Своего Единородного, дабы всякий верующий в Него, не "
              "погиб, но имел жизнь вечную.\n"
              "1 стих\n");
    // The name of a book serves as a scope too, in lower case as well.
    const CliRun revelation = runCli("search --scope откровение аллилуия");
    EXPECT_EQ(revelation.out.substr(0, revelation.out.find('\t')), "Откр.19:1");
    EXPECT_EQ(revelation.out.substr(revelation.out.rfind('\n', revelation.out.size() - 2) + 1), "4 стиха\n");
    // The words of the query may come as several arguments; an exclusion may lead.
    EXPECT_EQ(runCli("search --from Быт. --to Быт. -земля \"в начале\"").out.find("Быт.1:1\t"), std::string::npos);
    // The same search without the exclusion begins with Genesis 1:1, so its absence from the
    // output checked before is due to \"-земля\". The verse has \"землю\", which means that an
    // exclusion covers the other forms of its word.
    EXPECT_EQ(runCli("search --from Быт. --to Быт. \"в начале\"").out.find("Быт.1:1\tВ начале сотворил"), 0u);
    // Without --to the range runs to the last book. Revelation is that book, so the range equals
    // the scope, and the two forms of one noun find the same verses.
    EXPECT_EQ(runCli("search --from Откр. любовь").out, runCli("search --scope Откровение любви").out);
    // Without --from the range begins at book 1. The two dashes end the options.
    EXPECT_EQ(runCli("search --to Быт. в начале").out, runCli("search --from 1 --to 1 -- в начале").out);
    EXPECT_EQ(runCli("search --scope НЗ абракадабра").out, "0 стихов\n");
    // The count agrees with its noun.
    auto countLine = [](const std::string& arguments) {
        const std::string out = runCli(arguments).out;
        return out.substr(out.rfind('\n', out.size() - 2) + 1);
    };
    // Here the single quotes carry the double ones through the shell, so the program sees a
    // phrase. Russian takes the noun's form from the last digit in these cases: 2 and 53 both want
    // \"стиха\", while 0 wants \"стихов\".
    EXPECT_EQ(countLine("search --scope Евангелия '\"Отче наш\"'"), "2 стиха\n");
    EXPECT_EQ(countLine("search --scope НЗ '\"сын человеческий\"'"), "53 стиха\n");
}

TEST(Cli, SearchFindsWordFormsUnlessTheExactFormIsAsked) {
    auto count = [](const std::string& arguments) {
        const std::string out = runCli(arguments).out;
        // stoi reads the leading number of the last line and stops at the blank, so \"53 стиха\"
        // gives 53.
        return std::stoi(out.substr(out.rfind('\n', out.size() - 2) + 1));
    };
    const int forms = count("search любовь");
    const int exact = count("search --exact любовь");
    EXPECT_GT(exact, 0);
    // Strictly more, because the plain search must also find verses that have the word in other
    // forms only.
    EXPECT_GT(forms, exact);
    EXPECT_EQ(count("search --exact ЛЮБОВЬ"), exact);
    // The letters ё and е count as the same, so either spelling finds the same number of verses.
    EXPECT_EQ(count("search её"), count("search ее"));
    // Words in quotes are the forms written, outside them every form.
    const int prayer = count("search '\"Отче наш\"'");
    EXPECT_GT(prayer, 0);
    EXPECT_LT(prayer, 5);
    EXPECT_EQ(count("search '\"отче НАШ\"'"), prayer);
    // Without the quotes the two words are matched in any form and need not stand together, which
    // raises the count from under 5 to over 100.
    EXPECT_GT(count("search отче наш"), 100);
    EXPECT_EQ(count("search '\"любовь\"'"), exact);
}

TEST(Cli, SearchRefusesBadArgumentsWithTheUsualExitCodes) {
    struct Case {
        const char* arguments;
        const char* message;
    } cases[] = {
        {"search", "Использование: lexaro-cli search"},
        {"search --exact", "Использование: lexaro-cli search"},
        {"search --scope", "Использование: lexaro-cli search"},
        {"search --frobnicate мир", "Использование: lexaro-cli search"},
        {"search --scope Апокрифы мир", "нет области «Апокрифы»; области: Библия, ВЗ, ВЗ-кан, НЗ,"},
        {"search --scope НЗ --from Мф. мир", "укажите область или книги с одной по другую, но не то и другое"},
        {"search --from Нет мир", "нет книги с номером или сокращением «Нет»"},
        {"search --from Ин. --to Мф. мир", "книги кончаются раньше, чем начинаются"},
        {"search '  ,. 12'", "в запросе нет слова для поиска"},
        {"search -- -мир -вера", "запрос только исключает; назовите слово для поиска"},
        {"search 日本", "в тексте для поиска есть знаки, которых не может быть в тексте Библии"},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments, true);
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        // rfind with position 0 tests how the output starts. A refusal with a reason carries the
        // program's name in front, the usage text does not, and either is accepted.
        EXPECT_EQ(run.out.rfind(std::string("lexaro-cli: ") + c.message, 0) == 0 || run.out.rfind(c.message, 0) == 0,
                  true)
            << c.arguments << ": " << run.out;
        // The second run drops standard error and so shows that the message was not written to the
        // ordinary output.
        EXPECT_EQ(runCli(c.arguments).out, "") << c.arguments;
    }
    const DirectRun malformed = runDirect({"search", "на\xD0"});
    EXPECT_EQ(malformed.exitCode, 2);
    EXPECT_EQ(malformed.out, "lexaro-cli: в тексте для поиска неверная последовательность UTF-8\n");
    // A query is bounded in characters, however it is split into arguments.
    std::vector<std::string> words{"search"};
    // Length in characters as the program sees the joined query. The first word adds 4 and each
    // later one 5 with its blank, giving 4, 9, 14 and so on; the loop stops at 989, because 989 +
    // 5 exceeds 990. The filler then grows to 10 letters: 989 + 1 + 10 = 1000.
    std::size_t length = 0;
    while (length + 5 <= 990) words.push_back("свет"), length += words.size() > 2 ? 5 : 4;
    std::string filler;  // a word no verse has, of Cyrillic letters: two bytes each, one character
    while (length + 1 + filler.size() / 2 < 1000) filler += "я";
    words.push_back(filler);  // 1000 characters with the blank before it
    const DirectRun longest = runDirect(words);
    // Exactly 1000 characters are accepted, though the Cyrillic query takes nearly twice as many
    // bytes. A limit counted in bytes would fail here.
    EXPECT_EQ(longest.exitCode, 0);
    EXPECT_TRUE(longest.out == "0 стихов\n") << longest.out.size();  // searched: no verse has all of them
    // One more letter makes 1001, the first length refused.
    words.back() += "я";
    const DirectRun tooLong = runDirect(words);
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_TRUE(tooLong.out == "lexaro-cli: запрос длиннее 1000 знаков\n") << tooLong.out.size();
    // A single argument far over the limit gets the same refusal as many short ones.
    EXPECT_TRUE(runDirect({"search", std::string(100'000, 'a')}).out == tooLong.out);
}

}  // namespace

namespace {

TEST(Cli, ParallelsListsThePassagesThenTheWayBack) {
    const CliRun genesis = runCli("parallels 1 1 1");
    EXPECT_EQ(genesis.exitCode, 0);
    // The last line names the verse the list was opened from. It is printed after the passages and
    // ends the output.
    EXPECT_EQ(genesis.out.substr(genesis.out.rfind('\n', genesis.out.size() - 2) + 1), "вернуться к Быт.1:1\n");
    EXPECT_EQ(runCli("parallels Исх. 1 1").out, runCli("parallels 2 1 1").out);
    EXPECT_EQ(runCli("parallels 18 1 1").out, "");  // a book marked "*"
    // A missing verse number, book 0, a verse past the 31 of Genesis 1 and a book that does not
    // exist.
    for (const std::string arguments : {"parallels 1 1", "parallels 0 1 1", "parallels 1 1 32", "parallels x 1 1"}) {
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

}  // namespace

namespace {

TEST(Cli, BookmarksAndSettingsShowWhatTheProgramWouldLoad) {
    const std::string seeds = std::string(LEXARO_SOURCE_DIR) + "/tests/fuzz/seeds/";
    // The fields are number, offset, label and the place the offset stands for. In this file each
    // label equals its place, so the last two look alike.
    EXPECT_EQ(runCli("bookmarks " + seeds + "bookmarks/two.dat").out,
              "1\t15\tБыт. 1  :1\tБыт. 1  :1\n2\t173578\tИсх. 1:\tИсх. 1:\n");
    EXPECT_EQ(runCli("settings " + seeds + "settings/record.dat").out,
              "фон\t0x80000016\nразмер шрифта\t14\nпанель параллельных мест\t1\nбайты 6-7\t0xAB 0xCD\n"
              "цвет текста\t0x00000000\nкурсор\t12345\n");
    // The third path is a folder and the fourth passes through README.md as if it were one.
    // Neither can be read as a settings file, and both must fail without printing any settings.
    const std::vector<std::string> refused = {"bookmarks /no/such/file", "settings /no/such/file",
                                              "settings " + seeds + "bookmarks",
                                              "settings " + seeds + "scripture/../../../../README.md/x", "bookmarks"};
    for (const auto& arguments : refused) {
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

}  // namespace

namespace {

TEST(Cli, BookmarksShowControlCharactersInLabelsEscaped) {
    TempDir dir;
    // The literal is split after \x07 because a hexadecimal escape takes in every hex digit that
    // follows: \x07b would become the single character 0x7B.
    const std::string label =
        "a\x07"
        "b\tc\nd\\e\x1B[31m\x7F\x98\r\xC0";  // cp1251: 0x98 is a C1 control, 0xC0 "А"
    // The record begins with the offset in four bytes, lowest first, so 0F 00 00 00 is 15. The
    // length is passed explicitly, since a plain literal would end at the first zero byte.
    std::string record("\x0F\x00\x00\x00", 4);
    // One byte gives the label's length, and the label follows. Zeros fill the record up to 260
    // bytes: 4 for the offset, 1 for the length and 255 for the longest label.
    record += static_cast<char>(label.size());
    record += label;
    record.resize(260, '\0');
    {
        FILE* file = std::fopen(dir.file("BibleBookmarks.dat").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(record.data(), 1, record.size(), file);
        std::fclose(file);
    }
    const DirectRun run = runDirect({"bookmarks", dir.file("BibleBookmarks.dat")});
    EXPECT_EQ(run.exitCode, 0);
    // Tab, line break, carriage return and backslash get their short escapes, other control
    // characters the form \xNN. A label can therefore neither break the tab-separated line nor
    // send commands to the terminal, while the letter 0xC0 is shown as \"А\".
    EXPECT_EQ(run.out, "1\t15\ta\\x07b\\tc\\nd\\\\e\\x1B[31m\\x7F\\x98\\rА\tБыт. 1  :1\n");
}

TEST(Cli, AFifoOrADeviceInPlaceOfAFileIsRefusedWithoutWaiting) {
    TempDir dir;
    // Opening a pipe that has no writer normally blocks, and /dev/zero never ends. A reader that
    // did not check the kind of file would hang on one or the other, so the test uses runDirect
    // with its time limit. The symbolic link shows that the target's kind counts.
    ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.file("zero"));
    for (const char* command : {"settings", "bookmarks"}) {
        for (const std::string& file : {dir.file("fifo"), dir.file("zero")}) {
            const DirectRun run = runDirect({command, file});
            EXPECT_FALSE(run.hung) << command << " " << file;
            EXPECT_EQ(run.exitCode, 1) << command << " " << file;
            EXPECT_EQ(run.out, "lexaro-cli: не удается прочитать файл " + file + ": Это не обычный файл\n") << command;
        }
    }
}

TEST(Cli, VerseAndReadGiveWhatCopyingTheVersePutsOnTheClipboard) {
    const auto& bible = lexaro::text::Scripture::bible();
    const std::string genesis = "[Быт.1:1] В начале сотворил Бог небо и землю.\n";
    // The verse's text, its leading tab (where a jump leaves the caret) and its number.
    for (const auto onTheVerse : {bible.line(2).start + 5, bible.line(2).start, bible.line(2).start + 1})
        EXPECT_EQ(runCli("verse " + std::to_string(onTheVerse)).out, genesis) << onTheVerse;
    // A heading or the position at the end of a verse's line belongs to no verse. That is not an
    // error: the command prints nothing and returns 0.
    for (long long nothing :
         {0LL, static_cast<long long>(bible.line(1).start), static_cast<long long>(bible.lineEnd(2))}) {
        const CliRun run = runCli("verse " + std::to_string(nothing));
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, "") << nothing;
    }
    EXPECT_EQ(runCli("read 'Быт.1:1'").out, genesis);
    // Unquoted, the reference arrives as two arguments, which read has to join again.
    EXPECT_EQ(runCli("read Быт. 1:1").out, genesis);
    const CliRun john = runCli("read 'Ин. 3:16-18'");
    EXPECT_EQ(std::count(john.out.begin(), john.out.end(), '\n'), 3);
    EXPECT_TRUE(john.out.starts_with("[Ин.3:16] Ибо так возлюбил Бог мир")) << john.out;
    // The reference box's reader: any name of the book, any case, the Latin layout by mistake.
    for (const std::string typed : {"'Иоанн 3:16-18'", "'евангелие от иоанна 3 16–18'", "'BY 3:16-18'"})
        EXPECT_EQ(runCli("read " + typed).out, john.out) << typed;
    const CliRun psalm = runCli("read 'Пс. 116'");
    EXPECT_EQ(std::count(psalm.out.begin(), psalm.out.end(), '\n'), 2);
    // Among these are a verse and a chapter past the end, a range running backwards, an unknown
    // book and a book name without numbers. John has more than one chapter, so its bare name is
    // not enough, unlike \"Иуд\" in a later test.
    for (const std::string arguments : {"read", "read 'Ин. 3:99'", "read 'Нет. 1:1'", "read 'Ин. 3:5-2'", "read Ин.",
                                        "read 'Ин. 22:1'", "read 'Е 1:1'", "verse -1"}) {
        const CliRun run = runCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

}  // namespace

TEST(Cli, ABookWithoutAFullStopIsSetOffFromItsNumbersByABlank) {
    // Says which part of the output a case looks at. The citation stands at the beginning or the
    // end depending on the format, and a parallel passage somewhere in the list.
    enum class At { Start, End, Inside };
    const struct {
        std::string arguments;
        At at;
        std::string expected;
    } cases[] = {
        {"read Иов 1:1", At::Start, "[Иов 1:1] Был человек в земле Уц"},
        {"read Наум 1:1", At::Start, "[Наум 1:1] "},
        {"read --format after Иона 1:1", At::End, " (Иона 1:1)\n"},
        {"read --format before Иудифь 1:1-2", At::Start, "[Иудифь 1:1-2]\n"},
        // The parallel-passages list keeps its own compact form.
        {"parallels Пс. 125 1", At::Inside, "\nИоил3:1\n"},
        {"search --from Иоил --to Иоил излию Духа плоть", At::Start, "Иоил 2:28\t"},
        // An abbreviation with its full stop runs on into the numbers.
        {"read Ин. 3:16", At::Start, "[Ин.3:16] "},
        {"read --format after Ин. 3:16", At::End, " (Ин. 3:16)\n"},
    };
    for (const auto& c : cases) {
        const std::string out = runCli(c.arguments).out;
        const bool found = c.at == At::Start ? out.starts_with(c.expected)
                           : c.at == At::End ? out.ends_with(c.expected)
                                             : out.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.arguments << ":\n" << out;
    }
}

// The reference box's reader: common names, a book of one chapter, lists read range by range.
TEST(Cli, ReadPrintsEveryRangeOfAListInOrder) {
    // In a book of one chapter a single number is the verse, and the 3 that opens \"3 Ин 4\"
    // belongs to the book's name. After a semicolon a new chapter of the same book follows; after
    // a comma, another verse of the same chapter. Ranges are printed in the order typed, so 6:9
    // stays ahead of 5:3.
    const struct {
        std::string arguments;
        std::vector<std::string> references;  // of the lines printed, in order
    } cases[] = {
        {"read 'Мт 5:3'", {"Мф.5:3"}},
        {"read 'Иуды 3'", {"Иуд.1:3"}},
        {"read 'Филимону 4'", {"Флм.1:4"}},
        {"read 3 Ин 4", {"3 Ин.1:4"}},
        {"read 'Мф 5:3,5'", {"Мф.5:3", "Мф.5:5"}},
        {"read 'Мф 5:3-5; 6:9'", {"Мф.5:3", "Мф.5:4", "Мф.5:5", "Мф.6:9"}},
        {"read 'Мф 6:9; 5:3'", {"Мф.6:9", "Мф.5:3"}},
        {"read --format after 'Мф 5:3,5'", {"(Мф. 5:3)", "(Мф. 5:5)"}},
    };
    for (const auto& c : cases) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments;
        std::vector<std::string> references;
        // Collects the reference of each printed line in either form. The bracketed one at the
        // front is taken without its brackets; the one in parentheses at the end keeps them, as
        // the expected values do. The last \" (\" in the line is used, so parentheses within the
        // verse do no harm.
        for (std::size_t start = 0; start < run.out.size();) {
            const std::size_t end = run.out.find('\n', start);
            const std::string line = run.out.substr(start, end - start);
            if (line.starts_with("[")) references.push_back(line.substr(1, line.find(']') - 1));
            if (const std::size_t open = line.rfind(" ("); open != std::string::npos && line.ends_with(")"))
                references.push_back(line.substr(open + 1));
            // If the last line has no line break, the position jumps to the end. Otherwise npos +
            // 1 would wrap to 0 and the loop would start over.
            start = end == std::string::npos ? run.out.size() : end + 1;
        }
        EXPECT_EQ(references, c.references) << c.arguments << ":\n" << run.out;
    }
    // A book of one chapter named alone is the whole of it.
    const CliRun jude = runCli("read Иуд");
    EXPECT_EQ(std::count(jude.out.begin(), jude.out.end(), '\n'), 25);
    // One bad part refuses the whole list, even when the part before it is sound.
    for (const std::string refused : {"read 'Мф 5:3; 6:99'", "read 'Мф 5:3,'", "read 'Солунянам 5:17'"})
        EXPECT_NE(runCli(refused).exitCode, 0) << refused;
}

TEST(Cli, ReadRefusesALongReferenceBeforeParsingIt) {
    const std::string refusal = "lexaro-cli: ссылка длиннее 200 знаков\n";
    // A megabyte in eight words, each below the system's limit for one argument (128 KiB).
    constexpr std::size_t kWord = 128000;
    // Seven of the eight words are 128000 characters long, about 900000 in all. The refusal must
    // speak of the length and not of an unknown book or number, which shows that the limit is
    // checked first.
    const DirectRun huge =
        runDirect({"read", std::string(kWord, 'x'), std::string(kWord, '1'), "Ин.", std::string(kWord, ' '),
                   std::string(kWord, 'a'), std::string(kWord, '2'), std::string(kWord, ':'), std::string(kWord, '3')});
    EXPECT_EQ(huge.exitCode, 2);
    EXPECT_EQ(huge.out, refusal);
    const std::string john = "Ин. 3:16";
    // Counted by hand, because size() would give 10: the two Cyrillic letters take two bytes each.
    // With 192 blanks in front the reference has exactly 200 characters and is read; with 193 it
    // has 201 and is refused. The leading blanks count towards the limit.
    const std::size_t johnCharacters = 8;
    const DirectRun longest = runDirect({"read", std::string(200 - johnCharacters, ' ') + john});
    EXPECT_EQ(longest.exitCode, 0);
    EXPECT_TRUE(longest.out.starts_with("[Ин.3:16] ")) << longest.out;
    const DirectRun tooLong = runDirect({"read", std::string(201 - johnCharacters, ' ') + john});
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_EQ(tooLong.out, refusal);
    // Characters, not bytes: 101 Cyrillic letters are 202 bytes.
    std::string letters;
    for (int i = 0; i < 101; ++i) letters += "я";
    const DirectRun cyrillic = runDirect({"read", letters});
    EXPECT_EQ(cyrillic.exitCode, 2);
    // The answer about an unknown book proves that the text passed the length check and reached
    // the parser.
    EXPECT_EQ(cyrillic.out, "lexaro-cli: нет книги с названием «" + letters + "»\n");
}

TEST(Cli, ReadRefusesWhatIsNotUtf8AndShowsNoControlCharacterBack) {
    // Bad bytes are tried before the reference, after it and alone. The valid \"Ин. 3:16\" beside
    // them must not be read on its own.
    for (const std::string typed : {"\xFF\xFEИн. 3:16", "Ин. 3:16\xC0\xAF", "\xC0\xAF"}) {
        const DirectRun run = runDirect({"read", typed});
        EXPECT_EQ(run.exitCode, 2) << typed;
        EXPECT_EQ(run.out, "lexaro-cli: ссылка не в кодировке UTF-8\n") << typed;
    }
    // The argument holds a sequence that clears a terminal's screen, and a bell. The message
    // quotes it back with the controls spelled out, so showing the refusal cannot act on the
    // terminal.
    const DirectRun escape = runDirect({"read", "\x1B[2JИн\x07 3:1\x1B"});
    EXPECT_EQ(escape.exitCode, 2);
    EXPECT_EQ(escape.out.find_first_of("\x1B\x07"), std::string::npos) << escape.out;
    EXPECT_NE(escape.out.find("\\x1B"), std::string::npos) << escape.out;
    // Every other argument a message names is shown the same way.
    for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
             {"verse", "\xFF\x1B"}, {"readings", "\xFF\x1B"}, {"search", "--from", "\xFF\x1B", "мир"}}) {
        const DirectRun run = runDirect(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments[0];
        EXPECT_EQ(run.out.find_first_of("\xFF\x1B"), std::string::npos) << arguments[0] << ": " << run.out;
        EXPECT_NE(run.out.find("\\xFF\\x1B"), std::string::npos) << arguments[0] << ": " << run.out;
    }
}

TEST(Cli, ReadTakesNumbersWholeAndNamesTheOneGiven) {
    // Leading zeros do not change a number: 00016 is 16 and 000000017 is 17.
    EXPECT_EQ(runCli("read 'Ин. 3:00016-000000017'").out, runCli("read 'Ин. 3:16-17'").out);
    // The message repeats the digits as typed, zeros included. A number cut short or overflowing
    // on the way would name another chapter or even find one, since John has 21.
    for (const std::string chapter : {"99999999", "30000", "0000000000000000000030"}) {
        const CliRun run = runCli("read 'Ин. " + chapter + ":1'", true);
        EXPECT_EQ(run.exitCode, 1) << chapter;
        EXPECT_EQ(run.out, "lexaro-cli: в книге Ин. нет главы " + chapter + "\n");
    }
    // The bounds are checked at both ends of the range: 0-2 fails on its start and 16-99999999 on
    // its end. A zero is refused as a verse that does not exist and is not taken for the whole
    // chapter.
    for (const std::string verses : {"16-99999999", "0", "00", "0-2"}) {
        const CliRun run = runCli("read 'Ин. 3:" + verses + "'", true);
        EXPECT_EQ(run.exitCode, 1) << verses;
        EXPECT_EQ(run.out, "lexaro-cli: в главе 3 стихи с 1 по 36\n") << verses;
    }
}

TEST(Cli, ModulePrintsTheTextExactlyOrSaysWhatIsMissing) {
    // Read in binary so that the comparison covers each byte of the source page, line breaks
    // included.
    FILE* file = std::fopen(LEXARO_DATA_DIR "/modules/Appendix/_readHronPavel.html", "rb");
    ASSERT_NE(file, nullptr);
    std::string expected;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) expected.append(buffer.data(), n);
    std::fclose(file);
    const CliRun text = runCli("module Appendix _readHronPavel");
    EXPECT_EQ(text.exitCode, 0);
    EXPECT_EQ(text.out, expected);

    const CliRun missingModule = runCli("module Nowhere _readHronPavel", true);
    EXPECT_NE(missingModule.exitCode, 0);
    EXPECT_EQ(missingModule.out, "Невозможно загрузить Nowhere.so\n");
    const CliRun missingExport = runCli("module Appendix _readNothing", true);
    EXPECT_NE(missingExport.exitCode, 0);
    EXPECT_NE(missingExport.out.find("Appendix.so"), std::string::npos);
    // A module is named, not located: a name that climbs out of the program's folder is refused.
    EXPECT_NE(runCli("module ../bin/Appendix _readHronPavel").exitCode, 0);
}

TEST(Cli, ModuleAtAVersePrintsItsSectionOnly) {
    struct Case {
        const char* arguments;
        int exitCode;
        const char* out;  // the start of the output
    };
    // The section printed is the one whose heading covers the verse. Verse 3:17 falls under
    // 3:16–21 and verse 1:2 under 1:1–18, while 3:16 has a section of its own that goes ahead of
    // the wider one. A book the text does not explain, a reference without numbers and a text that
    // is no commentary on a book are told apart by their messages.
    const Case cases[] = {
        {"module CommGospels _readIoann --at Ин. 3:16", 0, "<h3>Ин. 3:16</h3>\n<p>Истина о том, что Бог возлюбил мир"},
        {"module CommGospels _readIoann --at 'Ин 3:17'", 0, "<h3>Ин. 3:16–21</h3>"},
        {"module CommGospels _readIoann --at Ин. 1:2", 0, "<h3>Ин. 1:1–18</h3>"},
        {"module CommGospels _readIoann --at Мф. 3:16", 2, "lexaro-cli: «Мф. 3:16» — не из книги, которую толкует"},
        {"module CommGospels _readIoann --at Иоанн", 2, "lexaro-cli: «Иоанн» — не ссылка вида «Ин. 3:16»"},
        {"module Appendix _readDidahe --at Ин. 3:16", 2, "lexaro-cli: --at — только для толкований на книгу"},
        {"module CommGospels _readIoann --at", 2, "Использование: lexaro-cli module МОДУЛЬ ТЕКСТ [--at ССЫЛКА]"},
    };
    for (const Case& each : cases) {
        const CliRun run = runCli(each.arguments, true);
        EXPECT_EQ(run.exitCode, each.exitCode) << each.arguments;
        EXPECT_TRUE(run.out.starts_with(each.out)) << each.arguments << ": " << run.out.substr(0, 300);
    }
    // From the heading to the next one, and no further.
    const CliRun section = runCli("module CommGospels _readIoann --at Ин. 3:16");
    // The search starts at position 1 to pass over the section's own heading at 0, so any hit
    // would be the next section.
    EXPECT_EQ(section.out.find("<h3>", 1), std::string::npos);
    EXPECT_TRUE(section.out.ends_with("</ul>\n") || section.out.ends_with("</p>\n")) << section.out;
}

TEST(Cli, ModuleCallsOnlyTheTextsOfTheTable) {
    struct Case {
        const char* module;
        const char* exportName;
        const char* texts;
    };
    const char* none = " (в нем нет текстов)";
    // The C library's names could be resolved through a loaded module, because a symbol lookup
    // also goes through the libraries it depends on. Calling abort or exit would end the program,
    // and pause would block it, hence the time limit of runDirect. A name missing from the
    // module's table of texts must be refused instead, with the texts it does have.
    for (const Case& each : {Case{"Atlas", "abort", none}, Case{"Atlas", "exit", none}, Case{"Atlas", "pause", none},
                             Case{"Atlas", "_ShowMap", none},
                             Case{"Appendix", "_readMatf", " (его тексты: _readDidahe _readChteniya _readHronPavel)"},
                             Case{"CommRevelation", "malloc", " (его тексты: _readSorv _readTelm)"}}) {
        const DirectRun run = runDirect({"module", each.module, each.exportName});
        EXPECT_FALSE(run.hung) << each.exportName;
        EXPECT_EQ(run.exitCode, 2) << each.module << " " << each.exportName;
        EXPECT_EQ(run.out, "lexaro-cli: «" + std::string(each.exportName) + "» — не текст модуля " + each.module +
                               ".so" + each.texts + "\n");
    }
}

TEST(Cli, AModuleCutShortOrWithDataForATextIsRefusedWithTheMessage) {
    // lexaro-cli loads modules from its own folder: a copy of it beside the faulty ones.
    TempDir dir;
    const std::string cli = dir.file("lexaro-cli");
    std::filesystem::copy_file(LEXARO_CLI_PATH, cli);
    std::filesystem::copy_file(LEXARO_PROGRAM_DIR "/CommGospels.so", dir.file("CommGospels.so"));
    // 600 * 1024 leaves the first 614400 bytes, so the file begins like a module and lacks its
    // end. Loading it has to fail with the message and not by a signal, which runDirect would
    // report as -1.
    std::filesystem::resize_file(dir.file("CommGospels.so"), 600 * 1024);
    // The faulty module takes the name of a real one, so that the text asked for is in the table.
    // A name outside it would be refused with exit code 2 and another message.
    std::filesystem::copy_file(LEXARO_TEST_MODULE_DIR "/Broken.so", dir.file("Appendix.so"));
    for (const char* module : {"CommGospels", "Appendix"}) {
        const DirectRun run = runDirect({"module", module, module[0] == 'A' ? "_readDidahe" : "_readMatf"}, cli);
        EXPECT_EQ(run.exitCode, 1) << module;
        EXPECT_EQ(run.out, "Невозможно загрузить " + std::string(module) + ".so\n");
    }
}

TEST(Cli, ReadingsGivesTheApostleAndTheGospelOfADay) {
    // Wednesday of the third week after Pascha; a weekday of Lent reads nothing.
    const std::string wednesday =
        "Апостол\tДеян., 19 зач., VIII, 18–25.\tрядовое\nЕвангелие\tИн., 21 зач., VI, 35–39.\tрядовое\n";
    EXPECT_EQ(runCli("readings 2026-04-29").out, wednesday);
    EXPECT_EQ(runCli("readings 2026-03-04").out, "Апостол\t—\nЕвангелие\t—\n");

    // With the text, each line is followed by its verses as read prints them, across chapters too.
    const std::string withText = "Апостол\tДеян., 19 зач., VIII, 18–25.\tрядовое\n" +
                                 runCli("read 'Деян. 8:18-25'").out + "Евангелие\tИн., 21 зач., VI, 35–39.\tрядовое\n" +
                                 runCli("read 'Ин. 6:35-39'").out;
    EXPECT_EQ(runCli("readings --text 2026-04-29").out, withText);
    EXPECT_EQ(runCli("readings 2026-04-29 --text").out, withText);
    const CliRun sunday = runCli("readings --text 2024-10-20");
    EXPECT_EQ(sunday.exitCode, 0);
    // The passage crosses from chapter 6 into chapter 7, so its text must equal two separate
    // readings joined in order. The comparison stops before the Gospel.
    EXPECT_EQ(sunday.out.substr(0, sunday.out.find("Евангелие")),
              "Апостол\t2 Кор., 182 зач., VI, 16 – VII, 1.\tрядовое\n" + runCli("read '2 Кор. 6:16-18'").out +
                  runCli("read '2 Кор. 7:1'").out);
    EXPECT_NE(sunday.out.find("\nУтреня\tЛк., 114 зач., XXIV, 36–53.\tрядовое\n"), std::string::npos);
    EXPECT_EQ(runCli("readings --text 2026-04-10").out, "Апостол\t—\nЕвангелие\t—\n");  // Holy Friday

    // A feast gives its readings with its name, in the window's order: the Liturgy, Matins, Vespers.
    const std::string nativity = "Рождество Господа и Спаса нашего Иисуса Христа";
    EXPECT_EQ(runCli("readings 2027-01-07").out, "Апостол\tГал., 209 зач., IV, 4–7.\t" + nativity +
                                                     "\nЕвангелие\tМф., 3 зач., II, 1–12.\t" + nativity +
                                                     "\nУтреня\tМф., 2 зач., I, 18–25.\t" + nativity + "\n");
    const std::string annunciation = runCli("readings 2027-04-07").out;
    EXPECT_EQ(annunciation.substr(0, annunciation.find("\nУтреня")),
              "Апостол\tЕвр., 306 зач., II, 11–18.\tБлаговещение Пресвятой Богородицы\n"
              "Евангелие\tЛк., 3 зач., I, 24–38.\tБлаговещение Пресвятой Богородицы");
    EXPECT_NE(annunciation.find("\nПаремия\tИсх., III, 1–8.\tБлаговещение Пресвятой Богородицы\n"), std::string::npos);
    // The Theophany eve on a Sunday: its Apostle and Gospel at Vespers.
    EXPECT_NE(runCli("readings 2026-01-18").out.find("\nВечерня\tЛк., 9 зач., III, 1–18.\tНавечерие Богоявления\n"),
              std::string::npos);

    // Without a date: today, on the local calendar.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Computes the date the same way for the comparison before and after the run. Ten
        // characters and the closing zero fit in the buffer of 16.
        const auto todayText = [] {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            char text[16];
            std::strftime(text, sizeof text, "%Y-%m-%d", &local);
            return std::string(text);
        };
        const std::string before = todayText();
        const CliRun today = runCli("readings");
        // A run that straddles midnight could be compared with the wrong day, so it is dropped and
        // tried once more.
        if (todayText() != before) continue;  // midnight passed meanwhile
        EXPECT_EQ(today.exitCode, 0);
        EXPECT_EQ(today.out, runCli("readings " + before).out);
        break;
    }

    struct Case {
        const char* arguments;
        const char* message;
    };
    // The first date is well formed but does not exist, since 2026 is no leap year. The next two
    // are not in the form required, which wants two digits for the month. The years just outside
    // 1900 to 2099 have a message of their own, and repeated dates or options bring the usage
    // text.
    for (const Case& each : {
             Case{"readings 2026-02-29", "lexaro-cli: дня 2026-02-29 нет в календаре\n"},
             Case{"readings 2026-4-29", "lexaro-cli: «2026-4-29» — не дата вида 2026-04-12 (ГГГГ-ММ-ДД)\n"},
             Case{"readings 29.04.2026", "lexaro-cli: «29.04.2026» — не дата вида 2026-04-12 (ГГГГ-ММ-ДД)\n"},
             Case{"readings 1899-12-31", "lexaro-cli: чтения даются на годы с 1900 по 2099, а не на 1899-12-31\n"},
             Case{"readings 2100-01-01", "lexaro-cli: чтения даются на годы с 1900 по 2099, а не на 2100-01-01\n"},
             Case{"readings 2026-04-29 2026-04-30", "Использование: lexaro-cli readings [--text] [ГГГГ-ММ-ДД]\n"},
             Case{"readings --text --text", "Использование: lexaro-cli readings [--text] [ГГГГ-ММ-ДД]\n"},
             Case{"readings --texts 2026-04-29", "Использование: lexaro-cli readings [--text] [ГГГГ-ММ-ДД]\n"},
         }) {
        const CliRun run = runCli(each.arguments, true);
        EXPECT_EQ(run.exitCode, 2) << each.arguments;
        EXPECT_EQ(run.out, each.message) << each.arguments;
    }
}

TEST(Cli, FollowsTheTerminalConventions) {
    const CliRun help = runCli("--help");
    EXPECT_EQ(help.exitCode, 0);
    // Each command must have an example in the help, not just a mention. A new command belongs in
    // this list.
    for (const char* command :
         {"read", "readings", "verse", "where", "books", "goto", "step", "find", "search", "parallels", "bookmarks",
          "settings", "module", "pdf", "texts", "compare", "read --text"})
        EXPECT_NE(help.out.find(std::string("например: lexaro-cli ") + command), std::string::npos) << command;
    const CliRun version = runCli("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, "lexaro-cli " LEXARO_VERSION "\n");

    struct Case {
        const char* arguments;
        int exitCode;
    };
    // In general 2 marks arguments that cannot be accepted and 1 a well-formed request for
    // something that is not there. The line is drawn per command: a missing chapter gives 1 from
    // read and pdf but 2 from goto. In the last two pdf cases the reference decides the code,
    // although the output folder does not exist either.
    for (const Case& each :
         {Case{"read \"Ин. 3:16\"", 0}, Case{"step next 4223891", 0}, Case{"read \"Ин. 3:99\"", 1},
          Case{"read \"Ин. 30:1\"", 1}, Case{"bookmarks /nonexistent/BibleBookmarks.dat", 1},
          Case{"module Nowhere _readX", 1}, Case{"", 2}, Case{"frobnicate", 2}, Case{"where abc", 2},
          Case{"where -1", 2}, Case{"goto 1 51 1", 2}, Case{"read", 2}, Case{"pdf \"Ин. 3\"", 2},
          Case{"pdf \"Хх. 3\" /nonexistent/out.pdf", 2}, Case{"pdf \"Ин. 99\" /nonexistent/out.pdf", 1}}) {
        const CliRun run = runCli(each.arguments);
        EXPECT_EQ(run.exitCode, each.exitCode) << each.arguments;
    }
    // Messages go to standard error only.
    EXPECT_EQ(runCli("where abc").out, "");
    EXPECT_NE(runCli("where abc", true).out, "");
}

// The SWORD texts beside the reader's own: the shipped library (from the build's data folder) and
// the system's, with Debian's KJV and WEB.
TEST(Cli, ReadsTheOtherTexts) {
    ::unsetenv("SWORD_PATH");
    // Child processes inherit the environment, so SWORD_PATH is removed first; if set, it would
    // send the library to another folder for its modules. It stays removed for later tests in this
    // process.
    const CliRun texts = runCli("texts");
    EXPECT_EQ(texts.exitCode, 0);
    EXPECT_TRUE(texts.out.starts_with("Синодальный\tru\tSynodal\t")) << texts.out;
    // The fields are name, language, numbering system and description. The line break in front of
    // each ties the match to the start of a line.
    for (const char* line : {"\nCSlElizabeth\tcu\tSynodal\t1757 Church Slavonic Elizabeth Bible\n",
                             "\nWLC\thbo\tLeningrad\tWestminster Leningrad Codex\n",
                             "\nStatResGNT\tgrc\tLXX\tStatistical Restoration Greek New Testament\n",
                             "\nengKJV2006eb\ten\tKJV\tKing James Version\n",
                             "\nengWEB2015eb\ten\tNRSVA\tWorld English Bible with Deuterocanon\n"})
        EXPECT_NE(texts.out.find(line), std::string::npos) << line;

    struct Case {
        const char* arguments;
        const char* starts;  // the output's beginning
        int lines;
    };
    // The reference is given in the reader's numbering, then in the text's own, then comes the
    // verse. Psalm 50 here is 51 in the Hebrew text, and Romans 14:24 is 16:25 in the English one.
    // A verse may also cover two, as 114:8 does. The Hebrew text has no Gospel of John, yet read
    // still prints a line per verse with empty fields.
    for (const Case& c : {
             Case{"read --text WLC 'Пс. 50:2-3'", "Пс.50:2\tПс.51:2\tבְּֽבוֹא־אֵ֭לָיו", 2},
             Case{"read --text WLC 'Пс. 50'", "Пс.50:1\tПс.51:1\tלַמְנַצֵּ֗חַ", 21},
             Case{"read --text WLC 'Мал. 4:1'", "Мал.4:1\tМал.3:19\tכִּֽי־הִנֵּ֤ה", 1},
             Case{"read --text WLC 'Ин. 3:16-17'", "Ин.3:16\t\t\nИн.3:17\t\t\n", 2},
             Case{"read --text engKJV2006eb 'Рим. 14:24'", "Рим.14:24\tРим.16:25\tNow to him that is of power", 1},
             Case{"read --text engKJV2006eb '3 Ин. 1:15'", "3 Ин.1:15\t3 Ин.1:14\tBut I trust", 1},
             Case{"read --text CSlElizabeth 'Пс. 114:8'", "Пс.114:8\tПс.114:8-9\t", 1},
             Case{"read --text Синодальный 'Пс. 50:3'", "Пс.50:3\tПс.50:3\tПомилуй меня, Боже", 1},
             Case{"compare 'Ин. 3:16'", "Синодальный\tИн.3:16\tИбо так возлюбил Бог мир", 6},
             Case{"compare 'Пс. 50:3'", "Синодальный\tПс.50:3\tПомилуй меня, Боже", 0},
         }) {
        const CliRun run = runCli(c.arguments);
        EXPECT_EQ(run.exitCode, 0) << c.arguments;
        EXPECT_TRUE(run.out.starts_with(c.starts)) << c.arguments << ": " << run.out;
        // A 0 in the table means that the number of lines is not checked.
        if (c.lines) {
            EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), c.lines) << c.arguments;
        }
    }
    const std::string psalm = runCli("compare 'Пс. 50:3'").out;
    // The English texts do not number the psalm's heading, so what is verse 3 here is verse 1
    // there, while the Hebrew text keeps 3.
    for (const char* line : {"\nCSlElizabeth\tПс.50:3\tПомилуй мя, Боже", "\nWLC\tПс.51:3\tחָנֵּ֣נִי",
                             "\nengKJV2006eb\tПс.51:1\tHave mercy upon me", "\nengWEB2015eb\tПс.51:1\tHave mercy"})
        EXPECT_NE(psalm.find(line), std::string::npos) << line << " in " << psalm;
    EXPECT_EQ(psalm.find("StatResGNT"), std::string::npos);  // no Old Testament: no line

    const CliRun unknown = runCli("read --text Nothing 'Ин. 3:16'", true);
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.out.starts_with("lexaro-cli: нет текста «Nothing»; тексты: Синодальный, CSlElizabeth, "))
        << unknown.out;
    // The last case shows that --text cannot be combined with the options that shape a citation.
    for (const char* arguments :
         {"texts WLC", "compare", "read --text", "read --text WLC", "read --text WLC --numbers 'Ин. 3:16'"})
        EXPECT_EQ(runCli(arguments).exitCode, 2) << arguments;
    EXPECT_EQ(runCli("compare 'Ин. 3:99'").exitCode, 1);
}

// The English words of a message: letter runs that are neither an option ("--from") nor part of a
// name ("_readDidahe", "Settings.dat").
std::vector<std::string> englishWordsOf(const std::string& text) {
    // Only these words are recognised, in lower case, so English outside the list passes unnoticed
    // and the program's own name does not trip the check. The single \"e\" catches \"e.g.\".
    static const std::vector<std::string> english = {
        "a",     "an",    "and",   "are",   "as",    "bad",    "be",       "book",   "cannot", "chapter",  "commands",
        "date",  "e",     "each",  "exit",  "file",  "for",    "from",     "give",   "has",    "in",       "is",
        "its",   "name",  "no",    "not",   "of",    "offset", "one",      "option", "or",     "query",    "range",
        "scope", "such",  "takes", "text",  "the",   "to",     "unknown",  "usage",  "with",   "messages", "status",
        "there", "found", "given", "years", "bytes", "long",   "directory"};
    std::vector<std::string> found;
    for (std::size_t at = 0; at < text.size();) {
        // The cast is needed because the bytes of Cyrillic letters may be negative as char, which
        // isalpha must not be given. Those bytes are not letters in the C locale, so they merely
        // separate the English runs.
        if (!std::isalpha(static_cast<unsigned char>(text[at]))) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && std::isalpha(static_cast<unsigned char>(text[end]))) ++end;
        // The character before the run decides whether it is part of a name. In \"--from\" the run
        // \"from\" follows a dash and is skipped; after a blank it would be reported.
        const char before = at > 0 ? text[at - 1] : ' ';
        std::string word = text.substr(at, end - at);
        std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
        if (before != '-' && before != '_' && before != '.' &&
            std::find(english.begin(), english.end(), word) != english.end())
            found.push_back(word);
        at = end;
    }
    return found;
}

// The help, the refusals and the system's reasons all in Russian; option names stay as they are.
TEST(Cli, SpeaksRussian) {
    TempDir dir;
    {
        // An empty file with two uses below: a path that runs through it as if it were a folder,
        // and a module that cannot be loaded.
        FILE* file = std::fopen(dir.file("plain").c_str(), "wb");
        ASSERT_NE(file, nullptr);
        std::fclose(file);
    }
    const CliRun help = runCli("--help");
    EXPECT_EQ(englishWordsOf(help.out), std::vector<std::string>()) << help.out;
    EXPECT_NE(help.out.find("Использование: lexaro-cli КОМАНДА [АРГУМЕНТЫ]"), std::string::npos);
    for (const std::string& arguments : std::vector<std::string>{"",
                                                                 "frobnicate",
                                                                 "where",
                                                                 "where abc",
                                                                 "where -1",
                                                                 "where 99999999",
                                                                 "books x",
                                                                 "goto 1 51 1",
                                                                 "goto Мт 1 1",
                                                                 "goto 1 1 99",
                                                                 "step up 5",
                                                                 "verse",
                                                                 "read",
                                                                 "read Книжка 5:3",
                                                                 "read 'Ин. 3:99'",
                                                                 "read --format",
                                                                 "read --lines Ин",
                                                                 "find",
                                                                 "find а",
                                                                 "find 1а",
                                                                 "search",
                                                                 "search --scope X мир",
                                                                 "search -- -мир",
                                                                 "parallels 1 1",
                                                                 "bookmarks",
                                                                 "settings",
                                                                 "settings " + dir.file("none"),
                                                                 "module x",
                                                                 "module Appendix x",
                                                                 "readings 2026-02-30",
                                                                 "readings 1.1.2026",
                                                                 "readings 1800-01-01",
                                                                 "pdf Ин",
                                                                 "pdf --x Ин a.pdf"}) {
        const CliRun run = runCli(arguments, true);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_NE(run.out, "") << arguments;
        // The temporary folder's random name is no word of the program's.
        std::string said = run.out;
        // Each occurrence of the folder's path is cut out first. Its six random characters may
        // contain digits, and a part such as \"3as7\" would otherwise yield the English word
        // \"as\".
        for (std::size_t at; (at = said.find(dir.file(""))) != std::string::npos;) said.erase(at, dir.file("").size());
        EXPECT_EQ(englishWordsOf(said), std::vector<std::string>()) << arguments << ": " << run.out;
    }
    // The system's reasons in Russian words, never the C locale's English.
    struct Case {
        std::string arguments;
        std::string message;
    };
    for (const Case& each : {
             Case{"pdf 'Ин. 3:16' " + dir.file("no/such/out.pdf"), "lexaro-cli: Не удается записать файл " +
                                                                       dir.file("no/such/out.pdf") +
                                                                       ": Нет такого файла или каталога\n"},
             // A path through a file that is no folder names no file, as a missing folder does.
             Case{"settings " + dir.file("plain/x"), "lexaro-cli: нет файла " + dir.file("plain/x") + "\n"},
             Case{"bookmarks " + dir.file(""),
                  "lexaro-cli: не удается прочитать файл " + dir.file("") + ": Это не обычный файл\n"},
             Case{"bookmarks " + dir.file("none"), "lexaro-cli: нет файла " + dir.file("none") + "\n"},
         }) {
        const CliRun run = runCli(each.arguments, true);
        EXPECT_EQ(run.exitCode, 1) << each.arguments;
        EXPECT_EQ(run.out, each.message) << each.arguments;
    }
    // The PDF writer module missing or broken beside a copy of the program: no word of dlerror's.
    const std::string cli = dir.file("lexaro-cli");
    // The program looks for its modules beside itself, so a copy alone in this folder finds none.
    // The missing module has to be tried before the empty file is put in its place, since both
    // checks use the same path.
    std::filesystem::copy_file(LEXARO_CLI_PATH, cli);
    const std::string module = dir.file("PdfWriter.so");
    EXPECT_EQ(runDirect({"pdf", "Ин. 3:16", dir.file("a.pdf")}, cli).out,
              "lexaro-cli: не удается загрузить модуль " + module + ": Нет такого файла или каталога\n");
    std::filesystem::copy_file(dir.file("plain"), module);
    EXPECT_EQ(runDirect({"pdf", "Ин. 3:16", dir.file("a.pdf")}, cli).out,
              "lexaro-cli: не удается загрузить модуль " + module + ": Файл поврежден или не подходит\n");
}

// read writes a passage as one citation when asked for a form, and as before when not.
TEST(Cli, ReadWritesACitationInTheFormAskedFor) {
    const std::string v16 =
        "Ибо так возлюбил Бог мир, что отдал Сына Своего Единородного, дабы всякий верующий в Него, "
        "не погиб, но имел жизнь вечную.";
    const std::string v17 = "Ибо не послал Бог Сына Своего в мир, чтобы судить мир, но чтобы мир спасен был чрез Него.";
    struct Case {
        std::string arguments;
        std::string expected;
    };
    // Options may stand before or after the reference. The form \"before\" puts a compact
    // reference in brackets, on a line of its own unless --paragraph joins the verses; \"after\"
    // puts it in parentheses at the end, with a blank after the book and a long dash in the range.
    for (const auto& [arguments, expected] : {
             Case{"read --format before 'Ин. 3:16-17'", "[Ин.3:16-17]\n" + v16 + "\n" + v17 + "\n"},
             Case{"read 'Ин. 3:16-17' --format after --paragraph", v16 + " " + v17 + " (Ин. 3:16–17)\n"},
             Case{"read --numbers --paragraph Ин. 3:16-17", "[Ин.3:16-17] 16 " + v16 + " 17 " + v17 + "\n"},
             Case{"read --format after 'Ин. 3:16'", v16 + " (Ин. 3:16)\n"},
         }) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        EXPECT_EQ(run.out, expected) << arguments;
    }
    // A range across chapters, read as before and as a citation.
    const CliRun across = runCli("read 'Ин.3:36-4:2'");
    EXPECT_EQ(across.exitCode, 0);
    // Three lines: verse 36, which ends chapter 3, and the first two of chapter 4.
    EXPECT_EQ(std::count(across.out.begin(), across.out.end(), '\n'), 3);
    EXPECT_TRUE(across.out.starts_with("[Ин.3:36] Верующий в Сына")) << across.out;
    EXPECT_NE(across.out.find("\n[Ин.4:1] Когда же узнал Иисус"), std::string::npos) << across.out;
    EXPECT_TRUE(across.out.ends_with("\n[Ин.4:2] хотя Сам Иисус не крестил, а ученики Его, —\n")) << across.out;
    const CliRun cited = runCli("read --format after --numbers --paragraph 'Ин.3:36-4:2'");
    // Within a chapter the number stands alone. Where the chapter changes it is written with it,
    // so the numbers run 36, 4:1, 2.
    EXPECT_TRUE(cited.out.starts_with("36 Верующий в Сына")) << cited.out;
    EXPECT_NE(cited.out.find(" 4:1 Когда же узнал Иисус"), std::string::npos) << cited.out;
    EXPECT_TRUE(cited.out.ends_with(" 2 хотя Сам Иисус не крестил, а ученики Его, — (Ин. 3:36–4:2)\n")) << cited.out;
    // Both ends of the range are checked against their own chapter: 3:37 fails on the 36 verses of
    // chapter 3 and 4:99 on the 54 of chapter 4. The backward range is reported by chapter.
    for (const auto& [arguments, expected] : {
             Case{"read 'Ин.4:2-3:36'", "lexaro-cli: отрывок кончается в главе 3, раньше, чем начинается\n"},
             Case{"read 'Ин.21:1-22:1'", "lexaro-cli: в книге Ин. нет главы 22\n"},
             Case{"read 'Ин.3:37-4:2'", "lexaro-cli: в главе 3 стихи с 1 по 36\n"},
             Case{"read 'Ин.3:36-4:99'", "lexaro-cli: в главе 4 стихи с 1 по 54\n"},
         }) {
        const CliRun run = runCli(arguments, true);
        EXPECT_EQ(run.exitCode, 1) << arguments;
        EXPECT_EQ(run.out, expected) << arguments;
    }
    const CliRun psalm = runCli("read --format after --paragraph 'Пс. 151'");
    EXPECT_TRUE(psalm.out.starts_with("Я был меньший между братьями моими")) << psalm.out;
    // A chapter asked for as a whole is cited with the verses it turned out to have.
    EXPECT_TRUE(psalm.out.ends_with(" (Пс. 151:1–7)\n")) << psalm.out;
    const std::string usage =
        "Использование: lexaro-cli read [--format before|after] [--numbers] [--paragraph] ССЫЛКА\n"
        "               lexaro-cli read --text ТЕКСТ ССЫЛКА\n"
        "               (например, \"Ин. 3:16\", \"Ин.3:16-18\", \"Пс. 22\")\n";
    // The first case loses its reference to --format, which takes the next argument as its value.
    // A wrong option gets a line of explanation before the usage text; a missing reference gets
    // the usage text alone.
    for (const auto& [arguments, expected] : {
             Case{"read --format 'Ин. 3:16'", "lexaro-cli: после --format нужно before или after\n" + usage},
             Case{"read --format", "lexaro-cli: после --format нужно before или after\n" + usage},
             Case{"read --lines 'Ин. 3:16'", "lexaro-cli: неизвестный ключ «--lines»\n" + usage},
             Case{"read --numbers", usage},
         }) {
        const CliRun run = runCli(arguments, true);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_EQ(run.out, expected) << arguments;
    }
}

// The bookmarks of a file as the XBEL document exporting them writes.
TEST(Cli, BookmarksWritesXbelWhenAsked) {
    const std::string two = std::string(LEXARO_SOURCE_DIR) + "/tests/fuzz/seeds/bookmarks/two.dat";
    // The option may come before or after the file's name, with the same document as the result.
    for (const std::string& arguments : {"bookmarks --xbel " + two, "bookmarks " + two + " --xbel"}) {
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << arguments;
        // The link holds the reference and, after the #, the exact offset: 15 for the first
        // bookmark and 173578 for the second. The second points at no verse, so its reference is
        // the book alone.
        EXPECT_NE(run.out.find("<xbel version=\"1.0\">\n  <bookmark href=\"lexaro:Быт.1:1#15\">\n    <title>Быт. 1  "
                               ":1</title>\n  </bookmark>\n  <bookmark href=\"lexaro:Исх.#173578\">"),
                  std::string::npos)
            << run.out;
    }
    // No file, the option given twice and an unknown option all end in the same usage line and not
    // in a partial document.
    for (const std::string& arguments :
         {std::string("bookmarks --xbel"), "bookmarks --xbel --xbel " + two, "bookmarks --xml " + two})
        EXPECT_EQ(runCli(arguments, true).out, "Использование: lexaro-cli bookmarks [--xbel] ФАЙЛ\n") << arguments;
}

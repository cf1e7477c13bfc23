/*
 * Prints verses of the program's own text on the command line, either the one at an offset or the
 * passages a typed reference names. The words of read are first parsed into a ReadRequest, which
 * then decides between three ways: lines from a named text through readTextCommand, one citation
 * for each range, or one copied line for each verse. The program's text is CP1251 and becomes
 * UTF-8 only where it is written to out. Usage and reference problems go to err, with the exit
 * code telling them apart.
 */
#include <ostream>
#include <variant>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/passage_range.h"
#include "goto/goto_tables.h"
#include "navigation/citation.h"
#include "navigation/menu_preparation.h"
#include "navigation/verse_line.h"
#include "program/program_data.h"
#include "text/cp1251.h"

namespace lexaro::cli {
namespace {

// What copying the verse at a caret gives: the reader's place as a press there shows it,
// then the menu's preparation.
std::optional<std::string> verseCopyAt(const ProgramData& data, text::Offset caret) {
    const text::Scripture& bible = data.scripture();
    const text::ReferenceState place = showFresh(bible, caret);
    const auto preparation = navigation::prepareMenu(bible, data.synodalText(), caret, place);
    // An empty reference means there is no verse to copy at this caret; nullopt lets verseCommand
    // print nothing instead of a blank line.
    if (preparation.verseReference.empty()) return std::nullopt;
    return navigation::verseCopyText(preparation);
}

constexpr const char* kReadUsage =
    "Использование: lexaro-cli read [--format before|after] [--numbers] [--paragraph] ССЫЛКА\n"
    "               lexaro-cli read --text ТЕКСТ ССЫЛКА\n"
    "               (например, \"Ин. 3:16\", \"Ин.3:16-18\", \"Пс. 22\")\n";

// read's words: the reference's words, and the citation form when an option asks for one.
struct ReadRequest {
    Arguments reference;
    // Unset means plain verse lines. Its mere presence switches readCommand to citations,
    // whichever of the three options created it.
    std::optional<navigation::CitationFormat> citation;
    std::optional<std::string> text;  // --text: one of the texts, line by line
};

// Options may stand anywhere among the words; the rest are collected in order, so "--numbers Ин.
// 3:16" leaves the reference words "Ин." and "3:16". Each nullopt is returned after a message has
// been written to err, so the caller adds none.
std::optional<ReadRequest> parseRead(const Arguments& args, std::ostream& err) {
    ReadRequest request;
    // Creates the format on first use and hands back the same one afterwards, so --format,
    // --numbers and --paragraph add up, and fields no option touched keep their defaults.
    auto citation = [&request]() -> navigation::CitationFormat& {
        if (!request.citation) request.citation.emplace();
        return *request.citation;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--format") {
            // A missing value becomes an empty string and fails the check below like a wrong one.
            // Advancing i consumes the value, which would otherwise be taken for a word of the
            // reference.
            const std::string value = i + 1 < args.size() ? args[++i] : std::string();
            if (value != "before" && value != "after") {
                err << "lexaro-cli: после --format нужно before или after\n" << kReadUsage;
                return std::nullopt;
            }
            citation().reference = value == "before" ? navigation::CitationFormat::Reference::Before
                                                     : navigation::CitationFormat::Reference::After;
        } else if (word == "--numbers") {
            citation().verseNumbers = true;
        } else if (word == "--paragraph") {
            citation().paragraph = true;
        } else if (word == "--text") {
            if (i + 1 >= args.size()) {
                err << "lexaro-cli: после --text нужно имя текста (их список дает lexaro-cli texts)\n" << kReadUsage;
                return std::nullopt;
            }
            // The next word is taken as the name whatever it looks like, even if it starts with
            // "--". When the option is repeated, the last name wins.
            request.text = args[++i];
        } else if (word.starts_with("--")) {
            err << "lexaro-cli: неизвестный ключ «" << word << "»\n" << kReadUsage;
            return std::nullopt;
        } else {
            request.reference.push_back(word);
        }
    }
    if (request.reference.empty()) {
        err << kReadUsage;
        return std::nullopt;
    }
    // Checked after the loop, so the clash is found in whichever order the options were given.
    if (request.text && request.citation) {
        err << "lexaro-cli: --text не сочетается с --format, --numbers и --paragraph\n" << kReadUsage;
        return std::nullopt;
    }
    return request;
}

}  // namespace

// A valid offset with no verse to copy prints nothing and still returns 0; only a wrong number of
// arguments or an offset that parseOffset refuses is an error.
int verseCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "Использование: lexaro-cli verse СМЕЩЕНИЕ\n";
        return kUsage;
    }
    const auto& bible = data.scripture();
    const auto offset = parseOffset(args[0], bible.size(), err);
    if (!offset) return kBadArgument;
    if (const auto copied = verseCopyAt(data, *offset)) out << cp1251::toUtf8(*copied) << '\n';
    return 0;
}

int readCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    const auto request = parseRead(args, err);
    if (!request) return kUsage;
    // The reference goes over unresolved, because readTextCommand resolves it and reports its
    // problems itself.
    if (request->text) return readTextCommand(data, *request->text, request->reference, out, err);
    const auto& bible = data.scripture();
    const go::GotoTables& tables = data.gotoTables();
    const auto resolved = resolvePassage(request->reference, bible, tables);
    if (const auto* problem = std::get_if<PassageProblem>(&resolved)) {
        err << russianMessage(*problem);
        return problem->exitCode();
    }
    // A list is read range after range, each as a reference alone would be.
    for (const auto& range : std::get<std::vector<navigation::VerseRange>>(resolved)) {
        // A citation covers the whole range at once, so the walk over verses is skipped. A range
        // that yields no citation prints nothing and the next one is tried.
        if (request->citation) {
            if (const auto cited = navigation::citation(bible, data.synodalText(), range, *request->citation))
                out << cp1251::toUtf8(*cited) << '\n';
            continue;
        }
        // The same walk as eachVerse in readTextCommand: from 1:50 to 2:3 it reads chapter 1 from
        // verse 50 to its end, then chapter 2 from 1 to 3. A change to one of the two walks
        // belongs in the other as well.
        for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
            const int from = chapter == range.firstChapter ? range.firstVerse : 1;
            const int to = chapter == range.lastChapter ? range.lastVerse : tables.verses(range.book, chapter);
            for (int verse = from; verse <= to; ++verse)
                if (const auto line = navigation::verseLine(bible, data.synodalText(), range.book, chapter, verse))
                    out << cp1251::toUtf8(navigation::verseLineCopy(*line)) << '\n';
        }
    }
    return 0;
}

}  // namespace lexaro::cli

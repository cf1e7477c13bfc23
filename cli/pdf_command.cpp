/*
 * Writes a typed passage to a PDF file. The words before the last form the reference, which
 * resolvePassage turns into ranges; printedChapters collects their text, and a separately loaded
 * module writes the pages to the path in the last word. A failure at either stage goes to the
 * error stream and sets the exit code.
 */
#include <ostream>
#include <variant>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/passage_range.h"
#include "commentary/module_loader.h"
#include "goto/goto_tables.h"
#include "print/pdf_file.h"
#include "print/printed_passage.h"
#include "program/program_data.h"

namespace lexaro::cli {

int pdfCommand(const ProgramData& data, const Arguments& args, std::ostream&, std::ostream& err) {
    constexpr const char* kUsageText =
        "Использование: lexaro-cli pdf ССЫЛКА ФАЙЛ.pdf\n"
        "               (например, \"Ин. 3\", \"Ин. 3:16-18\", \"Ин.3:36-4:2\")\n";
    if (args.size() < 2) {
        err << kUsageText;
        return kUsage;
    }
    for (const auto& word : args)
        if (word.starts_with("--")) {
            err << "lexaro-cli: неизвестный ключ «" << word << "»\n" << kUsageText;
            return kUsage;
        }
    const auto& bible = data.scripture();
    const go::GotoTables& tables = data.gotoTables();
    // At least two words are present here, so taking off the last still leaves one for the
    // reference: Ин. 3 out.pdf gives the words Ин. and 3.
    const auto resolved = resolvePassage(Arguments(args.begin(), args.end() - 1), bible, tables);
    if (const auto* problem = std::get_if<PassageProblem>(&resolved)) {
        err << russianMessage(*problem);
        return problem->exitCode();
    }
    // The pages are laid out by a module of our own, so that Qt is loaded for this command alone.
    std::string error;
    const auto chapters = print::printedChapters(data.synodalText(), bible.books(),
                                                 std::get<std::vector<navigation::VerseRange>>(resolved));
    if (!print::writePdfThroughModule(commentary::programDirectory(), chapters, args.back(), &error)) {
        err << "lexaro-cli: " << error << "\n";
        return kNotFound;
    }
    return 0;
}

}  // namespace lexaro::cli

#include <ostream>
#include <variant>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "cli/passage_range.h"
#include "goto/goto_tables.h"
#ifdef LEXARO_CLI_PDF
#include "print/passage_pdf_file.h"
#endif

namespace lexaro::cli {

int pdfCommand(const Arguments& args, std::ostream&, std::ostream& err) {
    constexpr const char* kUsageText =
        "usage: lexaro-cli pdf REFERENCE OUT.pdf\n"
        "       (например, \"Ин. 3\", \"Ин. 3:16-18\", \"Ин.3:36-4:2\")\n";
    if (args.size() < 2) {
        err << kUsageText;
        return kUsage;
    }
    for (const auto& word : args)
        if (word.starts_with("--")) {
            err << "lexaro-cli: неизвестный ключ '" << word << "'\n" << kUsageText;
            return kUsage;
        }
    const auto& bible = text::Scripture::bible();
    const go::GotoTables tables(bible);
    const auto resolved = resolvePassage(Arguments(args.begin(), args.end() - 1), bible, tables);
    if (const auto* problem = std::get_if<PassageProblem>(&resolved)) {
        err << russianMessage(*problem);
        return problem->exitCode();
    }
#ifdef LEXARO_CLI_PDF
    std::string error;
    if (!print::writePdfWithoutDisplay(bible, {std::get<navigation::VerseRange>(resolved)}, args.back(), &error)) {
        err << "lexaro-cli: " << error << "\n";
        return kNotFound;
    }
    return 0;
#else
    err << "lexaro-cli: эта сборка не пишет PDF: она собрана без Qt\n";
    return kBadArgument;
#endif
}

}  // namespace lexaro::cli

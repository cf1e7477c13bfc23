/*
 * Prints the parallel places of one verse, a line each. Book, chapter and verse are parsed in that
 * order because each sets the limit for the next, and the first that fails ends the command before
 * any output.
 */
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "goto/goto_tables.h"
#include "program/program_data.h"
#include "text/cp1251.h"

namespace lexaro::cli {

int parallelsCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << "Использование: lexaro-cli parallels КНИГА ГЛАВА СТИХ   (КНИГА: номер или сокращение)\n";
        return kUsage;
    }
    const auto& bible = data.scripture();
    const go::GotoTables& tables = data.gotoTables();
    const auto book = parseBook(args[0], bible.books(), err);
    if (!book) return kBadArgument;
    const auto chapter = parseNumber(args[1], 1, tables.chapters(*book), "номер главы", err);
    if (!chapter) return kBadArgument;
    const auto verse = parseNumber(args[2], 1, tables.verses(*book, *chapter), "номер стиха", err);
    if (!verse) return kBadArgument;

    // The lookup takes decimal strings, rebuilt from the parsed numbers, so a book typed as an
    // abbreviation reaches it as its number.
    const auto list =
        data.parallels().lookup(bible.books(), std::to_string(*book), std::to_string(*chapter), std::to_string(*verse));
    for (const auto& item : list.items) out << cp1251::toUtf8(item) << '\n';
    return 0;
}

}  // namespace lexaro::cli

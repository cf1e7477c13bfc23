/*
 * Answers the two commands that move the caret, by verse address or by one chapter. Both end in
 * printJump, which looks the address up in the text, then rebuilds the reader's state from the
 * offset found, so the printed panels describe the landing place and not the request.
 */
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "goto/chapter_step.h"
#include "goto/goto_tables.h"
#include "program/program_data.h"
#include "text/cp1251.h"

namespace lexaro::cli {
namespace {

// Moves as verse addressing does and prints where the caret lands; false when nothing was found.
bool printJump(const text::Scripture& bible, int book, int chapter, int verse, std::ostream& out) {
    const auto hits = bible.offsetsOf({book, chapter, verse});
    if (!hits) return false;
    out << hits->verse << '\t' << placePanels(showFresh(bible, hits->verse)) << '\n';
    return true;
}

}  // namespace

int gotoCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 3) {
        err << "Использование: lexaro-cli goto КНИГА ГЛАВА СТИХ   (КНИГА: номер или сокращение)\n";
        return kUsage;
    }
    const auto& bible = data.scripture();
    const go::GotoTables& tables = data.gotoTables();
    const auto book = parseBook(args[0], bible.books(), err);
    if (!book) return kBadArgument;
    // The order of the three parses matters: the chapter limit depends on the book, and the verse
    // limit on both.
    const auto chapter = parseNumber(args[1], 1, tables.chapters(*book), "номер главы", err);
    if (!chapter) return kBadArgument;
    const auto verse = parseNumber(args[2], 1, tables.verses(*book, *chapter), "номер стиха", err);
    if (!verse) return kBadArgument;
    // An address can be within the tables and still have no offset in the text; that is exit code
    // 1, not a bad argument.
    if (!printJump(bible, *book, *chapter, *verse, out)) {
        err << "lexaro-cli: стих не найден в тексте\n";
        return kNotFound;
    }
    return 0;
}

int stepCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2 || (args[0] != "next" && args[0] != "prev")) {
        err << "Использование: lexaro-cli step next|prev СМЕЩЕНИЕ\n";
        return kUsage;
    }
    const auto& bible = data.scripture();
    const auto offset = parseOffset(args[1], bible.size(), err);
    if (!offset) return kBadArgument;
    const text::ReferenceState state = showFresh(bible, *offset);
    const auto target = args[0] == "next" ? go::nextChapter(state.current(), bible.books())
                                          : go::previousChapter(state.current(), bible.books());
    // Past the first or last chapter there is no target, so nothing is printed and the exit code
    // is still 0. A step lands on verse 1 whatever verse the caret was in.
    if (target) printJump(bible, target->book, target->chapter, 1, out);
    return 0;
}

}  // namespace lexaro::cli

/*
 * Answers two lookups in the loaded text: which place an offset falls in, and which books there
 * are. Both write tab-separated lines, with cp1251 text converted to UTF-8. The offset is checked
 * against the text's size before it is used to find a reference.
 */
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "program/program_data.h"
#include "text/cp1251.h"

namespace lexaro::cli {

int whereCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "Использование: lexaro-cli where СМЕЩЕНИЕ\n";
        return kUsage;
    }
    const auto& bible = data.scripture();
    const auto offset = parseOffset(args[0], bible.size(), err);
    if (!offset) return kBadArgument;

    const text::ReferenceState state = showFresh(bible, *offset);
    const int book = text::referenceAt(bible, *offset).book;
    // Book numbers start at 1, so 0 means that the offset lies in no book; the title is then empty
    // and its tab is still written.
    const std::string caption = book > 0 ? bible.books().book(book).title : std::string();
    out << placePanels(state) << '\t' << cp1251::toUtf8(state.panel(text::ReferenceState::NotePanel)) << '\t'
        << cp1251::toUtf8(caption) << '\n';
    return 0;
}

int booksCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "Использование: lexaro-cli books\n";
        return kUsage;
    }
    const auto& books = data.scripture().books();
    for (int n = 1; n <= books.count(); ++n) {
        const auto& book = books.book(n);
        out << n << '\t' << cp1251::toUtf8(book.title) << '\t' << cp1251::toUtf8(book.abbreviation) << '\t'
            << book.start << '\t' << book.chapters << '\n';
    }
    return 0;
}

}  // namespace lexaro::cli

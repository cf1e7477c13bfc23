#include <charconv>
#include <ostream>

#include "cli/commands.h"
#include "text/cp1251.h"
#include "text/reference.h"
#include "text/scripture.h"

namespace lexaro::cli {
namespace {

constexpr int kBadArgument = 1;
constexpr int kUsage = 2;

// Reads a text offset: decimal digits only, inside the text.
bool parseOffset(const std::string& word, text::Offset size, text::Offset& offset, std::ostream& err) {
    if (!word.empty() && word[0] == '-' && word.size() > 1 &&
        word.find_first_not_of("0123456789", 1) == std::string::npos) {
        err << "lexaro-cli: offset " << word << " is negative; offsets run from 0 to " << size - 1 << "\n";
        return false;
    }
    if (word.empty() || word.find_first_not_of("0123456789") != std::string::npos) {
        err << "lexaro-cli: '" << word << "' is not an offset (a whole number from 0 to " << size - 1 << ")\n";
        return false;
    }
    long long value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || value >= size) {
        err << "lexaro-cli: offset " << word << " is past the end of the text; offsets run from 0 to " << size - 1
            << "\n";
        return false;
    }
    offset = static_cast<text::Offset>(value);
    return true;
}

}  // namespace

int whereCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: lexaro-cli where OFFSET\n";
        return kUsage;
    }
    const auto& bible = text::Scripture::bible();
    text::Offset offset = 0;
    if (!parseOffset(args[0], bible.size(), offset, err)) return kBadArgument;

    // A fresh program: nothing shown before this caret.
    text::ReferenceState state;
    const auto reference = text::referenceAt(bible, offset);
    state.show(reference, bible.books());
    const std::string caption = reference.book > 0 ? bible.books().book(reference.book).title : std::string();
    using Panel = text::ReferenceState::Panel;
    out << cp1251::toUtf8(state.panel(Panel::BookPanel)) << '\t' << cp1251::toUtf8(state.panel(Panel::ChapterPanel))
        << '\t' << cp1251::toUtf8(state.panel(Panel::VersePanel)) << '\t'
        << cp1251::toUtf8(state.panel(Panel::NotePanel)) << '\t' << cp1251::toUtf8(caption) << '\n';
    return 0;
}

int booksCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (!args.empty()) {
        err << "usage: lexaro-cli books\n";
        return kUsage;
    }
    const auto& books = text::Scripture::bible().books();
    for (int n = 1; n <= books.count(); ++n) {
        const auto& book = books.book(n);
        out << n << '\t' << cp1251::toUtf8(book.title) << '\t' << cp1251::toUtf8(book.abbreviation) << '\t'
            << book.start << '\t' << book.chapters << '\n';
    }
    return 0;
}

}  // namespace lexaro::cli

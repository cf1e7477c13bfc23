#include <algorithm>
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "goto/goto_tables.h"
#include "goto/verse_address.h"
#include "navigation/menu_preparation.h"
#include "text/cp1251.h"
#include "text/passage.h"

namespace lexaro::cli {
namespace {

// Far longer than any real reference ("Прем. 19:22-22", 20 bytes), short enough for any parser.
constexpr std::size_t kLongestReference = 200;

// What copying the verse at a caret gives: the reader's place as a press there shows it,
// then the menu's preparation.
std::optional<std::string> verseCopyAt(const text::Scripture& bible, text::Offset caret) {
    const text::ReferenceState place = showFresh(bible, caret);
    const auto preparation = navigation::prepareMenu(bible, caret, place);
    if (preparation.verseReference.empty()) return std::nullopt;
    return navigation::verseCopyText(preparation);
}

// Past every chapter and verse number: a longer run of digits counts as this much.
constexpr int kBeyondAnyNumber = 1'000'000;

// The value of a run of digits, however long, stopped at kBeyondAnyNumber.
int numberOf(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), kBeyondAnyNumber);
    return value;
}

struct Passage {
    int book = 0;
    int chapter = 0;
    std::string chapterAsWritten;  // for the message: the number given, not what it was taken as
    bool wholeChapter = true;      // no verses given
    int firstVerse = 0;
    int lastVerse = 0;
};

// The book, chapter and verses a written reference names; complains to err otherwise.
std::optional<Passage> parsePassage(const std::string& utf8, const text::BookTable& books, std::ostream& err) {
    const auto written = text::splitPassage(utf8);
    if (!written) {
        err << "lexaro-cli: '" << utf8 << "' is not a reference such as \"Ин. 3:16\" or \"Ин.3:16-18\"\n";
        return std::nullopt;
    }
    Passage passage;
    passage.book = books.bookOfAbbreviation(cp1251::fromUtf8(written->book));
    if (passage.book == 0) {
        err << "lexaro-cli: no book has the abbreviation '" << written->book << "'\n";
        return std::nullopt;
    }
    passage.chapter = numberOf(written->chapter);
    passage.chapterAsWritten = written->chapter;
    passage.wholeChapter = written->firstVerse.empty();
    passage.firstVerse = numberOf(written->firstVerse);
    passage.lastVerse = written->lastVerse.empty() ? passage.firstVerse : numberOf(written->lastVerse);
    return passage;
}

}  // namespace

int verseCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "usage: lexaro-cli verse OFFSET\n";
        return kUsage;
    }
    const auto& bible = text::Scripture::bible();
    const auto offset = parseOffset(args[0], bible.size(), err);
    if (!offset) return kBadArgument;
    if (const auto copied = verseCopyAt(bible, *offset)) out << cp1251::toUtf8(*copied) << '\n';
    return 0;
}

int readCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "usage: lexaro-cli read REFERENCE   (e.g. \"Ин. 3:16\", \"Ин.3:16-18\", \"Пс. 22\")\n";
        return kUsage;
    }
    std::string joined;
    for (const auto& word : args) {
        if (joined.size() > kLongestReference) break;  // refused below, however long the rest
        joined += (joined.empty() ? "" : " ") + word;
    }
    if (joined.size() > kLongestReference) {
        err << "lexaro-cli: a reference is at most " << kLongestReference << " bytes long\n";
        return kBadArgument;
    }
    const auto& bible = text::Scripture::bible();
    const go::GotoTables tables(bible);
    const auto passage = parsePassage(joined, bible.books(), err);
    if (!passage) return kBadArgument;
    const int verses = tables.verses(passage->book, passage->chapter);
    if (verses == 0) {
        err << "lexaro-cli: " << cp1251::toUtf8(bible.books().book(passage->book).abbreviation) << " has no chapter "
            << passage->chapterAsWritten << "\n";
        return kNotFound;
    }
    const int first = passage->wholeChapter ? 1 : passage->firstVerse;
    const int last = passage->wholeChapter ? verses : passage->lastVerse;
    if (first < 1 || last < first || last > verses) {
        err << "lexaro-cli: chapter " << passage->chapter << " has verses 1 to " << verses << "\n";
        return kNotFound;
    }
    for (int verse = first; verse <= last; ++verse) {
        const auto hits = go::findChapterVerse(bible, go::chapterText(passage->chapter), go::verseText(verse),
                                               bible.books().start(passage->book));
        if (!hits) continue;
        // The caret on the verse's first letter, after the number and its tab.
        const int line = bible.lineOf(hits->verse);
        const auto tab = bible.lineText(line).find('\t', 1);
        if (const auto copied = verseCopyAt(bible, hits->verse + static_cast<text::Offset>(tab) + 1))
            out << cp1251::toUtf8(*copied) << '\n';
    }
    return 0;
}

}  // namespace lexaro::cli

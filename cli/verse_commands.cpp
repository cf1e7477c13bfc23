#include <algorithm>
#include <ostream>
#include <tuple>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "goto/goto_tables.h"
#include "navigation/citation.h"
#include "navigation/menu_preparation.h"
#include "navigation/verse_line.h"
#include "text/cp1251.h"
#include "text/typed_reference.h"

namespace lexaro::cli {
namespace {

constexpr std::size_t kLongestReference = text::kLongestTypedReference;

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
    int lastChapter = 0;  // the chapter's own number unless the range runs on into a later one
    std::string lastChapterAsWritten;
};

// The book, chapter and verses a written reference names; complains to err otherwise.
std::optional<Passage> parsePassage(const std::string& utf8, const text::BookTable& books, std::ostream& err) {
    const text::TypedReference written = text::readTypedReference(books, utf8);
    switch (written.problem) {
        case text::ReferenceProblem::None: break;
        case text::ReferenceProblem::UnknownBook:
            err << "lexaro-cli: no book is called '" << written.bookAsTyped << "'\n";
            return std::nullopt;
        case text::ReferenceProblem::AmbiguousBook:
            err << "lexaro-cli: '" << written.bookAsTyped << "' starts the names of several books\n";
            return std::nullopt;
        default:
            err << "lexaro-cli: '" << utf8 << "' is not a reference such as \"Ин. 3:16\" or \"Ин.3:16-18\"\n";
            return std::nullopt;
    }
    if (written.chapter.empty()) {
        err << "lexaro-cli: name a chapter of " << cp1251::toUtf8(books.book(written.book).abbreviation)
            << ", such as \"" << cp1251::toUtf8(books.book(written.book).abbreviation) << " 1\"\n";
        return std::nullopt;
    }
    Passage passage;
    passage.book = written.book;
    passage.chapter = numberOf(written.chapter);
    passage.chapterAsWritten = written.chapter;
    passage.wholeChapter = written.firstVerse.empty();
    passage.firstVerse = numberOf(written.firstVerse);
    passage.lastVerse = written.lastVerse.empty() ? passage.firstVerse : numberOf(written.lastVerse);
    passage.lastChapterAsWritten = written.lastChapter.empty() ? written.chapter : written.lastChapter;
    passage.lastChapter = numberOf(passage.lastChapterAsWritten);
    return passage;
}

constexpr const char* kReadUsage =
    "usage: lexaro-cli read [--format before|after] [--numbers] [--paragraph] REFERENCE\n"
    "       (e.g. \"Ин. 3:16\", \"Ин.3:16-18\", \"Пс. 22\")\n";

// read's words: the reference's words, and the citation form when an option asks for one.
struct ReadRequest {
    Arguments reference;
    std::optional<navigation::CitationFormat> citation;
};

std::optional<ReadRequest> parseRead(const Arguments& args, std::ostream& err) {
    ReadRequest request;
    auto citation = [&request]() -> navigation::CitationFormat& {
        if (!request.citation) request.citation.emplace();
        return *request.citation;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--format") {
            const std::string value = i + 1 < args.size() ? args[++i] : std::string();
            if (value != "before" && value != "after") {
                err << "lexaro-cli: --format takes before or after\n" << kReadUsage;
                return std::nullopt;
            }
            citation().reference = value == "before" ? navigation::CitationFormat::Reference::Before
                                                     : navigation::CitationFormat::Reference::After;
        } else if (word == "--numbers") {
            citation().verseNumbers = true;
        } else if (word == "--paragraph") {
            citation().paragraph = true;
        } else if (word.starts_with("--")) {
            err << "lexaro-cli: unknown option '" << word << "'\n" << kReadUsage;
            return std::nullopt;
        } else {
            request.reference.push_back(word);
        }
    }
    if (request.reference.empty()) {
        err << kReadUsage;
        return std::nullopt;
    }
    return request;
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
    const auto request = parseRead(args, err);
    if (!request) return kUsage;
    std::string joined;
    for (const auto& word : request->reference) {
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
    auto versesOf = [&](int chapter, const std::string& asWritten) {
        const int verses = tables.verses(passage->book, chapter);
        if (verses == 0)
            err << "lexaro-cli: " << cp1251::toUtf8(bible.books().book(passage->book).abbreviation)
                << " has no chapter " << asWritten << "\n";
        return verses;
    };
    const int verses = versesOf(passage->chapter, passage->chapterAsWritten);
    if (verses == 0) return kNotFound;
    if (passage->lastChapter != passage->chapter) {
        if (passage->lastChapter < passage->chapter) {
            err << "lexaro-cli: the range ends in chapter " << passage->lastChapter << ", before it begins\n";
            return kNotFound;
        }
        const int lastVerses = versesOf(passage->lastChapter, passage->lastChapterAsWritten);
        if (lastVerses == 0) return kNotFound;
        for (const auto& [chapter, verse, count] : {std::tuple{passage->chapter, passage->firstVerse, verses},
                                                    std::tuple{passage->lastChapter, passage->lastVerse, lastVerses}})
            if (verse < 1 || verse > count) {
                err << "lexaro-cli: chapter " << chapter << " has verses 1 to " << count << "\n";
                return kNotFound;
            }
    }
    const int first = passage->wholeChapter ? 1 : passage->firstVerse;
    const int last = passage->wholeChapter ? verses : passage->lastVerse;
    const bool oneChapter = passage->lastChapter == passage->chapter;
    if (oneChapter && (first < 1 || last < first || last > verses)) {
        err << "lexaro-cli: chapter " << passage->chapter << " has verses 1 to " << verses << "\n";
        return kNotFound;
    }
    const navigation::VerseRange range{passage->book, passage->chapter, first, passage->lastChapter, last};
    if (request->citation) {
        if (const auto cited = navigation::citation(bible, range, *request->citation))
            out << cp1251::toUtf8(*cited) << '\n';
        return 0;
    }
    for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
        const int from = chapter == range.firstChapter ? range.firstVerse : 1;
        const int to = chapter == range.lastChapter ? range.lastVerse : tables.verses(passage->book, chapter);
        for (int verse = from; verse <= to; ++verse)
            if (const auto line = navigation::verseLine(bible, passage->book, chapter, verse))
                out << cp1251::toUtf8(navigation::verseLineCopy(*line)) << '\n';
    }
    return 0;
}

}  // namespace lexaro::cli

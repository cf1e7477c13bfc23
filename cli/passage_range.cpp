/*
 * Turns the words of a typed passage into verse ranges checked against the text's own chapter and
 * verse counts. resolvePassage joins the words, has the reference reader split them into a book
 * and written ranges, and passes each range to resolveRange, which fills in the parts left out and
 * checks the limits. Either step can give a PassageProblem instead, and the first one ends the
 * work. That value carries what russianMessage needs for its sentence and exitCode for its status.
 */
#include "cli/passage_range.h"

#include <algorithm>

#include "cli/cli_support.h"
#include "text/cp1251.h"
#include "text/typed_reference.h"

namespace lexaro::cli {
namespace {

// Past every chapter and verse number: a longer run of digits counts as this much.
constexpr int kBeyondAnyNumber = 1'000'000;

// The value of a run of digits, however long, stopped at kBeyondAnyNumber.
int numberOf(std::string_view digits) {
    // Capping at each digit keeps the arithmetic inside int: the largest step is 1,000,000 * 10 +
    // 9 = 10,000,009. An empty run gives 0, which resolveRange relies on to refuse a verse that
    // was not written.
    int value = 0;
    for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), kBeyondAnyNumber);
    return value;
}

// The fields are filled by position, so the order here must follow the declaration of
// PassageProblem.
PassageProblem problem(PassageProblem::Kind kind, std::string written = {}, std::string book = {}, int chapter = 0,
                       int verses = 0) {
    return {kind, std::move(written), std::move(book), chapter, verses};
}

std::variant<navigation::VerseRange, PassageProblem> resolveRange(int book, const std::string& abbreviation,
                                                                  const text::TypedRange& written,
                                                                  const go::GotoTables& tables) {
    using Kind = PassageProblem::Kind;
    const int chapter = numberOf(written.chapter);
    const bool wholeChapter = written.firstVerse.empty();
    const int firstVerse = numberOf(written.firstVerse);
    // A missing end repeats the start, so "3:16" becomes verses 16 to 16 of chapter 3. "3:36-4:2"
    // gives chapter 3, verse 36, chapter 4, verse 2.
    const int lastVerse = written.lastVerse.empty() ? firstVerse : numberOf(written.lastVerse);
    const std::string lastChapterAsWritten = written.lastChapter.empty() ? written.chapter : written.lastChapter;
    const int lastChapter = numberOf(lastChapterAsWritten);

    // A count of 0 is taken to mean that the book has no such chapter. The number has not been
    // limited yet, so the table must answer for any value up to the cap of numberOf.
    const int verses = tables.verses(book, chapter);
    if (verses == 0) return problem(Kind::NoChapter, written.chapter, abbreviation);
    // Verses of different chapters can't be compared, so 36 to 2 is right in "3:36-4:2"; each end
    // is checked against its own chapter's count instead.
    if (lastChapter != chapter) {
        if (lastChapter < chapter) return problem(Kind::EndsBeforeBegins, {}, {}, lastChapter);
        const int lastVerses = tables.verses(book, lastChapter);
        if (lastVerses == 0) return problem(Kind::NoChapter, lastChapterAsWritten, abbreviation);
        if (firstVerse < 1 || firstVerse > verses) return problem(Kind::NoSuchVerses, {}, {}, chapter, verses);
        if (lastVerse < 1 || lastVerse > lastVerses)
            return problem(Kind::NoSuchVerses, {}, {}, lastChapter, lastVerses);
    }
    const int first = wholeChapter ? 1 : firstVerse;
    const int last = wholeChapter ? verses : lastVerse;
    // Within one chapter the end may not come before the start: "3:18-16" arrives as first 18 and
    // last 16 and is refused. A range across chapters was checked above.
    if (lastChapter == chapter && (first < 1 || last < first || last > verses))
        return problem(Kind::NoSuchVerses, {}, {}, chapter, verses);
    return navigation::VerseRange{book, chapter, first, lastChapter, last};
}

}  // namespace

int PassageProblem::exitCode() const {
    switch (kind) {
        case Kind::TooLong:
        case Kind::NotText:
        case Kind::NotAReference:
        case Kind::UnknownBook:
        case Kind::AmbiguousBook:
        case Kind::NoChapterGiven: return kBadArgument;
        case Kind::NoChapter:
        case Kind::EndsBeforeBegins:
        case Kind::NoSuchVerses: return kNotFound;
    }
    return kBadArgument;
}

std::variant<std::vector<navigation::VerseRange>, PassageProblem> resolvePassage(const Arguments& words,
                                                                                 const text::Scripture& scripture,
                                                                                 const go::GotoTables& tables) {
    using Kind = PassageProblem::Kind;
    std::string joined;
    for (const auto& word : words) {
        if (joined.size() > text::kLongestTypedReferenceBytes) break;  // refused below, however long the rest
        joined += (joined.empty() ? "" : " ") + word;
    }
    // Tested again after the loop, since the last word added can pass the limit too. This limit is
    // in bytes; the reader can still report TooLong below.
    if (joined.size() > text::kLongestTypedReferenceBytes) return problem(Kind::TooLong);

    const text::BookTable& books = scripture.books();
    auto written = text::readTypedReference(books, joined);
    switch (written.problem) {
        case text::ReferenceProblem::None: break;
        case text::ReferenceProblem::UnknownBook: return problem(Kind::UnknownBook, shownArgument(written.bookAsTyped));
        case text::ReferenceProblem::AmbiguousBook:
            return problem(Kind::AmbiguousBook, shownArgument(written.bookAsTyped));
        case text::ReferenceProblem::TooLong: return problem(Kind::TooLong);
        case text::ReferenceProblem::NotText: return problem(Kind::NotText);
        case text::ReferenceProblem::Empty:
        case text::ReferenceProblem::NotAReference: return problem(Kind::NotAReference, shownArgument(joined));
    }
    const int book = written.book;
    const std::string abbreviation = cp1251::toUtf8(books.book(book).abbreviation);
    if (written.ranges.empty()) {
        if (books.book(book).chapters != 1) return problem(Kind::NoChapterGiven, {}, abbreviation);
        written.ranges.push_back({"1", {}, {}, {}});  // a book of one chapter: all of it
    }
    // Ranges keep the order in which they were read, with no sorting or merging. One refused range
    // discards those already resolved, so the caller gets either the full list or a problem.
    std::vector<navigation::VerseRange> ranges;
    for (const text::TypedRange& range : written.ranges) {
        auto resolved = resolveRange(book, abbreviation, range, tables);
        if (auto* refused = std::get_if<PassageProblem>(&resolved)) return std::move(*refused);
        ranges.push_back(std::get<navigation::VerseRange>(resolved));
    }
    return ranges;
}

std::string russianMessage(const PassageProblem& problem) {
    using Kind = PassageProblem::Kind;
    // The lambda is called on the spot so that each case can return its own text while the prefix
    // and line break are added once.
    const std::string said = [&]() -> std::string {
        switch (problem.kind) {
            case Kind::TooLong: return "ссылка длиннее " + std::to_string(kLongestReference) + " знаков";
            case Kind::NotText: return "ссылка не в кодировке UTF-8";
            case Kind::NotAReference:
                return "«" + problem.written + "» — не ссылка вида «Ин. 3», «Ин. 3:16» или «Ин.3:16-18»";
            case Kind::UnknownBook: return "нет книги с названием «" + problem.written + "»";
            case Kind::AmbiguousBook:
                return "с «" + problem.written + "» начинаются названия нескольких книг: уточните название";
            case Kind::NoChapterGiven:
                return "укажите главу книги " + problem.book + ", например «" + problem.book + " 1»";
            case Kind::NoChapter: return "в книге " + problem.book + " нет главы " + problem.written;
            case Kind::EndsBeforeBegins:
                return "отрывок кончается в главе " + std::to_string(problem.chapter) + ", раньше, чем начинается";
            case Kind::NoSuchVerses:
                return "в главе " + std::to_string(problem.chapter) + " стихи с 1 по " + std::to_string(problem.verses);
        }
        return {};
    }();
    return "lexaro-cli: " + said + "\n";
}

}  // namespace lexaro::cli

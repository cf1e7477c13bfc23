/*
 * Walks a text once from top to bottom, cuts it at CR LF and classifies a line from its own bytes;
 * a state machine then judges whether that kind may stand where it does. Layout and errors grow
 * together in one result. Broken line ends stop the walk, while a misplaced or misnumbered line is
 * reported and the walk goes on. A chapter or book is judged complete when the next one opens or
 * the text ends, so the closing checks must run before the counters move on.
 */
#include "text/grammar.h"

#include <cstring>
#include <optional>

#include "text/book_table.h"
#include "text/cp1251.h"

namespace lexaro::text {
namespace {

constexpr auto kChapterPrefix = cp1251::literal("Гл.");
constexpr auto kPsalmPrefix = cp1251::literal("Пс.");
constexpr auto kPrefaceLine = cp1251::literal("Предисловие:");
constexpr std::size_t kMaxErrors = 20;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads 1 to 3 digits at pos; 0 digits or a fourth digit is no number.
std::optional<int> readNumber(std::string_view line, std::size_t& pos) {
    int value = 0;
    std::size_t begin = pos;
    while (pos < line.size() && isDigit(line[pos])) {
        // Three digits cap the value at 999, which fits the 16-bit number of a LineRecord. On
        // success pos is left just past the digits.
        if (pos - begin == 3) return std::nullopt;
        value = value * 10 + (line[pos++] - '0');
    }
    if (pos == begin) return std::nullopt;
    return value;
}

struct Classified {
    LineKind kind;
    int number = 0;
};

std::optional<Classified> classify(std::string_view line) {
    if (line.empty()) return Classified{LineKind::Empty};
    // Tested before the single TAB below, since a heading begins with a TAB too and would be
    // refused there as a verse without a number.
    if (line.starts_with("\t\t")) {
        if (line.size() == 2) return std::nullopt;
        return Classified{LineKind::Heading};
    }
    if (line == kPrefaceLine.view()) return Classified{LineKind::Preface};
    if (line[0] == '\t') {
        std::size_t pos = 1;
        auto number = readNumber(line, pos);
        if (!number) return std::nullopt;
        // For TAB, "12", blank, TAB the number is 12 and rest begins with blank TAB, so it is the
        // second form. Two blanks before the TAB fit neither form.
        std::string_view rest = line.substr(pos);
        if (rest.starts_with("\t")) return Classified{LineKind::Verse, *number};
        if (rest.starts_with(" \t")) return Classified{LineKind::VerseSecondForm, *number};
        return std::nullopt;
    }
    for (auto [prefix, kind] : {std::pair{kChapterPrefix.view(), LineKind::ChapterMarker},
                                std::pair{kPsalmPrefix.view(), LineKind::PsalmMarker}}) {
        if (!line.starts_with(prefix)) continue;
        std::size_t pos = prefix.size();
        auto number = readNumber(line, pos);
        // Blanks may follow the number but not precede it: "Гл.5  " gives 5, while "Гл. 5" has no
        // digit at pos and "Гл.5a" has a letter after the number, so both are refused.
        if (!number || line.find_first_not_of(' ', pos) != std::string_view::npos) return std::nullopt;
        return Classified{kind, *number};
    }
    return std::nullopt;
}

const char* kindName(LineKind kind) {
    switch (kind) {
        case LineKind::Heading: return "heading";
        case LineKind::ChapterMarker: return "chapter marker";
        case LineKind::PsalmMarker: return "psalm marker";
        case LineKind::Verse:
        case LineKind::VerseSecondForm: return "verse line";
        case LineKind::Empty: return "empty line";
        case LineKind::Preface: return "preface line";
    }
    return "line";
}

// Serves one run, which moves result_ out. Between lines the fields say which book and chapter are
// open, which verse came last and what kind the previous line was.
class Checker {
public:
    Checker(std::string_view text, const GrammarRules& rules) : text_(text), rules_(rules) {}

    GrammarResult run() {
        result_.layout.textSize = static_cast<Offset>(text_.size());
        if (text_.empty()) return fail("the text is empty", 1, 0);
        if (text_.starts_with("\xEF\xBB\xBF")) return fail("the text begins with a byte-order mark", 1, 0);
        if (const void* nul = std::memchr(text_.data(), 0, text_.size()))
            return fail("NUL byte in the text", lineNumberAt(static_cast<const char*>(nul) - text_.data()),
                        static_cast<Offset>(static_cast<const char*>(nul) - text_.data()));

        std::size_t pos = 0;
        while (pos < text_.size() && !full()) {
            std::size_t lf = text_.find('\n', pos);
            // Line numbers come from the number of stored records, so onLine must store exactly
            // one for each line it gets.
            int lineNo = static_cast<int>(result_.layout.lines.size()) + 1;
            if (lf == std::string_view::npos) {
                error("the last line does not end with CR LF", lineNo, pos);
                break;
            }
            // lf == pos is tested first: there text_[lf - 1] would be the LF of the line before,
            // or lie in front of the text when pos is 0. After the break finishText still judges
            // what was read so far.
            if (lf == pos || text_[lf - 1] != '\r') {
                error("line ends with LF without CR", lineNo, lf);
                break;
            }
            std::string_view line = text_.substr(pos, lf - 1 - pos);
            if (std::size_t cr = line.find('\r'); cr != std::string_view::npos) {
                error("CR without LF inside a line", lineNo, pos + cr);
                break;
            }
            onLine(line, lineNo, static_cast<Offset>(pos));
            pos = lf + 1;
        }
        // With a full error list the end checks are skipped, and bookStarts then has no end entry.
        if (!full()) finishText();
        return std::move(result_);
    }

private:
    // None lasts from a book's heading to its first marker or preface line. InnerHeading means
    // that a heading opened the last psalm, after which a marker in the same book is an error.
    enum class Context { None, Chapter, Preface, InnerHeading };

    bool full() const { return result_.errors.size() >= kMaxErrors; }

    void error(std::string message, int line, std::size_t offset) {
        if (!full()) result_.errors.push_back({std::move(message), line, static_cast<Offset>(offset)});
    }

    GrammarResult fail(std::string message, int line, std::size_t offset) {
        error(std::move(message), line, offset);
        return std::move(result_);
    }

    int lineNumberAt(std::ptrdiff_t offset) const {
        int line = 1;
        for (std::ptrdiff_t i = 0; i < offset; ++i)
            if (text_[i] == '\n') ++line;
        return line;
    }

    int bookCount() const { return static_cast<int>(rules_.chapterCounts.size()); }

    void onLine(std::string_view line, int lineNo, Offset start) {
        auto classified = classify(line);
        if (!classified) {
            error("line of no known kind", lineNo, start);
            result_.layout.lines.push_back({start, LineKind::Empty, 0});  // keeps later line numbers true
            previous_ = LineKind::Verse;                                  // judge the next line on its own
            previousStart_ = start;
            havePrevious_ = true;
            return;
        }
        const LineKind kind = classified->kind;
        const int number = classified->number;
        // Stored before the handlers run, because onHeading writes the psalm's number into this
        // last record.
        result_.layout.lines.push_back({start, kind, static_cast<std::uint16_t>(number)});

        if (havePrevious_ && previous_ == LineKind::Empty && kind != LineKind::Heading)
            error("empty line not followed by a book heading", lineNo - 1, previousStart_);
        if (lineNo == 1 && kind != LineKind::Heading)
            error("the text does not begin with a heading line", lineNo, start);

        switch (kind) {
            case LineKind::Heading: onHeading(lineNo, start); break;
            case LineKind::ChapterMarker:
            case LineKind::PsalmMarker: onMarker(kind, number, lineNo, start); break;
            case LineKind::Verse:
            case LineKind::VerseSecondForm: onVerse(number, lineNo, start); break;
            case LineKind::Preface: onPreface(lineNo, start); break;
            case LineKind::Empty: break;
        }
        // Set after the switch: onHeading and onPreface read previous_ as the kind of the line
        // above.
        previous_ = kind;
        previousStart_ = start;
        havePrevious_ = true;
    }

    void onHeading(int lineNo, Offset start) {
        if (!havePrevious_ || previous_ == LineKind::Empty) {
            // Must come before book_ and chapters_ change, since it compares the counts of the
            // book just ended.
            finishBook(lineNo, start);
            ++book_;
            if (book_ == bookCount() + 1)
                error("more books than the book table's " + std::to_string(bookCount()), lineNo, start);
            result_.layout.bookStarts.push_back(start);
            result_.layout.verseCounts.emplace_back();
            chapters_ = 0;
            context_ = Context::None;
            return;
        }
        // The inner heading of the Psalms opens the book's last psalm, which has no marker.
        const bool allowed = book_ == rules_.psalmsBook && context_ == Context::Chapter && book_ <= bookCount() &&
                             chapters_ + 1 == rules_.chapterCounts[book_ - 1];
        // With 151 psalms in the rules the heading passes when 150 have been counted and a marker
        // opened the latest. A refused heading leaves chapter, verse and context as they were.
        if (!allowed) {
            error("heading line without an empty line in front of it", lineNo, start);
            return;
        }
        checkChapterHasVerses(lineNo, start);
        ++chapters_;
        // A number above 0 makes opensChapter take this heading for a chapter opener; book
        // headings keep 0.
        result_.layout.lines.back().number = static_cast<std::uint16_t>(chapters_);
        result_.layout.verseCounts.back().push_back(0);
        context_ = Context::InnerHeading;
        lastVerse_ = 0;
    }

    void onMarker(LineKind kind, int number, int lineNo, Offset start) {
        if (book_ == 0) return;  // before the first heading, already reported
        const LineKind expected = book_ == rules_.psalmsBook ? LineKind::PsalmMarker : LineKind::ChapterMarker;
        if (kind != expected) {
            error(std::string(kindName(kind)) + " in book " + std::to_string(book_) + ", which takes " +
                      kindName(expected) + "s",
                  lineNo, start);
        }
        if (context_ == Context::InnerHeading) error("marker line after the inner heading", lineNo, start);
        if (context_ == Context::Preface && lastVerse_ == 0) error("preface without verse lines", lineNo, start);
        checkChapterHasVerses(lineNo, start);
        // The count goes up by one whatever the marker says: after chapter 4 a marker 7 is
        // reported, chapters_ becomes 5, and a following 8 is reported too because 6 was due.
        if (number != chapters_ + 1)
            error("marker " + std::to_string(number) + " where " + std::to_string(chapters_ + 1) + " was due", lineNo,
                  start);
        ++chapters_;
        if (!result_.layout.verseCounts.empty()) result_.layout.verseCounts.back().push_back(0);
        context_ = Context::Chapter;
        lastVerse_ = 0;
    }

    void onVerse(int number, int lineNo, Offset start) {
        if (context_ == Context::None) {
            error("verse line before the book's first marker", lineNo, start);
            return;
        }
        if (number != lastVerse_ + 1)
            error("verse " + std::to_string(number) + " where " + std::to_string(lastVerse_ + 1) + " was due", lineNo,
                  start);
        // Goes on from the number read, unlike the markers: after verse 5 a 7 is reported, and the
        // 8 below it passes.
        lastVerse_ = number;
        // back().back() exists here, as entering a chapter by marker or inner heading pushes a 0
        // first. Preface verses are checked for order but not counted.
        if (inChapter()) ++result_.layout.verseCounts.back().back();
    }

    void onPreface(int lineNo, Offset start) {
        if (previous_ != LineKind::Heading || context_ != Context::None || book_ != rules_.prefaceBook) {
            error("preface line anywhere but right below the heading of book " + std::to_string(rules_.prefaceBook),
                  lineNo, start);
            return;
        }
        context_ = Context::Preface;
        lastVerse_ = 0;
    }

    // Preface verses belong to no chapter; those under the inner heading to the psalm it opens.
    bool inChapter() const { return context_ == Context::Chapter || context_ == Context::InnerHeading; }

    // Relies on lastVerse_ still belonging to the chapter that ends, so callers run it before they
    // reset that field.
    void checkChapterHasVerses(int lineNo, Offset start) {
        if (inChapter() && lastVerse_ == 0)
            error("chapter " + std::to_string(chapters_) + " of book " + std::to_string(book_) + " has no verse lines",
                  lineNo, start);
    }

    // The line reported is the next book's heading or the end of the text, where the shortfall
    // shows. Surplus books have no table entry to compare with.
    void finishBook(int lineNo, Offset where) {
        if (book_ == 0) return;
        checkChapterHasVerses(lineNo, where);
        if (book_ <= bookCount() && chapters_ != rules_.chapterCounts[book_ - 1])
            error("book " + std::to_string(book_) + " has " + std::to_string(chapters_) + " chapters, the book table " +
                      std::to_string(rules_.chapterCounts[book_ - 1]),
                  lineNo, where);
    }

    void finishText() {
        const int lineNo = static_cast<int>(result_.layout.lines.size()) + 1;
        const auto end = static_cast<Offset>(text_.size());
        finishBook(lineNo, end);
        if (book_ != bookCount())
            error("the text has " + std::to_string(book_) + " books, the book table " + std::to_string(bookCount()),
                  lineNo, end);
        if (havePrevious_ && !isVerse(previous_))
            error("the text does not end with a verse line", lineNo - 1, previousStart_);
        // Scripture takes this last entry as the end of the last book, so bookStarts is one longer
        // than the number of books.
        result_.layout.bookStarts.push_back(end);  // the end entry
    }

    std::string_view text_;
    const GrammarRules& rules_;
    GrammarResult result_;
    int book_ = 0;
    int chapters_ = 0;
    int lastVerse_ = 0;
    Context context_ = Context::None;
    bool havePrevious_ = false;
    LineKind previous_ = LineKind::Empty;
    Offset previousStart_ = 0;
};

}  // namespace

GrammarRules GrammarRules::bible() {
    GrammarRules rules;
    for (const auto& book : BookTable::bibleEntries()) rules.chapterCounts.push_back(book.chapters);
    rules.psalmsBook = kPsalmsBook;
    rules.prefaceBook = kSirachBook;
    return rules;
}

GrammarResult checkScripture(std::string_view text, const GrammarRules& rules) { return Checker(text, rules).run(); }

std::string describe(const GrammarError& error) {
    return "line " + std::to_string(error.line) + " (offset " + std::to_string(error.offset) + "): " + error.message;
}

}  // namespace lexaro::text

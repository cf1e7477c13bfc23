/*
 * Reads the cp1251 notation of a reading into pericopes with verse ranges, checks such ranges
 * against a text's verse counts, and writes a range back as a short reference. The reader is a
 * descent over one shared position: a reading is split into pericopes, a pericope into chapters, a
 * chapter into runs of verses, and the first piece that does not fit ends the whole reading with a
 * message. Parsing does not ask whether the verses exist; missingVerses does that afterwards.
 */
#include "lectionary/notation.h"

#include <array>

#include "text/book_table.h"
#include "text/cp1251.h"

namespace lexaro::lectionary {
namespace {

constexpr std::string_view kRunDash = "\x96";      // "–" inside a chapter: "1–13"
constexpr std::string_view kCrossDash = " \x96 ";  // " – " across chapters: "VI, 16 – VII, 1"
constexpr std::string_view kNothing = "\x97";      // "—"
constexpr auto kPericope = cp1251::literal(" зач.");
constexpr auto kFromMiddle = cp1251::literal(" (от полу)");

// The roman numeral of 1 to 399, as the notation writes chapters.
std::string roman(int value) {
    static constexpr std::array<std::pair<int, std::string_view>, 7> kDigits{
        {{100, "C"}, {90, "XC"}, {50, "L"}, {40, "XL"}, {10, "X"}, {9, "IX"}, {5, "V"}}};
    std::string text;
    // Takes the largest worth as often as it fits. For 47 that gives XL and leaves 7, then V and
    // leaves 2, and the units table adds II: "XLVII". After this loop value is at most 4, which
    // keeps the index below in range.
    for (const auto& [worth, letters] : kDigits)
        for (; value >= worth; value -= worth) text += letters;
    static constexpr std::array<std::string_view, 5> kUnits{"", "I", "II", "III", "IV"};
    return text += kUnits[static_cast<std::size_t>(value)];
}

// Reads the notation from left to right; each step takes one piece or fails with a message.
class NotationReader {
public:
    NotationReader(std::string_view text, const text::BookTable& books) : text_(text), books_(books) {}

    ParsedNotation read() {
        ParsedNotation parsed;
        // Only the dash means that nothing is read. An empty text goes on to the loop and fails
        // there for want of a comma.
        if (text_ == kNothing) return parsed;
        do {
            Pericope pericope;
            if (!pericopeInto(pericope)) {
                // Pericopes read before the fault are dropped, so an error never comes with half a
                // reading. The position counts cp1251 bytes, one to a character, and not those of
                // the UTF-8 text quoted beside it.
                parsed.pericopes.clear();
                parsed.error = error_ + " at byte " + std::to_string(at_) + " of \"" + cp1251::toUtf8(text_) + '"';
                return parsed;
            }
            parsed.pericopes.push_back(std::move(pericope));
        } while (at_ < text_.size() && take(" "));
        if (at_ != text_.size()) {
            parsed.error = "unexpected text after the reading in \"" + cp1251::toUtf8(text_) + '"';
            parsed.pericopes.clear();
        }
        return parsed;
    }

private:
    bool pericopeInto(Pericope& pericope) {
        const std::size_t start = at_;
        // The abbreviation ends at the comma because it may itself hold spaces and full stops, as
        // "2 Кор." does.
        const std::size_t comma = text_.find(',', at_);
        if (comma == std::string_view::npos) return fail("a book abbreviation and a comma expected");
        const std::string_view abbreviation = text_.substr(at_, comma - at_);
        pericope.book = books_.bookOfAbbreviation(abbreviation);
        if (pericope.book == 0) return fail("no book has the abbreviation \"" + cp1251::toUtf8(abbreviation) + '"');
        at_ = comma;
        if (!take(", ")) return fail("\", \" expected after the book");
        // A paremia of the Old Testament has no pericope number: "Быт., XXVIII, 10–17."
        if (at_ < text_.size() && isDigit(text_[at_])) {
            if (!number(pericope.number) || !take(kPericope.view())) return fail("\"N зач.\" expected after the book");
            pericope.fromMiddle = take(kFromMiddle.view());
            if (!take(", ")) return fail("\", \" expected before the chapter");
        }
        do {
            if (!chapterInto(pericope)) return false;
        } while (take("; "));
        if (!take(".")) return fail("\".\" expected at the end of the pericope");
        pericope.notation = std::string(text_.substr(start, at_ - start));
        return true;
    }

    // "VII, 37–52", "XV, 22, 25, 33–41", "VI, 8 – VII, 5, 47–60": the chapter changes with a
    // run across chapters and holds for the verses after it.
    bool chapterInto(Pericope& pericope) {
        int chapter = 0;
        if (!romanNumber(chapter) || !take(", ")) return fail("a roman chapter and \", \" expected");
        do {
            // Each range starts in the current chapter, which a run across chapters moves on. "VI,
            // 8 – VII, 5, 47–60" gives 6:8 to 7:5 and then 7:47 to 7:60.
            VerseRange range{pericope.book, chapter, 0, chapter, 0};
            if (!number(range.firstVerse)) return fail("a verse number expected");
            range.lastVerse = range.firstVerse;
            // The two dashes cannot be confused: the one across chapters begins with a space, the
            // one inside a chapter does not.
            if (take(kRunDash)) {
                if (!number(range.lastVerse)) return fail("the last verse of a run expected");
            } else if (take(kCrossDash)) {
                if (!romanNumber(chapter) || !take(", ") || !number(range.lastVerse))
                    return fail("\"CHAPTER, VERSE\" expected after \" – \"");
                range.lastChapter = chapter;
            }
            pericope.ranges.push_back(range);
        } while (digitAfterComma() && take(", "));
        return true;
    }

    bool digitAfterComma() const {
        // Looks ahead without moving, so a ", " that no verse follows stays in place and
        // pericopeInto reports the missing "." there.
        return text_.substr(at_).starts_with(", ") && at_ + 2 < text_.size() && isDigit(text_[at_ + 2]);
    }

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    bool take(std::string_view expected) {
        if (!text_.substr(at_).starts_with(expected)) return false;
        at_ += expected.size();
        return true;
    }

    // Digits without a leading zero, at most four (chapters and pericopes stay far below).
    bool number(int& value) {
        std::size_t end = at_;
        while (end < text_.size() && isDigit(text_[end])) ++end;
        // The empty case is tested first, since the text may end at at_. Four digits cannot
        // overflow an int, and on failure neither the position nor value has changed.
        if (end == at_ || text_[at_] == '0' || end - at_ > 4) return false;
        value = 0;
        for (; at_ < end; ++at_) value = value * 10 + (text_[at_] - '0');
        return true;
    }

    // A roman numeral in its one regular form ("IV", never "IIII").
    bool romanNumber(int& value) {
        constexpr std::string_view kLetters = "IVXLC";
        constexpr std::array<int, 5> kWorth{1, 5, 10, 50, 100};
        // The longest numeral below 400, CCCLXXXVIII, has 11 letters, so stopping at 12 cuts no
        // valid one short.
        std::size_t end = at_;
        while (end < text_.size() && end - at_ < 12 && kLetters.find(text_[end]) != std::string_view::npos) ++end;
        const std::string_view letters = text_.substr(at_, end - at_);
        int total = 0;
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const int worth = kWorth[kLetters.find(letters[i])];
            const int next = i + 1 < letters.size() ? kWorth[kLetters.find(letters[i + 1])] : 0;
            // A letter before a larger one is subtracted: "XIV" is 10 - 1 + 5 = 14.
            total += worth < next ? -worth : worth;
        }
        // The sum alone would accept "IIII" as 4. Writing the total again gives "IV", which
        // differs, so the form is refused. The bounds come first to keep roman within its range.
        if (total < 1 || total >= 400 || roman(total) != letters) return false;
        value = total;
        at_ = end;
        return true;
    }

    bool fail(std::string message) {
        error_ = std::move(message);
        return false;
    }

    std::string_view text_;
    const text::BookTable& books_;
    // Moves only past text that has matched, so it never exceeds the size and substr(at_) cannot
    // throw.
    std::size_t at_ = 0;
    std::string error_;
};

// Returns 0 for a book or chapter outside the counts, which missingVerses takes as "no such
// chapter".
int versesIn(const VerseCounts& counts, int book, int chapter) {
    if (book < 1 || book > static_cast<int>(counts.size())) return 0;
    const auto& chapters = counts[static_cast<std::size_t>(book - 1)];
    if (chapter < 1 || chapter > static_cast<int>(chapters.size())) return 0;
    return chapters[static_cast<std::size_t>(chapter - 1)];
}

}  // namespace

ParsedNotation parseNotation(std::string_view notation, const text::BookTable& books) {
    return NotationReader(notation, books).read();
}

std::string missingVerses(const std::vector<Pericope>& pericopes, const VerseCounts& counts) {
    for (const auto& pericope : pericopes) {
        for (const auto& range : pericope.ranges) {
            const std::string where = cp1251::toUtf8(pericope.notation) + ": ";
            // Only the two ends of a range are looked up, and the first fault found is returned.
            for (const auto& [chapter, verse] :
                 {std::pair{range.firstChapter, range.firstVerse}, std::pair{range.lastChapter, range.lastVerse}}) {
                const int verses = versesIn(counts, range.book, chapter);
                if (verses == 0)
                    return where + "book " + std::to_string(range.book) + " has no chapter " + std::to_string(chapter);
                if (verse < 1 || verse > verses)
                    return where + "chapter " + std::to_string(chapter) + " has verses 1 to " + std::to_string(verses) +
                           ", not " + std::to_string(verse);
            }
            // Pairs compare the chapter before the verse, so 6:8 to 7:5 is in order although 5 is
            // less than 8.
            if (std::pair{range.lastChapter, range.lastVerse} < std::pair{range.firstChapter, range.firstVerse})
                return where + "a run ends before it starts";
        }
    }
    return {};
}

std::string rangeReference(const VerseRange& range, const text::BookTable& books) {
    std::string reference =
        text::bookReference(books.book(range.book).abbreviation,
                            std::to_string(range.firstChapter) + ':' + std::to_string(range.firstVerse));
    // The second chapter is written only when it differs, and a single verse, whose ends are
    // equal, gets no dash.
    if (range.lastChapter != range.firstChapter) {
        ((reference += '-') += std::to_string(range.lastChapter)) += ':';
        reference += std::to_string(range.lastVerse);
    } else if (range.lastVerse != range.firstVerse) {
        (reference += '-') += std::to_string(range.lastVerse);
    }
    return reference;
}

}  // namespace lexaro::lectionary

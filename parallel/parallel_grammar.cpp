/*
 * Checks the text of a parallel-passage table: a title line, then one record per line, each ended
 * by CR LF. checkParallelTable cuts the lines and tests their endings, checkRecord reads one
 * record, and readVerse reads one verse, the last two moving a shared position along the line.
 * Problems travel up as message strings, where an empty one means sound, and become errors with
 * line and offset. Whether a verse exists is asked of the VerseCatalogue.
 */
#include "parallel/parallel_grammar.h"

#include <optional>
#include <string>

#include "text/book_table.h"
#include "text/cp1251.h"

namespace lexaro::parallel {
namespace {

constexpr auto kTitle = cp1251::literal("Параллельные места Библии (только для канонических книг)");
constexpr std::size_t kMaxErrors = 20;

// Reads a decimal number without sign or leading zeros at pos.
std::optional<int> readNumber(std::string_view line, std::size_t& pos) {
    // Stops after six digits, so stoi cannot overflow; a seventh is left unread and fails the test
    // for the next sign.
    const std::size_t begin = pos;
    while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9' && pos - begin < 6) ++pos;
    // A lone 0 is refused too, so a number read here is at least 1.
    if (pos == begin || line[begin] == '0') return std::nullopt;
    return std::stoi(std::string(line.substr(begin, pos - begin)));
}

// Moves on only when the character matches, so after a failure pos still points at the one that
// did not fit.
bool expect(std::string_view line, std::size_t& pos, char c) {
    if (pos >= line.size() || line[pos] != c) return false;
    ++pos;
    return true;
}

// "B-C:V" followed by the terminator; the problem, or "" when sound.
std::string readVerse(std::string_view line, std::size_t& pos, char terminator, const VerseCatalogue& verses,
                      const char* what) {
    // Each step runs only if the one before it succeeded, so verse has a value only when all did.
    // In "!1-2;3" the colon is missing at position 4, and the message names column 5.
    const auto book = readNumber(line, pos);
    const bool dash = book && expect(line, pos, '-');
    const auto chapter = dash ? readNumber(line, pos) : std::nullopt;
    const bool colon = chapter && expect(line, pos, ':');
    const auto verse = colon ? readNumber(line, pos) : std::nullopt;
    if (!verse || !expect(line, pos, terminator))
        return std::string(what) + " at column " + std::to_string(pos + 1) +
               " is not book-chapter:verse followed by '" + terminator + "'";
    const std::string name =
        std::string(what) + " " + std::to_string(*book) + "-" + std::to_string(*chapter) + ":" + std::to_string(*verse);
    // The book must be in bounds before it is used as an index on the next line.
    if (*book < 1 || *book > static_cast<int>(verses.canonical.size())) return name + " names no book";
    if (!verses.canonical[*book - 1]) return name + " names a book marked '*'";
    if (!verses.exists(*book, *chapter, *verse)) return name + " names no verse of the text";
    return {};
}

std::string checkRecord(std::string_view line, const VerseCatalogue& verses) {
    std::size_t pos = 0;
    if (!expect(line, pos, '!')) return "a record begins with '!'";
    if (auto problem = readVerse(line, pos, '"', verses, "key"); !problem.empty()) return problem;
    int references = 0;
    // In !1-1:1"40-19:4;41-10:6;" the key takes the first quote and each reference its own
    // semicolon, so the loop stops at the closing quote with two references.
    while (pos < line.size() && line[pos] != '"') {
        if (auto problem = readVerse(line, pos, ';', verses, "reference"); !problem.empty()) return problem;
        ++references;
    }
    if (references == 0) return "a record needs at least one reference";
    // The second test refuses anything after the closing quote.
    if (!expect(line, pos, '"') || pos != line.size()) return "a record ends with '\"' after its last ';'";
    return {};
}

}  // namespace

bool VerseCatalogue::exists(int book, int chapter, int verse) const {
    if (book < 1 || book > static_cast<int>(verseCounts.size())) return false;
    const auto& chapters = verseCounts[book - 1];
    // The chapter is tested before it indexes the counts; numbers start at 1, the vectors at 0.
    return chapter >= 1 && chapter <= static_cast<int>(chapters.size()) && verse >= 1 && verse <= chapters[chapter - 1];
}

VerseCatalogue VerseCatalogue::bible(const text::ScriptureLayout& bibleLayout) {
    VerseCatalogue catalogue;
    // A title ending in a blank and an asterisk marks a book that no record may name.
    for (const auto& book : text::BookTable::bibleEntries()) catalogue.canonical.push_back(!book.title.ends_with(" *"));
    catalogue.verseCounts = bibleLayout.verseCounts;
    return catalogue;
}

std::vector<text::GrammarError> checkParallelTable(std::string_view table, const VerseCatalogue& verses) {
    std::vector<text::GrammarError> errors;
    auto fail = [&errors](std::string message, int line, std::size_t offset) {
        // Errors past the twentieth are dropped, and the loop below stops at that number too.
        if (errors.size() < kMaxErrors) errors.push_back({std::move(message), line, static_cast<text::Offset>(offset)});
    };
    if (table.empty()) fail("the table is empty", 1, 0);
    std::size_t pos = 0;
    int lineNo = 0;
    while (pos < table.size() && errors.size() < kMaxErrors) {
        ++lineNo;
        const std::size_t lf = table.find('\n', pos);
        // A fault in the line endings stops the whole check, while a bad record is noted and the
        // next line still read.
        if (lf == std::string_view::npos) {
            fail("the last line does not end with CR LF", lineNo, pos);
            break;
        }
        // The first test keeps table[lf - 1] from reaching into the line before, or in front of
        // the table when pos is 0.
        if (lf == pos || table[lf - 1] != '\r') {
            fail("line ends with LF without CR", lineNo, lf);
            break;
        }
        const std::string_view line = table.substr(pos, lf - 1 - pos);
        // The length 2 is given because a plain literal would end at its NUL.
        if (const auto bad = line.find_first_of(std::string_view("\r\0", 2)); bad != std::string_view::npos) {
            fail(line[bad] == '\r' ? "CR without LF inside a line" : "NUL byte in the table", lineNo, pos + bad);
            break;
        }
        if (lineNo == 1) {
            if (line != kTitle.view()) fail("line 1 is not the table's title", lineNo, pos);
        } else if (auto problem = checkRecord(line, verses); !problem.empty()) {
            fail(problem, lineNo, pos);
        }
        pos = lf + 1;
    }
    if (errors.empty() && lineNo < 2) fail("the table has no records", lineNo + 1, table.size());
    return errors;
}

}  // namespace lexaro::parallel

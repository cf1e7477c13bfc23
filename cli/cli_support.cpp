/*
 * Turns command-line words into checked values and stored text into output fit for a terminal.
 * Each parser writes one message to err and returns an empty optional when it refuses a word, so a
 * caller only has to pick the exit code. Words arrive in UTF-8 while the book table and the panels
 * hold cp1251, and the conversion happens here. A refused word is echoed through shownArgument,
 * except in parseDate once its shape is proven to be digits and hyphens.
 */
#include "cli/cli_support.h"

#include <charconv>
#include <cstdio>
#include <ostream>

#include "lectionary/church_calendar.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace lexaro::cli {
namespace {

// Tests bytes, so a sign, a space or a non-ASCII digit fails, and so does an empty word.
bool allDigits(const std::string& word) {
    return !word.empty() && word.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::optional<text::Offset> parseOffset(const std::string& word, text::Offset size, std::ostream& err) {
    const std::string range = "смещения идут от 0 до " + std::to_string(size - 1);
    // Tested first so that "-5" gets its own message; a lone "-" falls through to the next check.
    if (word.size() > 1 && word[0] == '-' && allDigits(word.substr(1))) {
        err << "lexaro-cli: смещение " << shownArgument(word) << " отрицательно; " << range << "\n";
        return std::nullopt;
    }
    if (!allDigits(word)) {
        err << "lexaro-cli: «" << shownArgument(word) << "» — не смещение; " << range << "\n";
        return std::nullopt;
    }
    long long value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // A digit string too long for long long sets error, and so shares the message for an offset
    // past the end. With size 100, 99 passes and 100 is refused.
    if (error != std::errc() || value >= size) {
        err << "lexaro-cli: смещение " << shownArgument(word) << " за концом текста; " << range << "\n";
        return std::nullopt;
    }
    return static_cast<text::Offset>(value);
}

std::optional<int> parseNumber(const std::string& word, int low, int high, const char* what, std::ostream& err) {
    int value = 0;
    // from_chars alone would read "12abc" as 12 and accept "-5", because it stops at the first
    // unusable character and allows a minus; this check rules out both.
    const bool digits = allDigits(word);
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (!digits || error != std::errc() || value < low || value > high) {
        err << "lexaro-cli: " << what << " «" << shownArgument(word) << "» — не число от " << low << " до " << high
            << "\n";
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseBook(const std::string& word, const text::BookTable& books, std::ostream& err) {
    // A word of digits alone is a book number and is never tried as an abbreviation; "1 Цар." has
    // other characters and goes to the table, where 0 means no such book.
    if (allDigits(word)) return parseNumber(word, 1, books.count(), "номер книги", err);
    if (int book = books.bookOfAbbreviation(cp1251::fromUtf8(word))) return book;
    err << "lexaro-cli: нет книги с номером или сокращением «" << shownArgument(word) << "»\n";
    return std::nullopt;
}

text::ReferenceState showFresh(const text::Scripture& scripture, text::Offset offset) {
    text::ReferenceState state;
    state.show(text::referenceAt(scripture, offset), scripture.books());
    return state;
}

std::string placePanels(const text::ReferenceState& state) {
    using Panel = text::ReferenceState::Panel;
    return cp1251::toUtf8(state.panel(Panel::BookPanel)) + '\t' + cp1251::toUtf8(state.panel(Panel::ChapterPanel)) +
           '\t' + cp1251::toUtf8(state.panel(Panel::VersePanel));
}

std::optional<std::chrono::year_month_day> parseDate(const std::string& word, std::ostream& err) {
    bool shaped = word.size() == 10;
    // Positions 4 and 7 must be hyphens and the other eight digits, which is what keeps the
    // std::stoi calls below from throwing.
    for (std::size_t at = 0; shaped && at < word.size(); ++at)
        shaped = at == 4 || at == 7 ? word[at] == '-' : word[at] >= '0' && word[at] <= '9';
    if (!shaped) {
        err << "lexaro-cli: «" << shownArgument(word) << "» — не дата вида 2026-04-12 (ГГГГ-ММ-ДД)\n";
        return std::nullopt;
    }
    const std::chrono::year_month_day date(std::chrono::year(std::stoi(word.substr(0, 4))),
                                           std::chrono::month(static_cast<unsigned>(std::stoi(word.substr(5, 2)))),
                                           std::chrono::day(static_cast<unsigned>(std::stoi(word.substr(8, 2)))));
    // The shape alone lets 2026-02-30 through; ok() refuses it before the range of years is asked
    // about.
    if (!date.ok()) {
        err << "lexaro-cli: дня " << word << " нет в календаре\n";
        return std::nullopt;
    }
    if (!lectionary::withinReach(date)) {
        err << "lexaro-cli: чтения даются на годы с " << lectionary::kFirstYear << " по " << lectionary::kLastYear
            << ", а не на " << word << "\n";
        return std::nullopt;
    }
    return date;
}

std::string shownArgument(std::string_view word) {
    std::string shown;
    for (std::size_t at = 0; at < word.size();) {
        const utf8::Sequence sequence = utf8::decode(word, at);
        const char32_t c = sequence.codePoint;
        if (sequence.valid && c == '\\') {
            shown += "\\\\";
        } else if (sequence.valid && c >= 0x20 && c != 0x7F && (c < 0x80 || c > 0x9F)) {
            shown += word.substr(at, sequence.length);
        } else {  // a control character, or bytes that spell none: each byte as \xHH
            // A C1 control such as U+0085 is two bytes in UTF-8 and comes out as \xC2\x85.
            for (std::size_t k = 0; k < sequence.length; ++k) {
                char escape[5];
                // Without the cast a signed char above 0x7F would widen to a negative int and
                // print as FFFFFF...
                std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(word[at + k]));
                shown += escape;
            }
        }
        at += sequence.length;
    }
    return shown;
}

std::string visibleText(std::string_view cp1251Text) {
    std::string shown;
    for (const char c : cp1251Text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\\') {
            shown += "\\\\";
        } else if (c == '\t') {
            shown += "\\t";
        } else if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (byte < 0x20 || byte == 0x7F || byte == 0x98) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            shown += escape;
        } else {
            // One byte is one character in cp1251, so converting byte by byte cannot split a
            // character.
            shown += cp1251::toUtf8(std::string_view(&c, 1));
        }
    }
    return shown;
}

}  // namespace lexaro::cli

#pragma once
// What the commands of lexaro-cli share: reading arguments and printing the reader's place.

#include <chrono>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "text/reference.h"
#include "text/scripture.h"

namespace lexaro::cli {

// Exit codes: 0 the answer was printed (it may be empty, as for a step that does nothing).
inline constexpr int kNotFound = 1;     // what the arguments name is not there: a verse, a file, a module, a text
inline constexpr int kBadArgument = 2;  // the arguments are malformed or out of range
inline constexpr int kUsage = 2;        // the wrong number of arguments

// A text offset: decimal digits only, inside the text; complains to err otherwise.
std::optional<text::Offset> parseOffset(const std::string& word, text::Offset size, std::ostream& err);

// A whole number from low to high; complains to err, naming what (in Russian: "номер главы"), otherwise.
std::optional<int> parseNumber(const std::string& word, int low, int high, const char* what, std::ostream& err);

// A book by its number or its abbreviation ("Быт.", "1 Цар.").
std::optional<int> parseBook(const std::string& word, const text::BookTable& books, std::ostream& err);

// The reader's state after a fresh program shows a caret at offset.
text::ReferenceState showFresh(const text::Scripture& scripture, text::Offset offset);

// Panels 1 to 3, tab-separated, in UTF-8.
std::string placePanels(const text::ReferenceState& state);

// A cp1251 text from a file, in UTF-8 with its control characters made visible, so that none
// reaches the terminal: \t, \n and \r, \xHH for the others (the C0 ones, DEL and 0x98, the C1
// control of cp1251), and a backslash doubled so that the escapes read back unambiguously.
std::string visibleText(std::string_view cp1251Text);

// A word of the command line as a message shows it back: well-formed UTF-8 as it is, but each
// control character and each byte that spells no character as \xHH and a backslash doubled, so
// that no raw byte reaches the terminal.
std::string shownArgument(std::string_view word);

// "YYYY-MM-DD", a day of the calendar within the years the readings cover; complains to err otherwise.
std::optional<std::chrono::year_month_day> parseDate(const std::string& word, std::ostream& err);

}  // namespace lexaro::cli

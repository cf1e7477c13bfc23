/*
 * Reads the word forms table line by line, splitting at tabs and then at "|", and converts the
 * fields to cp1251 while checking them. A faulty line is reported and reading goes on with the
 * next, so one pass can show several faults. Entries may be present beside errors, so a caller has
 * to look at ok() before relying on them.
 */
#include "search/word_forms_table.h"

#include <algorithm>
#include <set>

#include "search/word_text.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace lexaro::search {
namespace {

// Faults past this number are dropped, though the rest of the table is still read.
constexpr std::size_t kMaxErrors = 20;

std::vector<std::string_view> split(std::string_view text, char separator) {
    // There is at least one part, and empty parts are kept: "a||b" gives "a", "" and "b", and an
    // empty text gives one empty part. The parts view the text and must not outlive it.
    std::vector<std::string_view> parts;
    for (std::size_t from = 0;;) {
        const auto at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

// One whole word of lower-case letters, hyphens only between letters.
bool isLowerCaseWord(std::string_view word) {
    if (word.empty() || !isWordLetter(word[0]) || wordEnd(word, 0) != word.size()) return false;
    // Folding changes ё (0xB8) to "е", so it would fail the comparison with its folded self and is
    // let through by name.
    return std::all_of(word.begin(), word.end(),
                       [](char c) { return c == '-' || foldedLetter(c) == c || c == '\xB8'; });
}

// A list of lemmas: empty, or lower-case words with "е" for "ё", each once.
bool readLemmas(std::string_view field, std::vector<std::string>& lemmas) {
    // Without this an empty list would split into one empty part and be refused as a lemma.
    if (field.empty()) return true;
    for (auto part : split(field, '|')) {
        std::string lemma = cp1251::fromUtf8(part);
        if (!isLowerCaseWord(lemma) || lemma != foldedWord(lemma)) return false;
        if (std::find(lemmas.begin(), lemmas.end(), lemma) != lemmas.end()) return false;
        lemmas.push_back(std::move(lemma));
    }
    return true;
}

}  // namespace

WordFormsReading readWordForms(std::string_view table) {
    WordFormsReading reading;
    std::set<std::string> seen;
    auto fault = [&](int line, std::size_t offset, std::string message) {
        if (reading.errors.size() < kMaxErrors)
            reading.errors.push_back({std::move(message), line, static_cast<text::Offset>(offset)});
    };
    if (table.empty()) fault(1, 0, "the table is empty");
    int lineNumber = 0;
    for (std::size_t start = 0; start < table.size();) {
        ++lineNumber;
        const auto newline = table.find('\n', start);
        if (newline == std::string_view::npos) {
            fault(lineNumber, start, "the last line has no line break");
            break;
        }
        const std::string_view line = table.substr(start, newline - start);
        const std::size_t lineStart = start;
        // Moved on before the checks, so that each "continue" below goes to the next line.
        start = newline + 1;
        // Checked before any field is converted from UTF-8.
        if (!utf8::isValid(line)) {
            fault(lineNumber, lineStart, "the line is not UTF-8");
            continue;
        }
        const auto fields = split(line, '\t');
        // A form that stands alone still needs both its tabs: "form\t\t" splits into three fields,
        // the last two empty.
        if (fields.size() != 3) {
            fault(lineNumber, lineStart, "a line holds three fields: form, lemmas, likely lemmas");
            continue;
        }
        WordFormEntry entry{cp1251::fromUtf8(fields[0]), {}, {}};
        if (!isLowerCaseWord(entry.form)) {
            fault(lineNumber, lineStart, "the form is not one lower-case word");
            continue;
        }
        if (!readLemmas(fields[1], entry.lemmas) || !readLemmas(fields[2], entry.likelyLemmas)) {
            fault(lineNumber, lineStart, "a lemma is not one lower-case word with \"е\" for \"ё\", or is repeated");
            continue;
        }
        if (entry.lemmas.empty() != entry.likelyLemmas.empty()) {
            fault(lineNumber, lineStart, "the lemmas and the likely lemmas are both given or both empty");
            continue;
        }
        const auto amongLemmas = [&](const std::string& likely) {
            return std::find(entry.lemmas.begin(), entry.lemmas.end(), likely) != entry.lemmas.end();
        };
        if (!std::all_of(entry.likelyLemmas.begin(), entry.likelyLemmas.end(), amongLemmas)) {
            fault(lineNumber, lineStart, "a likely lemma is not among the form's lemmas");
            continue;
        }
        // Spellings are compared unfolded, so forms that differ only in "ё" are not duplicates
        // here; the index builder joins them. A repeated form is reported but still added to the
        // entries.
        if (!seen.insert(entry.form).second) fault(lineNumber, lineStart, "the form is listed twice");
        reading.entries.push_back(std::move(entry));
    }
    return reading;
}

}  // namespace lexaro::search

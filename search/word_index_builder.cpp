/*
 * Builds the tables of the word index from the text, its line layout and the word forms table.
 * Forms, lemmas and stems are sorted first, and a string's position becomes its id; the verses are
 * then walked in text order to link words and forms both ways. Limits are checked before the lists
 * are flattened into arrays of runs. Words missing from the forms table and counts too large for
 * 16-bit ids become errors, and the result is usable only when ok() holds.
 */
#include "search/word_index_builder.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>

#include "search/russian_stemmer.h"
#include "search/word_text.h"
#include "text/cp1251.h"

namespace lexaro::search {
namespace {

constexpr std::size_t kMaxErrors = 20;
// This is 65536, and a count that reaches it is refused. A count of 65535 still fits in 16 bits
// itself, as it must where it serves as an end value, such as the last entry of bookFirstVerses.
constexpr std::size_t kMaxIds = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};

// Sets, so that readings joined from several entries stay sorted and without repeats.
struct Readings {
    std::set<std::string> lemmas;
    std::set<std::string> likelyLemmas;
};

// Appends a list of strings back to back, with their starts and the end.
void appendStrings(const std::vector<std::string>& strings, std::vector<char>& chars,
                   std::vector<std::uint32_t>& starts) {
    // "ab" and "c" give the chars "abc" and the starts 0, 2, 3, so string i runs from starts[i] to
    // starts[i + 1].
    for (const auto& string : strings) {
        starts.push_back(static_cast<std::uint32_t>(chars.size()));
        chars.insert(chars.end(), string.begin(), string.end());
    }
    starts.push_back(static_cast<std::uint32_t>(chars.size()));
}

// Appends lists of ids as runs, with their starts and the end.
template <typename Lists>
void appendRuns(const Lists& lists, std::vector<std::uint32_t>& starts, std::vector<std::uint16_t>& ids) {
    // An empty list still gets a start, which keeps the runs in step with the ids: {5}, {}, {7, 9}
    // give the starts 0, 1, 1, 3.
    for (const auto& list : lists) {
        starts.push_back(static_cast<std::uint32_t>(ids.size()));
        for (auto id : list) ids.push_back(static_cast<std::uint16_t>(id));
    }
    starts.push_back(static_cast<std::uint32_t>(ids.size()));
}

// For a value that isn't in the list this gives the place where it would go, possibly the size, so
// a caller unsure of the value must compare the string found there.
std::size_t idOf(const std::vector<std::string>& sorted, const std::string& value) {
    return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), value) - sorted.begin());
}

}  // namespace

std::string_view verseTextOfLine(std::string_view text, const text::ScriptureLayout& layout, int line) {
    const auto start = static_cast<std::size_t>(layout.lines[line].start);
    const std::size_t next = line + 1 < static_cast<int>(layout.lines.size())
                                 ? static_cast<std::size_t>(layout.lines[line + 1].start)
                                 : static_cast<std::size_t>(layout.textSize);
    // The last two bytes before the next line's start, the line break, are left out, on the last
    // line too.
    const std::string_view lineText = text.substr(start, next - 2 - start);
    // The search starts at 1 to pass over a tab that opens the line: in "\t1\tabc" it finds the
    // tab at 2, and the verse text is "abc".
    const auto numberTab = lineText.find('\t', 1);
    return numberTab == std::string_view::npos ? std::string_view() : lineText.substr(numberTab + 1);
}

WordIndexBuild buildWordIndex(std::string_view text, const text::ScriptureLayout& layout,
                              const std::vector<WordFormEntry>& entries) {
    WordIndexBuild build;
    auto fault = [&build](int line, text::Offset offset, std::string message) {
        if (build.errors.size() < kMaxErrors) build.errors.push_back({std::move(message), line, offset});
    };

    // Forms that differ only in "ё" are one form with the readings of both.
    std::map<std::string, Readings> readings;
    std::set<std::string> lemmaSet;
    for (const auto& entry : entries) {
        auto& reading = readings[foldedWord(entry.form)];
        reading.lemmas.insert(entry.lemmas.begin(), entry.lemmas.end());
        reading.likelyLemmas.insert(entry.likelyLemmas.begin(), entry.likelyLemmas.end());
        // Likely lemmas aren't added, so they must be among the lemmas, as readWordForms requires;
        // otherwise idOf would give them a wrong id below.
        lemmaSet.insert(entry.lemmas.begin(), entry.lemmas.end());
    }
    std::vector<std::string> forms;
    // The map runs in ascending order, so the list is sorted as the binary searches in idOf and
    // WordIndex need.
    for (const auto& [form, reading] : readings) forms.push_back(form);
    const std::vector<std::string> lemmas(lemmaSet.begin(), lemmaSet.end());
    std::map<std::string, std::vector<std::size_t>> stemForms;
    for (std::size_t form = 0; form < forms.size(); ++form) stemForms[russianStem(forms[form])].push_back(form);

    // Verses in text order, each with its words; each form with its verses.
    std::vector<std::vector<std::size_t>> verseWords;
    std::vector<std::vector<std::size_t>> formVerses(forms.size());
    auto& tables = build.tables;
    std::size_t book = 0;
    for (int line = 0; line < static_cast<int>(layout.lines.size()); ++line) {
        const auto lineStart = layout.lines[line].start;
        // Done before the line's own verse is counted, so a book's entry is the number of its
        // first verse, even when headings come before it. A book without verses gets the same
        // number as the next one.
        while (book < layout.bookStarts.size() && layout.bookStarts[book] <= lineStart) {
            tables.bookFirstVerses.push_back(static_cast<std::uint16_t>(verseWords.size()));
            ++book;
        }
        if (!text::isVerse(layout.lines[line].kind)) continue;
        const std::size_t verse = verseWords.size();
        // The number may not fit in 16 bits yet; the count check after the loop then refuses the
        // whole build.
        tables.verseLines.push_back(static_cast<std::uint16_t>(line));
        auto& words = verseWords.emplace_back();
        const std::string_view verseText = verseTextOfLine(text, layout, line);
        forEachWord(verseText, [&](std::size_t offset, std::size_t length) {
            const std::string word = foldedWord(verseText.substr(offset, length));
            const std::size_t form = idOf(forms, word);
            if (form == forms.size() || forms[form] != word) {
                // verseText is a view into text, so the pointer difference gives the word's offset
                // in the whole text.
                fault(line + 1, static_cast<text::Offset>(verseText.data() - text.data() + offset),
                      "the word \"" + cp1251::toUtf8(word) + "\" is not in the word forms table");
                return;
            }
            words.push_back(form);
            // Verses come in ascending order, so looking at the last one is enough to list a verse
            // once. A word standing twice in a verse is in its words twice, but the verse is in
            // the form's list once.
            if (formVerses[form].empty() || formVerses[form].back() != verse) formVerses[form].push_back(verse);
        });
    }
    while (book < layout.bookStarts.size()) {  // the end entry, and books without verses
        tables.bookFirstVerses.push_back(static_cast<std::uint16_t>(verseWords.size()));
        ++book;
    }

    for (auto [what, count] : {std::pair{"forms", forms.size()},
                               {"lemmas", lemmas.size()},
                               {"stems", stemForms.size()},
                               {"verses", verseWords.size()},
                               {"lines", layout.lines.size()}}) {
        if (count >= kMaxIds)
            fault(0, 0,
                  std::string("the word index numbers its ") + what + " in 16 bits, and there are " +
                      std::to_string(count));
    }
    // The tables are only partly filled at this point, with the verse lines and the books' first
    // verses.
    if (!build.ok()) return build;

    appendStrings(forms, tables.formChars, tables.formStarts);
    std::vector<std::vector<std::size_t>> formLemmas, formLikely, lemmaForms(lemmas.size());
    for (std::size_t form = 0; form < forms.size(); ++form) {
        const auto& reading = readings[forms[form]];
        auto& lemmaIds = formLemmas.emplace_back();
        for (const auto& lemma : reading.lemmas) {
            lemmaIds.push_back(idOf(lemmas, lemma));
            // The reverse list is filled in the same pass; forms are visited by ascending id, so
            // each lemma's forms are ascending too.
            lemmaForms[lemmaIds.back()].push_back(form);
        }
        auto& likelyIds = formLikely.emplace_back();
        for (const auto& lemma : reading.likelyLemmas) likelyIds.push_back(idOf(lemmas, lemma));
    }
    appendRuns(formLemmas, tables.formLemmaStarts, tables.formLemmas);
    appendRuns(formLikely, tables.formLikelyStarts, tables.formLikelyLemmas);
    appendStrings(lemmas, tables.lemmaChars, tables.lemmaStarts);
    appendRuns(lemmaForms, tables.lemmaFormStarts, tables.lemmaForms);
    std::vector<std::string> stems;
    std::vector<std::vector<std::size_t>> stemFormLists;
    // Stems and their form lists are taken in the same order, so a stem's position also finds its
    // run. The lists are moved out, and stemForms must not be read after this.
    for (auto& [stem, formIds] : stemForms) {
        stems.push_back(stem);
        stemFormLists.push_back(std::move(formIds));
    }
    appendStrings(stems, tables.stemChars, tables.stemStarts);
    appendRuns(stemFormLists, tables.stemFormStarts, tables.stemForms);
    // A form of the table that no verse uses has an empty run here.
    appendRuns(formVerses, tables.formVerseStarts, tables.formVerses);
    appendRuns(verseWords, tables.verseWordStarts, tables.verseWords);
    return build;
}

}  // namespace lexaro::search

/*
 * Answers a word query by brute force over text in cp1251. scanWordSearch turns the query's words
 * into ScanWordTest objects, cuts verses into words with scanWords, folds them with scanFolded and
 * tries the alternatives at successive positions. The tests look words up in a ScanWordForms
 * table, which they hold by reference, so the table must outlive them. Query words are compared as
 * they come and must therefore arrive folded the same way as the text.
 */
#pragma once
// The word search done the straightforward way: the word forms table read into a map from each
// form to its lemmas, then every verse of the scope read word by word, each word of the query
// tested against each word of the verse. The engine must find the same verses (the tests'
// oracle); the benchmarks measure the engine against it.

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "search/russian_stemmer.h"
#include "search/search_scope.h"
#include "search/word_query.h"
#include "search/word_search.h"
#include "text/cp1251.h"
#include "text/scripture.h"

namespace lexaro::testing {

// Lower case, "е" for "ё", byte by byte in cp1251.
inline std::string scanFolded(std::string_view word) {
    std::string folded(word);
    for (char& c : folded) {
        // Where char is signed, the byte 0xC0 reads as -64 and would fail the comparisons below,
        // hence the cast.
        const auto byte = static_cast<unsigned char>(c);
        // 'Е' (0xC5) becomes 0xE5, the byte that 'Ё' and 'ё' are given next, so the three meet in
        // one letter.
        if (byte >= 0xC0 && byte <= 0xDF) c = static_cast<char>(byte + 32);
        if (byte == 0xA8 || byte == 0xB8) c = '\xE5';
    }
    return folded;
}

// Latin letters, digits and punctuation are not letters here, so they end a word.
inline bool scanLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0xC0 || byte == 0xA8 || byte == 0xB8;
}

// The words of a verse as written: letters, with a hyphen kept when letters stand on both sides.
inline std::vector<std::string> scanWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    // Runs one step past the end: the blank supplied there pushes out a word that closes the text.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        // "из-за" stays one word. In "а--б" the first hyphen is followed by no letter and ends the
        // word, and the second finds no word begun, so two words come out.
        const bool innerHyphen = c == '-' && !word.empty() && i + 1 < text.size() && scanLetter(text[i + 1]);
        if (scanLetter(c) || innerHyphen) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// The table's forms folded, each with the lemmas of all its spellings.
class ScanWordForms {
public:
    // A word of the text is judged by its lemmas, a word of the query by its likely ones only.
    struct Readings {
        std::vector<std::string> lemmas;
        std::vector<std::string> likely;
    };

    static const ScanWordForms& fromDataFolder() {
        // Read on the first call and kept for the life of the process. A file that cannot be
        // opened leaves the table empty, and query words are then treated as unknown forms.
        static const ScanWordForms forms = [] {
            std::ifstream file(LEXARO_DATA_DIR "/wordforms.tsv", std::ios::binary);
            std::ostringstream content;
            content << file.rdbuf();
            return ScanWordForms(content.str());
        }();
        return forms;
    }

    explicit ScanWordForms(const std::string& utf8Table) {
        std::istringstream lines(utf8Table);
        std::string line;
        while (std::getline(lines, line)) {
            std::vector<std::string> fields(1);
            for (char c : line) {
                if (c == '\t')
                    fields.emplace_back();
                else
                    fields.back().push_back(c);
            }
            // Short lines get empty columns, so fields[1] and fields[2] exist below.
            fields.resize(3);
            // Spellings that fold to the same form share one entry and add to it; a lemma may
            // repeat, which does no harm, as only membership is asked.
            auto& readings = forms_[scanFolded(cp1251::fromUtf8(fields[0]))];
            addAll(readings.lemmas, fields[1]);
            addAll(readings.likely, fields[2]);
        }
    }

    const Readings* find(const std::string& folded) const {
        const auto found = forms_.find(folded);
        return found == forms_.end() ? nullptr : &found->second;
    }

private:
    // Splits at '|' and drops empty pieces: "a|b" adds two lemmas, an empty field none.
    static void addAll(std::vector<std::string>& lemmas, const std::string& field) {
        std::string lemma;
        for (std::size_t i = 0; i <= field.size(); ++i) {
            if (i < field.size() && field[i] != '|') {
                lemma += field[i];
            } else if (!lemma.empty()) {
                lemmas.push_back(cp1251::fromUtf8(lemma));
                lemma.clear();
            }
        }
    }

    std::unordered_map<std::string, Readings> forms_;
};

// One query word: which words of the text it stands for.
class ScanWordTest {
public:
    ScanWordTest(const search::QueryWord& word, search::FormMatching matching, const ScanWordForms& forms)
        : word_(word), matching_(matching), forms_(forms) {
        const auto* readings = forms.find(word.text);
        // Kept apart from likely_: a form listed without likely lemmas is still known, and so is
        // not compared by stem.
        known_ = readings != nullptr;
        if (readings) likely_ = readings->likely;
        if (!known_ && !word.prefix && matching == search::FormMatching::AllForms)
            stem_ = search::russianStem(word.text);
    }

    // The order matters: a prefix word is settled first, so it works as a prefix even under
    // ExactForm.
    bool matches(const std::string& textWord) const {
        if (word_.prefix) return textWord.compare(0, word_.text.size(), word_.text) == 0;
        if (textWord == word_.text) return true;
        if (matching_ == search::FormMatching::ExactForm) return false;
        // A word the table lacks is compared by stem, even with text words that the table has.
        if (!known_) return stemOf(textWord) == stem_;
        const auto* readings = forms_.find(textWord);
        if (!readings) return false;
        for (const auto& lemma : readings->lemmas)
            if (std::find(likely_.begin(), likely_.end(), lemma) != likely_.end()) return true;
        return false;
    }

private:
    // Fills a cache inside a const method, so one object must not serve two threads at once.
    // References into the map survive its growth.
    const std::string& stemOf(const std::string& textWord) const {
        auto found = stems_.find(textWord);
        if (found == stems_.end()) found = stems_.emplace(textWord, search::russianStem(textWord)).first;
        return found->second;
    }

    search::QueryWord word_;
    search::FormMatching matching_;
    const ScanWordForms& forms_;
    bool known_ = false;
    std::vector<std::string> likely_;
    std::string stem_;
    mutable std::unordered_map<std::string, std::string> stems_;
};

// The lines of the verses that hold what the query asks for, in text order.
inline std::vector<int> scanWordSearch(const text::Scripture& scripture, const ScanWordForms& forms,
                                       const search::WordQuery& query, search::FormMatching matching,
                                       const search::SearchScope& scope) {
    std::vector<int> lines;
    if (query.findsNothing()) return lines;
    std::vector<std::vector<std::vector<ScanWordTest>>> tests;  // [group][alternative][word]
    for (const auto& group : query.groups) {
        auto& alternatives = tests.emplace_back();
        for (const auto& term : group.alternatives) {
            // A quoted term is matched by exact form, whatever the caller asked for.
            auto& words = alternatives.emplace_back();
            for (const auto& word : term.words)
                words.emplace_back(word, term.quoted ? search::FormMatching::ExactForm : matching, forms);
        }
    }
    for (int line = 0; line < scripture.lineCount(); ++line) {
        if (!text::isVerse(scripture.line(line).kind)) continue;
        if (!scope.contains(scripture.books().bookOfOffset(scripture.line(line).start))) continue;
        const std::string_view lineText = scripture.lineText(line);
        // The search for the tab starts at position 1, so a leading tab is passed over. Without a
        // tab, npos + 1 wraps to 0 and the whole line is read.
        std::vector<std::string> words = scanWords(lineText.substr(lineText.find('\t', 1) + 1));
        for (auto& word : words) word = scanFolded(word);
        auto holds = [&](const std::vector<ScanWordTest>& term) {
            // Adding on the left avoids an unsigned subtraction below zero when the verse is
            // shorter than the term. A term of 2 words in a verse of 5 is tried at positions 0 to
            // 3.
            for (std::size_t at = 0; at + term.size() <= words.size(); ++at) {
                std::size_t k = 0;
                while (k < term.size() && term[k].matches(words[at + k])) ++k;
                if (k == term.size()) return true;
            }
            return false;
        };
        // Groups are joined by "and", and the first that fails ends the loop. A plain group needs
        // one alternative to hold, an excluded one needs none to. With no groups found would stay
        // true.
        bool found = true;
        for (std::size_t g = 0; g < tests.size() && found; ++g)
            found = std::any_of(tests[g].begin(), tests[g].end(), holds) != query.groups[g].excluded;
        if (found) lines.push_back(line);
    }
    return lines;
}

}  // namespace lexaro::testing

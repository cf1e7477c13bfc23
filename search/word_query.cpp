#include "search/word_query.h"

#include <algorithm>

#include "search/word_text.h"

namespace lexaro::search {
namespace {

// The words of a quoted phrase, or of one bare word; a "*" right after a word makes it a prefix.
std::vector<QueryWord> wordsOf(std::string_view text) {
    std::vector<QueryWord> words;
    forEachWord(text, [&](std::size_t offset, std::size_t length) {
        const bool prefix = offset + length < text.size() && text[offset + length] == '*';
        words.push_back({foldedWord(text.substr(offset, length)), prefix});
    });
    return words;
}

class QueryReader {
public:
    explicit QueryReader(std::string_view text) : text_(text) {}

    WordQuery read() {
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '|') {
                joinNext_ = !query_.groups.empty();
                ++at_;
            } else if (c == '"') {
                const auto close = text_.find('"', at_ + 1);
                const auto end = close == std::string_view::npos ? text_.size() : close;
                add(wordsOf(text_.substr(at_ + 1, end - at_ - 1)), true);
                at_ = close == std::string_view::npos ? end : end + 1;
            } else if (c == '-' && at_ + 1 < text_.size() && (isWordLetter(text_[at_ + 1]) || text_[at_ + 1] == '"')) {
                // A hyphen inside a word is read with the word, so this one stands in front of it.
                minus_ = true;
                ++at_;
                continue;  // the minus belongs to what follows
            } else if (isWordLetter(c)) {
                const std::size_t end = wordEnd(text_, at_);
                const bool star = end < text_.size() && text_[end] == '*';
                add({{foldedWord(text_.substr(at_, end - at_)), star}}, false);
                at_ = star ? end + 1 : end;
            } else {
                ++at_;  // a blank, punctuation, a stray sign: only separates
            }
            minus_ = false;
        }
        return std::move(query_);
    }

private:
    void add(std::vector<QueryWord> words, bool quoted) {
        if (words.empty()) return;  // "" or a quote with no word: nothing, and "|" still waits for a term
        QueryTerm term{std::move(words), quoted};
        if (joinNext_) {
            query_.groups.back().alternatives.push_back(std::move(term));
        } else {
            query_.groups.push_back({{std::move(term)}, minus_});
        }
        joinNext_ = false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    WordQuery query_;
    bool joinNext_ = false;  // a "|" came after the last group's term
    bool minus_ = false;     // a "-" stands right before this
};

std::string termText(const QueryTerm& term) {
    std::string text;
    for (const auto& word : term.words) text += (text.empty() ? "" : " ") + word.text + (word.prefix ? "*" : "");
    return term.quoted ? '"' + text + '"' : text;
}

}  // namespace

bool WordQuery::findsNothing() const {
    return std::all_of(groups.begin(), groups.end(), [](const QueryGroup& group) { return group.excluded; });
}

WordQuery parseWordQuery(std::string_view text) { return QueryReader(text).read(); }

std::string queryText(const WordQuery& query) {
    std::string text;
    for (const auto& group : query.groups) {
        if (!text.empty()) text += ' ';
        if (group.excluded) text += '-';
        for (std::size_t i = 0; i < group.alternatives.size(); ++i)
            text += (i > 0 ? " | " : "") + termText(group.alternatives[i]);
    }
    return text;
}

}  // namespace lexaro::search

/*
 * Turns a parsed query into sets of form ids, then answers it with bit sets of verses. Preparing
 * resolves each query word to the forms it matches; finding starts from the verses of the scope,
 * intersects them with each wanted group and takes away the excluded ones; marking reads one verse
 * again to locate the matched words. Finding and marking both rely on the prepared terms standing
 * in the same group order as the query, and on form ids from the same index that prepared them.
 */
#include "search/word_search.h"

#include <algorithm>
#include <bit>

#include "search/russian_stemmer.h"
#include "search/word_text.h"

namespace lexaro::search {
namespace {

// A set of verses, a bit each.
class VerseSet {
public:
    // Rounded up to whole 64-bit words: 64 verses take one, 65 take two. The bits past the last
    // verse stay 0, since only real verses are added.
    explicit VerseSet(int verseCount) : bits_((static_cast<std::size_t>(verseCount) + 63) / 64, 0) {}

    void add(VerseId verse) { bits_[verse / 64] |= std::uint64_t{1} << (verse % 64); }
    void addRange(int first, int last) {  // [first, last)
        for (int verse = first; verse < last; ++verse) add(static_cast<VerseId>(verse));
    }
    bool has(VerseId verse) const { return bits_[verse / 64] >> (verse % 64) & 1; }
    // This and the two operations below walk their own words and index the other set alike, so
    // both sets must be made for the same verse count.
    void keepOnly(const VerseSet& other) {
        for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= other.bits_[i];
    }
    void remove(const VerseSet& other) {
        for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] &= ~other.bits_[i];
    }
    void addAll(const VerseSet& other) {
        for (std::size_t i = 0; i < bits_.size(); ++i) bits_[i] |= other.bits_[i];
    }
    template <typename Visit>
    void forEach(Visit&& visit) const {
        // Visits in ascending order, which the book count in find() depends on. Clearing the
        // lowest set bit each time skips the gaps: 0b1010 visits 1, then 3.
        for (std::size_t i = 0; i < bits_.size(); ++i)
            for (std::uint64_t word = bits_[i]; word != 0; word &= word - 1)
                visit(static_cast<VerseId>(i * 64 + static_cast<std::size_t>(std::countr_zero(word))));
    }

private:
    std::vector<std::uint64_t> bits_;
};

// Sized by all forms of the index, not by the largest one given, because Word::has() looks up any
// form a verse may hold without a range check.
std::vector<std::uint64_t> bitsOf(const std::vector<FormId>& forms, int formCount) {
    std::vector<std::uint64_t> bits((static_cast<std::size_t>(formCount) + 63) / 64, 0);
    for (FormId form : forms) bits[form / 64] |= std::uint64_t{1} << (form % 64);
    return bits;
}

}  // namespace

// Runs a prepared query over the index.
struct QueryRun {
    using Word = PreparedQuery::Word;
    using Term = PreparedQuery::Term;

    const WordIndex& index;

    // The verses of any of the word's forms.
    VerseSet versesOfWord(const Word& word) const {
        VerseSet verses(index.verseCount());
        for (FormId form : word.forms)
            for (VerseId verse : index.versesOf(form)) verses.add(verse);
        return verses;
    }

    // Tries every start in the verse. The phrase length is added on the left because subtracting
    // it from an unsigned size would wrap for a verse shorter than the phrase.
    bool holdsPhrase(const Term& phrase, VerseId verse) const {
        const auto words = index.wordsOf(verse);
        for (std::size_t at = 0; at + phrase.size() <= words.size(); ++at) {
            std::size_t k = 0;
            while (k < phrase.size() && phrase[k].has(words[at + k])) ++k;
            if (k == phrase.size()) return true;
        }
        return false;
    }

    // The verses of a term, of those within: a word's, or those holding each word of a phrase
    // that read it in order.
    VerseSet versesOfTerm(const Term& term, const VerseSet& within) const {
        VerseSet verses = versesOfWord(term.front());
        verses.keepOnly(within);
        if (term.size() == 1) return verses;
        // Holding every word is necessary but says nothing of their order, so this cheap
        // intersection leaves fewer verses to be read word by word.
        for (std::size_t k = 1; k < term.size(); ++k) verses.keepOnly(versesOfWord(term[k]));
        VerseSet phrased(index.verseCount());
        verses.forEach([&](VerseId verse) {
            if (holdsPhrase(term, verse)) phrased.add(verse);
        });
        return phrased;
    }

    VerseSet versesOfGroup(const std::vector<Term>& alternatives, const VerseSet& within) const {
        VerseSet verses(index.verseCount());
        for (const auto& term : alternatives) verses.addAll(versesOfTerm(term, within));
        return verses;
    }
};

// Slot 0 is never counted into, so it adds no book.
int WordSearchResult::bookCount() const {
    return static_cast<int>(std::count_if(versesPerBook.begin(), versesPerBook.end(), [](int n) { return n > 0; }));
}

WordSearch::WordSearch(const text::Scripture& scripture, const WordIndex& index)
    : index_(index), verses_(scripture, index) {}

// A prefix is settled first, so it means every form beginning so under either matching, even
// inside quotes.
std::vector<FormId> WordSearch::formsMatching(const QueryWord& word, FormMatching matching) const {
    std::vector<FormId> forms;
    if (word.prefix) {
        const auto [first, last] = index_.formsBeginning(word.text);
        for (int form = first; form < last; ++form) forms.push_back(static_cast<FormId>(form));
        return forms;
    }
    const auto form = index_.formOf(word.text);
    if (matching == FormMatching::ExactForm) {
        if (form) forms.push_back(*form);
        return forms;
    }
    if (!form) {
        // A word the text lacks: the forms sharing its stem.
        const auto stemmed = index_.formsOfStem(russianStem(word.text));
        return {stemmed.begin(), stemmed.end()};
    }
    forms.push_back(*form);  // a form that stands alone has no lemma to lead to it
    for (LemmaId lemma : index_.likelyLemmasOf(*form)) {
        const auto ofLemma = index_.formsOfLemma(lemma);
        forms.insert(forms.end(), ofLemma.begin(), ofLemma.end());
    }
    // Lemmas can share forms, and the form itself may come again through its lemma. Sorting brings
    // the repeats together for unique() and gives the ascending order promised.
    std::sort(forms.begin(), forms.end());
    forms.erase(std::unique(forms.begin(), forms.end()), forms.end());
    return forms;
}

PreparedQuery WordSearch::prepare(WordQuery query, FormMatching matching) const {
    PreparedQuery prepared;
    prepared.matching_ = matching;
    for (const auto& group : query.groups) {
        auto& alternatives = prepared.terms_.emplace_back();
        for (const auto& term : group.alternatives) {
            auto& words = alternatives.emplace_back();
            for (const auto& word : term.words) {
                auto forms = formsMatching(word, term.quoted ? FormMatching::ExactForm : matching);
                auto bits = bitsOf(forms, index_.formCount());
                words.push_back({std::move(forms), std::move(bits)});
            }
        }
    }
    // Moved only now, since the loop above still reads the groups.
    prepared.query_ = std::move(query);
    return prepared;
}

WordSearchResult WordSearch::find(const PreparedQuery& prepared, const SearchScope& scope) const {
    WordSearchResult result;
    const auto& groups = prepared.query().groups;
    // Without this, a query of exclusions alone would return the whole scope less the excluded
    // verses.
    if (prepared.query().findsNothing()) return result;
    const QueryRun run{index_};
    VerseSet found(index_.verseCount());
    for (int book = 1; book <= index_.bookCount(); ++book)
        if (scope.contains(book)) found.addRange(index_.firstVerseOf(book), index_.firstVerseOf(book + 1));
    // Each group narrows what the ones before left, so a phrase reads only verses still in question.
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (!groups[g].excluded) found.keepOnly(run.versesOfGroup(prepared.terms_[g], found));
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (groups[g].excluded) found.remove(run.versesOfGroup(prepared.terms_[g], found));

    // Verses come in ascending order, so the book only moves forward. The loop steps over books
    // without verses: with first verses 0, 5, 5, 12, verse 10 passes book 2 and lands in book 3.
    int book = 1;
    found.forEach([&](VerseId verse) {
        while (verse >= index_.firstVerseOf(book + 1)) ++book;
        result.verses.push_back(verse);
        ++result.versesPerBook[static_cast<std::size_t>(book)];
    });
    return result;
}

std::vector<WordMark> WordSearch::marks(const PreparedQuery& prepared, VerseId verse) const {
    const auto words = index_.wordsOf(verse);
    // Flags by word position let overlapping matches merge, so a word matched by several terms
    // gives one mark.
    std::vector<bool> marked(words.size(), false);
    const auto& groups = prepared.query().groups;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].excluded) continue;
        for (const auto& term : prepared.terms_[g]) {
            for (std::size_t at = 0; at + term.size() <= words.size(); ++at) {
                std::size_t k = 0;
                while (k < term.size() && term[k].has(words[at + k])) ++k;
                if (k == term.size()) std::fill_n(marked.begin() + static_cast<std::ptrdiff_t>(at), k, true);
            }
        }
    }
    std::vector<WordMark> marks;
    std::size_t word = 0;
    forEachWord(verses_.text(verse), [&](std::size_t offset, std::size_t length) {
        // The index holds the same words in the same order, so the n-th word here is its n-th.
        if (word < marked.size() && marked[word]) marks.push_back({static_cast<int>(offset), static_cast<int>(length)});
        ++word;
    });
    return marks;
}

}  // namespace lexaro::search

/*
 * Runs two searches over the Bible text: searchCommand asks the word index with a parsed query,
 * findCommand looks for a piece of text through the search engine. Both read their options, then
 * pass the text through searchTextOf, since the terminal gives UTF-8 and the searches take cp1251.
 * Input is checked before a search starts, so a refused command prints its reason to the error
 * stream and nothing to the output. Found lines are converted back to UTF-8 as they are printed.
 */
#include <algorithm>
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "program/program_data.h"
#include "search/search_engine.h"
#include "search/search_scope.h"
#include "search/word_search.h"
#include "text/cp1251.h"
#include "text/russian_plural.h"
#include "text/utf8.h"

namespace lexaro::cli {
namespace {

constexpr auto kStoreFullMessage = "Невозможно осуществить поиск до конца, вероятно слишком много совпадений";

const char* refusalMessage(search::Refusal refusal) {
    switch (refusal) {
        case search::Refusal::TooShort: return "в тексте для поиска нужно не меньше 2 знаков";
        case search::Refusal::MarkerPrefix: return "одно начало главы или псалма не ищется";
        case search::Refusal::LeadingDigit: return "текст для поиска не может начинаться с цифры";
        case search::Refusal::None: break;
    }
    return "";
}

// The search text in cp1251, or a complaint: a malformed byte or a letter cp1251 lacks would
// become a '?' and be searched for as one.
int tooLongQuery(std::ostream& err) {
    err << "lexaro-cli: запрос длиннее " << search::kLongestWordQuery << " знаков\n";
    return kBadArgument;
}

std::optional<std::string> searchTextOf(const std::string& utf8, std::ostream& err) {
    if (!utf8::isValid(utf8)) {
        err << "lexaro-cli: в тексте для поиска неверная последовательность UTF-8\n";
        return std::nullopt;
    }
    std::string text = cp1251::fromUtf8(utf8);
    // Comparing the counts tells a typed question mark from a substituted one. "где?" has one
    // before and one after conversion and passes; "где☦" has none before and one after, and is
    // refused.
    if (std::count(text.begin(), text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) {
        err << "lexaro-cli: в тексте для поиска есть знаки, которых не может быть в тексте Библии\n";
        return std::nullopt;
    }
    return text;
}

constexpr auto kSearchUsage =
    "Использование: lexaro-cli search [--exact] [--scope ОБЛАСТЬ | --from КНИГА --to КНИГА] ЗАПРОС\n"
    "               (lexaro-cli --help описывает запрос и называет области)\n";

// The scope names as a list for a message: "Библия, ВЗ, ...".
std::string scopeNames() {
    std::string names;
    for (auto scope : search::namedScopes())
        names += (names.empty() ? "" : ", ") + cp1251::toUtf8(search::scopeShortName(scope));
    return names;
}

}  // namespace

int searchCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    const auto& bible = data.scripture();
    auto matching = search::FormMatching::AllForms;
    std::optional<search::NamedScope> named;
    // 0 means not given, which works because book numbers start at 1. A repeated option replaces
    // the earlier value.
    int fromBook = 0, toBook = 0;
    std::size_t i = 0;
    // Options come first; the query is the rest, joined by blanks, and may begin with "-" (an
    // exclusion) but not with "--" unless after "--".
    for (; i < args.size() && args[i].starts_with("--"); ++i) {
        const std::string& option = args[i];
        // The step past "--" makes the word after it the first of the query, even if that word
        // begins with "--" itself.
        if (option == "--") {
            ++i;
            break;
        }
        if (option == "--exact") {
            matching = search::FormMatching::ExactForm;
        } else if (option == "--scope" && i + 1 < args.size()) {
            // ++i takes the option's value, so the loop goes on with the word after it. An option
            // that ends the arguments has no value and falls to the usage branch.
            named = search::scopeOfShortName(cp1251::fromUtf8(args[++i]));
            if (!named) {
                err << "lexaro-cli: нет области «" << shownArgument(args[i]) << "»; области: " << scopeNames() << "\n";
                return kBadArgument;
            }
        } else if ((option == "--from" || option == "--to") && i + 1 < args.size()) {
            const auto book = parseBook(args[++i], bible.books(), err);
            if (!book) return kBadArgument;
            (option == "--from" ? fromBook : toBook) = *book;
        } else {
            err << kSearchUsage;
            return kUsage;
        }
    }
    if (named && (fromBook != 0 || toBook != 0)) {
        err << "lexaro-cli: укажите область или книги с одной по другую, но не то и другое\n" << kSearchUsage;
        return kUsage;
    }
    if (i == args.size()) {
        err << kSearchUsage;
        return kUsage;
    }
    std::string joined;
    // A UTF-8 character takes at most four bytes: past that the query is too long, however long the rest.
    for (; i < args.size() && joined.size() <= 4 * search::kLongestWordQuery; ++i)
        joined += (joined.empty() ? "" : " ") + args[i];
    // This first limit counts bytes and bounds the work before conversion; the exact limit on
    // characters is applied below, once the text is in cp1251.
    if (joined.size() > 4 * search::kLongestWordQuery) return tooLongQuery(err);
    const auto queryText = searchTextOf(joined, err);
    if (!queryText) return kBadArgument;
    if (queryText->size() > search::kLongestWordQuery) return tooLongQuery(err);  // a cp1251 letter is one byte
    search::WordQuery query = search::parseWordQuery(*queryText);
    if (query.empty()) {
        err << "lexaro-cli: в запросе нет слова для поиска\n";
        return kBadArgument;
    }
    // A query such as "-слово" contains a word but names nothing to look for, so it passes the
    // test for emptiness and is stopped here.
    if (query.findsNothing()) {
        err << "lexaro-cli: запрос только исключает; назовите слово для поиска\n";
        return kBadArgument;
    }
    // An end left out falls back to the edge of the Bible: --from 40 alone runs from 40 to the
    // last book, --to 5 alone from 1 to 5.
    const int first = fromBook == 0 ? 1 : fromBook;
    const int last = toBook == 0 ? bible.books().count() : toBook;
    if (first > last) {
        err << "lexaro-cli: книги кончаются раньше, чем начинаются\n";
        return kBadArgument;
    }
    const search::SearchScope scope = named ? search::SearchScope(*named) : search::SearchScope::books(first, last);

    if (!data.wordSearch()) {
        err << "lexaro-cli: у этого текста нет указателя слов\n";
        return kBadArgument;
    }
    const search::WordSearch& engine = *data.wordSearch();
    // query is moved from here and must not be read after this line.
    const auto found = engine.find(engine.prepare(std::move(query), matching), scope);
    const auto& verses = engine.verses();
    for (const search::VerseId verse : found.verses)
        out << cp1251::toUtf8(verses.reference(verse)) << '\t' << cp1251::toUtf8(verses.text(verse)) << '\n';
    out << text::countedNoun(static_cast<long long>(found.verses.size()), "стих", "стиха", "стихов") << '\n';
    return 0;
}

int findCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    const auto& bible = data.scripture();
    search::SearchRequest request;
    std::optional<std::string> searchText;
    // Options may stand before or after the text here, unlike in searchCommand. The text is a
    // single argument, so a phrase has to arrive quoted, and a second text leads to the usage
    // message. A lone "-" counts as text, "-x" does not.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--case") {
            request.matchCase = true;
        } else if ((word == "--from" || word == "--to") && i + 1 < args.size()) {
            const auto book = parseBook(args[++i], bible.books(), err);
            if (!book) return kBadArgument;
            (word == "--from" ? request.fromBook : request.toBook) = *book;
        } else if (!searchText && (word.empty() || word[0] != '-' || word.size() == 1)) {
            searchText = word;
        } else {
            searchText.reset();
            break;
        }
    }
    if (!searchText) {
        err << "Использование: lexaro-cli find [--case] [--from КНИГА] [--to КНИГА] ТЕКСТ\n";
        return kUsage;
    }
    const auto text = searchTextOf(*searchText, err);
    if (!text) return kBadArgument;
    request.text = *text;
    if (const auto refusal = search::refusalOf(request.text); refusal != search::Refusal::None) {
        err << "lexaro-cli: " << refusalMessage(refusal) << "\n";
        return kBadArgument;
    }

    const search::SearchEngine& engine = data.searchEngine();
    const search::SearchResult result = engine.find(request);
    // The two lists run in parallel: lines[k] is printed beside hits[k], so lines must be at least
    // as long as hits.
    for (std::size_t k = 0; k < result.hits.size(); ++k)
        out << result.hits[k] << '\t' << cp1251::toUtf8(result.lines[k]) << '\n';
    out << cp1251::toUtf8(result.caption()) << '\n';
    // A full store is a warning, not a failure: the hits gathered are already printed and the exit
    // code stays 0.
    if (result.storeFull) err << kStoreFullMessage << '\n';
    return 0;
}

}  // namespace lexaro::cli

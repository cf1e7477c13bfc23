#include <algorithm>
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "search/search_engine.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace lexaro::cli {
namespace {

constexpr auto kStoreFullMessage = "Невозможно осуществить поиск до конца, вероятно слишком много совпадений";

const char* refusalMessage(search::Refusal refusal) {
    switch (refusal) {
        case search::Refusal::TooShort: return "the search text needs at least 2 characters";
        case search::Refusal::MarkerPrefix: return "a chapter or psalm prefix alone is not searched";
        case search::Refusal::LeadingDigit: return "the search text may not begin with a digit";
        case search::Refusal::None: break;
    }
    return "";
}

// The search text in cp1251, or a complaint: a malformed byte or a letter cp1251 lacks would
// become a '?' and be searched for as one.
std::optional<std::string> searchTextOf(const std::string& utf8, std::ostream& err) {
    if (!utf8::isValid(utf8)) {
        err << "lexaro-cli: the search text is not valid UTF-8\n";
        return std::nullopt;
    }
    std::string text = cp1251::fromUtf8(utf8);
    if (std::count(text.begin(), text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?')) {
        err << "lexaro-cli: the search text has characters the text of the Bible cannot hold\n";
        return std::nullopt;
    }
    return text;
}

}  // namespace

int findCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    const auto& bible = text::Scripture::bible();
    search::SearchRequest request;
    std::optional<std::string> searchText;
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
        err << "usage: lexaro-cli find [--case] [--from BOOK] [--to BOOK] TEXT\n";
        return kUsage;
    }
    const auto text = searchTextOf(*searchText, err);
    if (!text) return kBadArgument;
    request.text = *text;
    if (const auto refusal = search::refusalOf(request.text); refusal != search::Refusal::None) {
        err << "lexaro-cli: " << refusalMessage(refusal) << "\n";
        return kBadArgument;
    }

    const search::SearchEngine engine(bible);
    const search::SearchResult result = engine.find(request);
    for (std::size_t k = 0; k < result.hits.size(); ++k)
        out << result.hits[k] << '\t' << cp1251::toUtf8(result.lines[k]) << '\n';
    out << cp1251::toUtf8(result.caption()) << '\n';
    if (result.storeFull) err << kStoreFullMessage << '\n';
    return 0;
}

}  // namespace lexaro::cli

#include "text/typed_reference.h"

#include <algorithm>
#include <array>

#include "text/cp1251.h"
#include "text/utf8.h"

namespace lexaro::text {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";  // those of the C locale

bool isBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The keys of the Latin layout and the Cyrillic letters they stand for on a Russian keyboard.
constexpr std::string_view kLatinKeys = "qwertyuiop[]asdfghjkl;'zxcvbnm`";
constexpr std::array<std::string_view, 31> kRussianLetters = {"й", "ц", "у", "к", "е", "н", "г", "ш", "щ", "з", "х",
                                                              "ъ", "ф", "ы", "в", "а", "п", "р", "о", "л", "д", "ж",
                                                              "э", "я", "ч", "с", "м", "и", "т", "ь", "ё"};

bool isLatinLayoutKey(char c) { return isAsciiLetter(c) || kLatinKeys.find(c) != std::string_view::npos; }

// Lower case in cp1251, ё as е, letters and digits only.
std::string nameKey(std::string_view cp1251Name) {
    std::string key;
    for (const char c : cp1251Name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') byte = static_cast<unsigned char>(byte + 32);
        if (byte >= 0xC0 && byte <= 0xDF) byte = static_cast<unsigned char>(byte + 32);
        if (byte == 0xA8 || byte == 0xB8) byte = 0xE5;  // Ё, ё
        if ((byte >= 'a' && byte <= 'z') || isDigit(static_cast<char>(byte)) || byte >= 0xE0)
            key += static_cast<char>(byte);
    }
    return key;
}

std::string keyOf(std::string_view utf8) { return nameKey(cp1251::fromUtf8(utf8)); }

// What is typed with the Latin layout, as the Russian layout would have typed it.
std::string fromLatinLayout(std::string_view typed) {
    std::string russian;
    for (const char c : typed) {
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        const std::size_t key = kLatinKeys.find(lower);
        if (key != std::string_view::npos) {
            russian += kRussianLetters[key];
        } else {
            russian += c == '/' ? '.' : c;  // the Russian layout's full stop
        }
    }
    return russian;
}

bool hasNonAscii(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    std::string word;
    for (const char c : text) {
        if (isBlank(c) || c == ',') {
            if (!word.empty()) found.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) found.push_back(std::move(word));
    return found;
}

// "Первое послание к Коринфянам" → "1коринфянам": the ordinal as a digit, the generic words gone.
std::string shortTitleKey(std::string_view cp1251Title) {
    static const std::array<std::pair<std::string, char>, 7> ordinals = {{{keyOf("первая"), '1'},
                                                                          {keyOf("первое"), '1'},
                                                                          {keyOf("вторая"), '2'},
                                                                          {keyOf("второе"), '2'},
                                                                          {keyOf("третья"), '3'},
                                                                          {keyOf("третье"), '3'},
                                                                          {keyOf("четвертая"), '4'}}};
    static const std::array<std::string, 6> generic = {keyOf("книга"), keyOf("пророка"),  keyOf("евангелие"),
                                                       keyOf("от"),    keyOf("послание"), keyOf("к")};
    std::string ordinal;
    std::string rest;
    for (const std::string& word : words(cp1251Title)) {
        const std::string key = nameKey(word);
        const auto numbered =
            std::find_if(ordinals.begin(), ordinals.end(), [&](const auto& entry) { return entry.first == key; });
        if (numbered != ordinals.end()) {
            ordinal = numbered->second;
        } else if (std::find(generic.begin(), generic.end(), key) == generic.end()) {
            rest += key;
        }
    }
    return ordinal + rest;
}

// The name a typed key may stand for with another ending ("иоанн", "матфей" for "иоанна", "матфея").
std::string stem(const std::string& key) {
    static const std::string endings = cp1251::fromUtf8("аеиоуыэюяйь");
    if (key.size() > 3 && endings.find(key.back()) != std::string::npos) return key.substr(0, key.size() - 1);
    return key;
}

enum class Match { Exact, Stem, Prefix };

bool matches(Match kind, const std::string& typed, const std::string& key) {
    switch (kind) {
        case Match::Exact: return typed == key;
        case Match::Stem: return stem(typed) == stem(key);
        case Match::Prefix: return key.starts_with(typed);
    }
    return false;
}

struct BookMatch {
    ReferenceProblem problem = ReferenceProblem::UnknownBook;
    int book = 0;
};

BookMatch bookOfKey(const BookTable& books, const std::string& typed) {
    if (typed.empty()) return {ReferenceProblem::NotAReference, 0};
    std::vector<std::vector<std::string>> keysOfBooks;
    for (int number = 1; number <= books.count(); ++number) keysOfBooks.push_back(bookNameKeys(books.book(number)));
    for (const Match kind : {Match::Exact, Match::Stem, Match::Prefix}) {
        std::vector<int> found;
        for (int number = 1; number <= books.count(); ++number) {
            const auto& keys = keysOfBooks[static_cast<std::size_t>(number - 1)];
            if (std::any_of(keys.begin(), keys.end(), [&](const auto& key) { return matches(kind, typed, key); }))
                found.push_back(number);
        }
        if (found.size() == 1) return {ReferenceProblem::None, found.front()};
        if (found.size() > 1) return {ReferenceProblem::AmbiguousBook, 0};
    }
    return {};
}

// The numbers after the book: chapter[sep verse[dash [chapter sep] verse]], where sep is ':', ','
// '.' or blanks and dash is '-', '–' or '—' with blanks around it or not.
class NumberReader {
public:
    explicit NumberReader(std::string_view text) : text_(text) {}

    bool read(TypedReference& reference) {
        skip([](char c) { return isBlank(c) || c == '.' || c == '/' || c == ')'; });
        if (atEnd()) return true;  // the book alone
        reference.chapter = digits();
        if (reference.chapter.empty()) return false;
        if (finished()) return true;
        if (!separator()) return false;
        reference.firstVerse = digits();
        if (reference.firstVerse.empty()) return false;
        if (finished()) return true;
        if (!dash()) return false;
        std::string number = digits();
        if (number.empty()) return false;
        if (finished()) {
            reference.lastVerse = number;
            return true;
        }
        if (!separator()) return false;
        reference.lastChapter = number;
        reference.lastVerse = digits();
        return !reference.lastVerse.empty() && finished();
    }

private:
    template <typename Kind>
    std::size_t skip(Kind kind) {
        const std::size_t start = at_;
        while (!atEnd() && kind(text_[at_])) ++at_;
        return at_ - start;
    }
    bool atEnd() const { return at_ == text_.size(); }
    std::string digits() {
        const std::size_t start = at_;
        skip(isDigit);
        return std::string(text_.substr(start, at_ - start));
    }
    bool separator() {
        return skip([](char c) { return isBlank(c) || c == ':' || c == ',' || c == '.'; }) > 0;
    }
    bool dash() {
        skip(isBlank);
        bool found = false;
        if (!atEnd() && text_[at_] == '-') {
            ++at_;
            found = true;
        } else {
            for (const std::string_view longDash : {std::string_view("–"), std::string_view("—")}) {
                if (text_.substr(at_).starts_with(longDash)) {
                    at_ += longDash.size();
                    found = true;
                    break;
                }
            }
        }
        skip(isBlank);
        return found;
    }
    // Only a closing full stop and blanks may follow.
    bool finished() {
        const std::size_t mark = at_;
        skip([](char c) { return isBlank(c) || c == '.'; });
        if (atEnd()) return true;
        at_ = mark;
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

std::vector<std::string> bookNameKeys(const BookEntry& book) {
    std::string title = book.title;
    if (title.ends_with(" *")) title.resize(title.size() - 2);  // the deuterocanonical mark
    std::vector<std::string> keys = {nameKey(book.abbreviation), nameKey(title)};
    std::string main = title;
    if (const std::size_t open = title.find('('); open != std::string::npos) {
        const std::size_t close = title.find(')', open);
        const std::string aside =
            title.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        main = title.substr(0, open);
        const std::string shortMain = shortTitleKey(main);
        const std::string ordinal = !shortMain.empty() && isDigit(shortMain[0]) ? shortMain.substr(0, 1) : "";
        keys.push_back(ordinal + nameKey(aside));  // "1солунянам", "апокалипсис"
    }
    keys.push_back(nameKey(main));
    keys.push_back(shortTitleKey(main));
    if (keys.back() == keyOf("псалтырь"))
        for (const char* other : {"псалтирь", "псалмы", "псалом"}) keys.push_back(keyOf(other));
    return keys;
}

TypedReference readTypedReference(const BookTable& books, std::string_view utf8) {
    TypedReference reference;
    // Bounded before it is decoded; then each character counts once, whatever its bytes.
    if (utf8.size() > kLongestTypedReferenceBytes) {
        reference.problem = ReferenceProblem::TooLong;
        return reference;
    }
    if (!utf8::isValid(utf8)) {
        reference.problem = ReferenceProblem::NotText;
        return reference;
    }
    const auto characters = std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; });
    if (static_cast<std::size_t>(characters) > kLongestTypedReference) {
        reference.problem = ReferenceProblem::TooLong;
        return reference;
    }
    const std::size_t begin = utf8.find_first_not_of(kBlanks);
    if (begin == std::string_view::npos) {
        reference.problem = ReferenceProblem::Empty;
        return reference;
    }
    const std::string_view typed = utf8.substr(begin);
    const bool latinLayout = !hasNonAscii(typed);
    // The book ends with its last letter: only numbers and their marks may follow.
    std::size_t bookEnd = 0;
    for (std::size_t at = 0; at < typed.size(); ++at) {
        const auto byte = static_cast<unsigned char>(typed[at]);
        if (latinLayout ? isLatinLayoutKey(typed[at]) : isAsciiLetter(typed[at])) bookEnd = at + 1;
        if ((byte == 0xD0 || byte == 0xD1) && at + 1 < typed.size()) bookEnd = at + 2;  // a Cyrillic letter
    }
    const std::string_view book = typed.substr(0, bookEnd);
    reference.bookAsTyped = std::string(book);
    if (book.empty() || book.find_first_of("\n\r") != std::string_view::npos ||
        !NumberReader(typed.substr(bookEnd)).read(reference)) {
        TypedReference refused;
        refused.problem = ReferenceProblem::NotAReference;
        refused.bookAsTyped = std::string(book);
        return refused;
    }
    const bool typedInLatin = latinLayout && std::any_of(book.begin(), book.end(), isAsciiLetter);
    BookMatch match = bookOfKey(books, keyOf(book));
    if (match.problem == ReferenceProblem::UnknownBook && typedInLatin)
        match = bookOfKey(books, keyOf(fromLatinLayout(book)));
    reference.problem = match.problem;
    reference.book = match.book;
    return reference;
}

}  // namespace lexaro::text

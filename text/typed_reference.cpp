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
// Same order as kLatinKeys, since fromLatinLayout uses a position in one as the index into the
// other: 'b' is at 27, and so is "и". Strings rather than chars, because a Cyrillic letter takes
// two bytes in UTF-8. The comma and full stop keys are left out, so they stay punctuation.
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
        // А..Я lie at 0xC0..0xDF, each 32 below its small letter; Ё and ё lie outside that block
        // and are handled apart.
        if (byte >= 0xC0 && byte <= 0xDF) byte = static_cast<unsigned char>(byte + 32);
        if (byte == 0xA8 || byte == 0xB8) byte = 0xE5;  // Ё, ё
        // Blanks, dots and other marks are dropped here, so "1 Кор." and "1кор" give the same key.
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

// The digit an ordinal stands for ("первое", "1-е", "II" → '1', '1', '2'); 0 for any other word.
char ordinalOf(const std::string& key) {
    static const std::array<std::pair<std::string, char>, 22> words = {{
        {keyOf("первая"), '1'},    {keyOf("первое"), '1'},    {keyOf("первой"), '1'}, {keyOf("первый"), '1'},
        {keyOf("вторая"), '2'},    {keyOf("второе"), '2'},    {keyOf("второй"), '2'}, {keyOf("третья"), '3'},
        {keyOf("третье"), '3'},    {keyOf("третьей"), '3'},   {keyOf("третий"), '3'}, {keyOf("четвертая"), '4'},
        {keyOf("четвертое"), '4'}, {keyOf("четвертой"), '4'}, {keyOf("i"), '1'},      {keyOf("ii"), '2'},
        {keyOf("iii"), '3'},       {keyOf("iv"), '4'},        {keyOf("1"), '1'},      {keyOf("2"), '2'},
        {keyOf("3"), '3'},         {keyOf("4"), '4'},
    }};
    // "1-е", "2-я", "3-ей": a digit with the ending of an ordinal (the hyphen is gone in a key).
    static const std::array<std::string, 9> endings = {keyOf("е"),  keyOf("я"),  keyOf("ое"), keyOf("ая"), keyOf("й"),
                                                       keyOf("ой"), keyOf("ей"), keyOf("ья"), keyOf("ье")};
    const auto word = std::find_if(words.begin(), words.end(), [&](const auto& entry) { return entry.first == key; });
    if (word != words.end()) return word->second;
    if (key.size() >= 2 && key[0] >= '1' && key[0] <= '4' &&
        std::find(endings.begin(), endings.end(), key.substr(1)) != endings.end())
        return key[0];
    return 0;
}

// "Первое послание к Коринфянам", "1-е Коринфянам", "От Матфея" → "1коринфянам", "1коринфянам",
// "матфея": the ordinal as a digit in front, the generic words gone.
std::string shortTitleKey(std::string_view cp1251Title) {
    static const std::array<std::string, 10> generic = {
        keyOf("книга"), keyOf("пророка"), keyOf("евангелие"), keyOf("от"),    keyOf("послание"),
        keyOf("к"),     keyOf("святого"), keyOf("апостола"),  keyOf("павла"), keyOf("соборное")};
    std::string ordinal;
    std::string rest;
    for (const std::string& word : words(cp1251Title)) {
        const std::string key = nameKey(word);
        if (const char digit = ordinalOf(key); digit != 0 && ordinal.empty() && rest.empty()) {
            ordinal = digit;
        } else if (std::find(generic.begin(), generic.end(), key) == generic.end()) {
            rest += key;
        }
    }
    return ordinal + rest;
}

// The name a typed key may stand for with another ending ("иоанн", "матфей" for "иоанна", "матфея").
std::string stem(const std::string& key) {
    static const std::string endings = cp1251::fromUtf8("аеиоуыэюяйь");
    // One letter at most goes, and keys of three letters or fewer stay whole. "матфей" and
    // "матфея" both give "матфе"; "иоанна" loses its last letter and "иоанн" stays as it is.
    if (key.size() > 3 && endings.find(key.back()) != std::string::npos) return key.substr(0, key.size() - 1);
    return key;
}

// WithoutOrdinal: a numbered book's name without its number ("солунянам" of "1солунянам"), so
// that such a name is known to stand for several books.
enum class Match { Exact, Stem, Prefix, WithoutOrdinal };

bool matches(Match kind, const std::string& typed, const std::string& key) {
    switch (kind) {
        case Match::Exact: return typed == key;
        case Match::Stem: return stem(typed) == stem(key);
        case Match::Prefix: return key.starts_with(typed);
        case Match::WithoutOrdinal: return key.size() > 1 && isDigit(key[0]) && key.substr(1).starts_with(typed);
    }
    return false;
}

struct BookMatch {
    ReferenceProblem problem = ReferenceProblem::UnknownBook;
    int book = 0;
    std::vector<int> candidates;
};

// typedName: cp1251. Tried as typed and then without its generic words, with its ordinal as a
// digit ("От Матфея", "Первое Коринфянам"), the closer kind of match first.
BookMatch bookOfName(const BookTable& books, const std::string& typedName) {
    const std::string typed = nameKey(typedName);
    if (typed.empty()) return {ReferenceProblem::NotAReference, 0, {}};
    const std::string shortened = shortTitleKey(typedName);
    std::vector<std::vector<std::string>> keysOfBooks;
    for (int number = 1; number <= books.count(); ++number) keysOfBooks.push_back(bookNameKeys(books.book(number)));
    for (const Match kind : {Match::Exact, Match::Stem, Match::Prefix, Match::WithoutOrdinal}) {
        for (const std::string& form : {typed, shortened}) {
            if (form.empty()) continue;
            std::vector<int> found;
            for (int number = 1; number <= books.count(); ++number) {
                const auto& keys = keysOfBooks[static_cast<std::size_t>(number - 1)];
                if (std::any_of(keys.begin(), keys.end(), [&](const auto& key) { return matches(kind, form, key); }))
                    found.push_back(number);
            }
            if (found.size() == 1) return {ReferenceProblem::None, found.front(), {}};
            if (found.size() > 1) return {ReferenceProblem::AmbiguousBook, 0, std::move(found)};
        }
    }
    return {};
}

// The numbers after the book: ranges chapter[sep verse[dash [chapter sep] verse]], where sep is
// ':', '.', blanks or (between the first chapter and verse only) ',' and dash is '-', '–' or '—'
// with blanks around it or not; ',' or ';' between ranges. In a book of one chapter a range may
// also be verse[dash verse].
class NumberReader {
public:
    NumberReader(std::string_view text, bool oneChapter) : text_(text), oneChapter_(oneChapter) {}

    bool read(std::vector<TypedRange>& ranges) {
        skip([](char c) { return isBlank(c) || c == '.' || c == '/' || c == ')'; });
        if (atEnd()) return true;  // the book alone
        TypedRange first;
        if (!readRange(first, !oneChapter_)) return false;
        ranges.push_back(std::move(first));
        while (!finished()) {
            skip(isBlank);
            const char mark = text_[at_];
            if (mark != ',' && mark != ';') return false;
            ++at_;
            skip(isBlank);
            const TypedRange& before = ranges.back();
            TypedRange next;
            const bool verseOfChapterBefore = mark == ',' && !before.firstVerse.empty();
            const std::string chapterBefore = before.lastChapter.empty() ? before.chapter : before.lastChapter;
            if (!(verseOfChapterBefore ? readVerses(next, chapterBefore) : readRange(next, false))) return false;
            ranges.push_back(std::move(next));
        }
        return true;
    }

private:
    bool readRange(TypedRange& range, bool commaSeparates) {
        std::string number = digits();
        if (number.empty()) return false;
        if (chapterVerseSeparator(commaSeparates)) {
            range.chapter = std::move(number);
            range.firstVerse = digits();
            return readEnd(range);
        }
        if (!oneChapter_) {
            range.chapter = std::move(number);
            return true;
        }
        range.chapter.assign(1, '1');  // not = "1": GCC 12 warns falsely (-Wrestrict) about that
        range.firstVerse = std::move(number);
        return readEnd(range);
    }
    // After a ',' that follows verses: a verse of that chapter, or chapter sep verse ("Мф 5:3, 6:9").
    bool readVerses(TypedRange& range, const std::string& chapter) {
        std::string number = digits();
        if (number.empty()) return false;
        if (chapterVerseSeparator(false)) {
            range.chapter = std::move(number);
            range.firstVerse = digits();
        } else {
            range.chapter = chapter;
            range.firstVerse = std::move(number);
        }
        return readEnd(range);
    }
    // What may follow a first verse: dash [chapter sep] verse.
    bool readEnd(TypedRange& range) {
        const std::size_t mark = at_;
        if (!dash()) {
            at_ = mark;
            return true;
        }
        std::string number = digits();
        if (number.empty()) return false;
        if (chapterVerseSeparator(false)) {
            range.lastChapter = std::move(number);
            range.lastVerse = digits();
        } else {
            range.lastVerse = std::move(number);
        }
        return true;
    }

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
    // Taken only when a number follows, so that "3:" is refused and "12, 14" stays a list.
    bool chapterVerseSeparator(bool commaSeparates) {
        const std::size_t mark = at_;
        const std::size_t skipped = skip(
            [commaSeparates](char c) { return isBlank(c) || c == ':' || c == '.' || (commaSeparates && c == ','); });
        if (skipped > 0 && !atEnd() && isDigit(text_[at_])) return true;
        at_ = mark;
        return false;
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
    bool oneChapter_;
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
    for (const std::string& name : book.otherNames) {
        keys.push_back(nameKey(name));
        keys.push_back(shortTitleKey(name));
    }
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
    const bool typedInLatin = latinLayout && std::any_of(book.begin(), book.end(), isAsciiLetter);
    BookMatch match = bookOfName(books, cp1251::fromUtf8(book));
    if (match.problem == ReferenceProblem::UnknownBook && typedInLatin)
        match = bookOfName(books, cp1251::fromUtf8(fromLatinLayout(book)));
    // The numbers are read the same for any book but one of a single chapter, where they may be
    // verses alone; numbers in no form refuse the reference whatever the book.
    const bool oneChapter = match.problem == ReferenceProblem::None && books.book(match.book).chapters == 1;
    if (book.empty() || book.find_first_of("\n\r") != std::string_view::npos ||
        !NumberReader(typed.substr(bookEnd), oneChapter).read(reference.ranges)) {
        TypedReference refused;
        refused.problem = ReferenceProblem::NotAReference;
        refused.bookAsTyped = std::string(book);
        return refused;
    }
    reference.bookAsTyped = std::string(book);
    reference.problem = match.problem;
    reference.book = match.book;
    reference.candidates = std::move(match.candidates);
    return reference;
}

}  // namespace lexaro::text

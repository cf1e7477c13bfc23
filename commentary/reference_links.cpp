#include "commentary/reference_links.h"

#include <algorithm>
#include <charconv>

#include "navigation/citation.h"
#include "navigation/reference_place.h"
#include "text/cp1251.h"
#include "text/typed_reference.h"

namespace lexaro::commentary {
namespace {

constexpr std::string_view kLinkScheme = "verses:";
constexpr std::size_t kChainWords = 3;  // "Евангелие от Иоанна", "1 Кор.", "Иис.Нав."

bool isDigit(char c) { return c >= '0' && c <= '9'; }
unsigned char byteAt(std::string_view text, std::size_t at) { return static_cast<unsigned char>(text[at]); }

// A Cyrillic letter is two bytes, D0 or D1 and a continuation byte.
bool cyrillicAt(std::string_view text, std::size_t at) {
    return at + 1 < text.size() && (byteAt(text, at) == 0xD0 || byteAt(text, at) == 0xD1) &&
           byteAt(text, at + 1) >= 0x80 && byteAt(text, at + 1) <= 0xBF;
}
bool upperCyrillicAt(std::string_view text, std::size_t at) {
    if (!cyrillicAt(text, at)) return false;
    const unsigned char second = byteAt(text, at + 1);
    return byteAt(text, at) == 0xD0 && (second == 0x81 || (second >= 0x90 && second <= 0xAF));  // Ё, А–Я
}
bool letterAt(std::string_view text, std::size_t at) {
    const char c = text[at];
    return cyrillicAt(text, at) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The width of a blank at at (a space or a no-break space), 0 for none.
std::size_t blankAt(std::string_view text, std::size_t at) {
    if (at < text.size() && (text[at] == ' ' || text[at] == '\n')) return 1;
    if (at + 1 < text.size() && byteAt(text, at) == 0xC2 && byteAt(text, at + 1) == 0xA0) return 2;
    return 0;
}
// The width of a dash at at ('-', '–', '—'), 0 for none.
std::size_t dashAt(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '-') return 1;
    for (const std::string_view dash : {std::string_view("–"), std::string_view("—")})
        if (text.substr(at).starts_with(dash)) return dash.size();
    return 0;
}

std::size_t digitsFrom(std::string_view text, std::size_t at) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return at;
}

// chapter[:verse][dash chapter[:verse]] from at, where a digit stands; its end, and whether it
// named a verse.
std::size_t pieceFrom(std::string_view text, std::size_t at, bool& namesVerse) {
    std::size_t end = digitsFrom(text, at);
    namesVerse = false;
    if (end + 1 < text.size() && text[end] == ':' && isDigit(text[end + 1])) {
        end = digitsFrom(text, end + 1);
        namesVerse = true;
    }
    // The reader takes no range of whole chapters ("Пс. 72–82"): the list stops before its dash.
    if (const std::size_t dash = dashAt(text, end);
        namesVerse && dash > 0 && end + dash < text.size() && isDigit(text[end + dash])) {
        end = digitsFrom(text, end + dash);
        if (end + 1 < text.size() && text[end] == ':' && isDigit(text[end + 1])) end = digitsFrom(text, end + 1);
    }
    return end;
}

// A number that a book's name follows ("; 2 Кор.5:17", "1-е"): the next reference's, not ours.
bool startsBookName(std::string_view text, std::size_t afterDigits) {
    if (afterDigits < text.size() && (letterAt(text, afterDigits) || text[afterDigits] == '-')) return true;
    const std::size_t blank = blankAt(text, afterDigits);
    return blank > 0 && afterDigits + blank < text.size() && upperCyrillicAt(text, afterDigits + blank);
}

// The word ending at end, read leftwards over letters, digits, dots and hyphens.
std::size_t wordStart(std::string_view text, std::size_t end) {
    std::size_t at = end;
    while (at > 0) {
        const char c = text[at - 1];
        if (isDigit(c) || c == '.' || c == '-' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            --at;
        } else if (at >= 2 && cyrillicAt(text, at - 2)) {
            at -= 2;
        } else {
            break;
        }
    }
    return at;
}
std::size_t blanksBefore(std::string_view text, std::size_t end) {
    std::size_t at = end;
    while (at > 0) {
        if (text[at - 1] == ' ') {
            --at;
        } else if (at >= 2 && byteAt(text, at - 2) == 0xC2 && byteAt(text, at - 1) == 0xA0) {
            at -= 2;
        } else {
            break;
        }
    }
    return at;
}

bool hasLetter(std::string_view word) {
    for (std::size_t at = 0; at < word.size(); ++at)
        if (letterAt(word, at)) return true;
    return false;
}

// Words with a capital that start a sentence before a bare reference ("В 17:15 …", "См. 4:8").
bool isNoName(std::string_view word) {
    for (const std::string_view preposition : {"В", "Во", "См.", "См", "Ср.", "Ср", "И", "С", "О", "На", "Из"})
        if (word == preposition) return true;
    return false;
}

// A no-break space read as a blank, as the reference reader knows blanks.
std::string withPlainBlanks(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const std::size_t blank = blankAt(text, at); blank == 2) {
            plain += ' ';
            ++at;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

// Where the book's name may begin before the numbers at numbers: the starts of one, two or three
// words, nearest first. A name starts with a capital ("Мф.", "Бытие") or a book's number
// ("1 Кор.", "1Пар"); "от" and "к" may stand inside it.
std::vector<std::size_t> nameStarts(std::string_view text, std::size_t numbers) {
    std::vector<std::size_t> starts;
    std::size_t end = blanksBefore(text, numbers);
    for (std::size_t words = 0; words < kChainWords && end > 0; ++words) {
        const std::size_t start = wordStart(text, end);
        if (start == end) break;
        const std::string_view word = text.substr(start, end - start);
        const bool ordinal = word.size() == 1 && word[0] >= '1' && word[0] <= '4';
        const bool capital = upperCyrillicAt(text, start) || (isDigit(word[0]) && hasLetter(word));
        const bool inside = !starts.empty() && (word == "от" || word == "к");
        if (!ordinal && !capital && !inside) break;
        if (words == 0 && (!capital || isNoName(word))) break;
        if (words > 0 && (word.back() == '.' || isNoName(word))) break;  // the sentence before
        starts.push_back(start);
        if (ordinal) break;
        end = blanksBefore(text, start);
        if (end == start) break;  // no blank before the word: it is all there is
    }
    while (!starts.empty() && !upperCyrillicAt(text, starts.back()) && !isDigit(text[starts.back()]))
        starts.pop_back();  // a name never starts with "от"
    return starts;
}

std::string number(int value) { return std::to_string(value); }

std::string problemOf(const navigation::ReferencePlace& place) {
    switch (place.problem) {
        case navigation::PlaceProblem::None: return {};
        case navigation::PlaceProblem::NoChapter: return "нет главы " + number(place.missingNumber);
        case navigation::PlaceProblem::NoVerse:
            return "в главе " + number(place.chapterOfVerse) + " нет стиха " + number(place.missingNumber);
        case navigation::PlaceProblem::Reversed: return "конец раньше начала";
    }
    return {};
}

// The verses one typed range of book names.
FoundReference located(const text::Scripture& scripture, int book, const text::TypedRange& range) {
    FoundReference found;
    text::TypedReference one;
    one.book = book;
    one.ranges = {range};
    const navigation::ReferencePlace place = navigation::locateReference(scripture, one);
    if (!place.ok()) {
        found.why = problemOf(place);
        return found;
    }
    text::VerseRange verses = place.range;
    if (range.firstVerse.empty()) verses.lastVerse = scripture.verseCount(book, verses.lastChapter);  // whole chapters
    found.range = verses;
    return found;
}

struct Reading {
    text::TypedReference reference;
    std::size_t nameStart = 0;
};

}  // namespace

std::vector<FoundReference> findReferences(const text::Scripture& scripture, std::string_view text, int book) {
    const text::BookTable& books = scripture.books();
    std::vector<FoundReference> found;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isDigit(text[at]) || (at > 0 && (isDigit(text[at - 1]) || text[at - 1] == ':'))) {
            ++at;
            continue;
        }
        if (text[at] == '0') {  // no chapter starts with 0
            at = digitsFrom(text, at);
            continue;
        }
        // The list of ranges from here, and where each of them ends.
        std::vector<std::size_t> ends;
        bool firstNamesVerse = false;
        std::size_t end = pieceFrom(text, at, firstNamesVerse);
        if (firstNamesVerse && text[text.find(':', at) + 1] == '0') {  // a time of day, "3:00"
            at = end;
            continue;
        }
        ends.push_back(end);
        // The list as the reader is given it, up to the end of each range: after a whole chapter
        // a comma starts the next chapter ("Пс.2, 15, 21"), where the reader would take a verse.
        std::vector<std::string> readUpTo{withPlainBlanks(text.substr(at, end - at))};
        bool namesVerse = firstNamesVerse;
        while (end < text.size() && (text[end] == ',' || text[end] == ';')) {
            std::size_t next = end + 1;
            while (const std::size_t blank = blankAt(text, next)) next += blank;
            if (next >= text.size() || !isDigit(text[next]) || startsBookName(text, digitsFrom(text, next))) break;
            const char separator = namesVerse ? text[end] : ';';
            bool colon = false;
            end = pieceFrom(text, next, colon);
            namesVerse = colon || separator == ',';  // after verses a comma gives a verse
            ends.push_back(end);
            readUpTo.push_back(readUpTo.back() + separator + ' ' + withPlainBlanks(text.substr(next, end - next)));
        }

        // The book named before the numbers, the nearest reading of one to three words that
        // names a book; else, for chapter and verse, the commentary's own book.
        const std::vector<std::size_t> starts = nameStarts(text, at);
        std::optional<Reading> reading;
        std::string prefix;
        const std::string refusedName =
            starts.empty() ? std::string()
                           : std::string(text.substr(starts.front(), blanksBefore(text, at) - starts.front()));
        const std::string& numbers = readUpTo.back();
        bool ambiguous = false;
        for (auto start = starts.rbegin(); start != starts.rend() && !reading; ++start) {
            if (!upperCyrillicAt(text, *start) && !isDigit(text[*start])) continue;  // never from "от"
            const std::string name = withPlainBlanks(text.substr(*start, blanksBefore(text, at) - *start));
            text::TypedReference read = text::readTypedReference(books, name + " " + numbers);
            ambiguous = ambiguous || read.problem == text::ReferenceProblem::AmbiguousBook;
            // A chapter alone follows an abbreviation ("Иез.34"), not any word ("Число 70").
            const bool chapterAfterName = firstNamesVerse || name.back() == '.' || blanksBefore(text, at) == at;
            if (read.ok() && !read.ranges.empty() && chapterAfterName) {
                reading = Reading{std::move(read), *start};
                prefix = name + " ";
            }
        }
        if (!reading && starts.empty() && firstNamesVerse && book > 0) {
            prefix = cp1251::toUtf8(books.book(book).abbreviation) + " ";
            text::TypedReference read = text::readTypedReference(books, prefix + numbers);
            if (read.ok() && !read.ranges.empty()) reading = Reading{std::move(read), at};
        }
        if (!reading) {
            if (!starts.empty() && firstNamesVerse) {  // a name before chapter and verse that is no book's
                FoundReference plain;
                plain.begin = starts.back();
                plain.end = ends.front();
                plain.written = std::string(text.substr(plain.begin, plain.end - plain.begin));
                plain.why = (ambiguous ? "«" + refusedName + "» — название нескольких книг"
                                       : "нет книги «" + refusedName + "»");
                found.push_back(std::move(plain));
            }
            at = end;
            continue;
        }
        // Each range of the list in turn, read as the list up to its end is read.
        std::size_t pieceBegin = reading->nameStart;
        for (std::size_t piece = 0; piece < ends.size(); ++piece) {
            const std::string upTo = prefix + readUpTo[piece];
            const text::TypedReference read = text::readTypedReference(books, upTo);
            FoundReference one;
            if (read.ok() && read.ranges.size() == piece + 1) {
                one = located(scripture, read.book, read.ranges.back());
            } else {
                one.why = "не читается как ссылка";
            }
            one.begin = pieceBegin;
            one.end = ends[piece];
            one.written = std::string(text.substr(one.begin, one.end - one.begin));
            found.push_back(std::move(one));
            if (piece + 1 < ends.size()) {
                pieceBegin = ends[piece] + 1;
                while (const std::size_t blank = blankAt(text, pieceBegin)) pieceBegin += blank;
            }
        }
        at = end;
    }
    return found;
}

namespace {

// Calls take(text, offset) for each run of text outside tags and outside headings.
template <typename Take>
void forEachRun(std::string_view html, Take take) {
    std::size_t at = 0;
    int inHeading = 0;
    while (at < html.size()) {
        if (html[at] == '<') {
            const std::size_t close = html.find('>', at);
            if (close == std::string_view::npos) return;
            const std::string_view tag = html.substr(at, close - at + 1);
            for (const std::string_view heading : {"<h1>", "<h2>", "<h3>"}) {
                if (tag == heading) ++inHeading;
                if (tag.size() == heading.size() + 1 && tag[1] == '/' && tag.substr(2) == heading.substr(1))
                    --inHeading;
            }
            at = close + 1;
            continue;
        }
        const std::size_t next = std::min(html.find('<', at), html.size());
        if (inHeading == 0) take(html.substr(at, next - at), at);
        at = next;
    }
}

}  // namespace

std::vector<FoundReference> referencesInHtml(const text::Scripture& scripture, std::string_view html, int book) {
    std::vector<FoundReference> all;
    forEachRun(html, [&](std::string_view run, std::size_t offset) {
        for (FoundReference& found : findReferences(scripture, run, book)) {
            found.begin += offset;
            found.end += offset;
            all.push_back(std::move(found));
        }
    });
    return all;
}

std::string withReferenceLinks(const text::Scripture& scripture, std::string_view html, int book) {
    std::string linked;
    linked.reserve(html.size() + html.size() / 4);
    std::size_t copied = 0;
    for (const FoundReference& found : referencesInHtml(scripture, html, book)) {
        if (!found.range) continue;
        linked.append(html.substr(copied, found.begin - copied));
        linked += "<a href=\"" + linkOf(*found.range) + "\">";
        linked.append(html.substr(found.begin, found.end - found.begin));
        linked += "</a>";
        copied = found.end;
    }
    linked.append(html.substr(copied));
    return linked;
}

std::string linkOf(const text::VerseRange& range) {
    return std::string(kLinkScheme) + number(range.book) + '.' + number(range.firstChapter) + '.' +
           number(range.firstVerse) + '-' + number(range.lastChapter) + '.' + number(range.lastVerse);
}

std::optional<text::VerseRange> rangeOfLink(std::string_view link) {
    if (!link.starts_with(kLinkScheme)) return std::nullopt;
    link.remove_prefix(kLinkScheme.size());
    int values[5] = {};
    const char separators[5] = {'.', '.', '-', '.', '\0'};
    const char* at = link.data();
    const char* end = link.data() + link.size();
    for (int each = 0; each < 5; ++each) {
        const auto [stop, error] = std::from_chars(at, end, values[each]);
        if (error != std::errc() || values[each] < 1) return std::nullopt;
        at = stop;
        if (separators[each] == '\0') {
            if (at != end) return std::nullopt;
        } else {
            if (at == end || *at != separators[each]) return std::nullopt;
            ++at;
        }
    }
    return text::VerseRange{values[0], values[1], values[2], values[3], values[4]};
}

navigation::ReferencePlace placeOf(const text::Scripture& scripture, const text::VerseRange& range) {
    text::TypedReference reference;
    reference.book = range.book;
    reference.ranges = {{number(range.firstChapter), number(range.firstVerse), number(range.lastVerse),
                         range.lastChapter == range.firstChapter ? std::string() : number(range.lastChapter)}};
    return navigation::locateReference(scripture, reference);
}

std::optional<std::string> versesForHover(const text::Scripture& scripture, const text::BibleText& text,
                                          const text::VerseRange& range) {
    text::VerseRange shown = range;
    bool more = false;
    if (range.lastChapter != range.firstChapter || range.lastVerse - range.firstVerse >= kShownVerses) {
        shown.lastChapter = range.firstChapter;
        shown.lastVerse =
            std::min(range.firstVerse + kShownVerses - 1, scripture.verseCount(range.book, range.firstChapter));
        more = true;
    }
    std::optional<std::string> cited = navigation::citation(scripture, text, shown, {});
    if (cited && more) *cited += cp1251::fromUtf8(" …");
    return cited;
}

}  // namespace lexaro::commentary

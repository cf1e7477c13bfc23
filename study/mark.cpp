/*
 * Turns marks, colours and kinds into the words users and backups see, and checks that a mark is
 * well formed. One table serves the colour lookups in both directions, and one cached list of
 * Bible books serves both the address check and the printed reference. Functions that meet a bad
 * value answer with an empty result, a "?" or a reason in Russian, and keep no state between calls
 * apart from that list.
 */
#include "study/mark.h"

#include <vector>

#include "study/fold.h"
#include "text/book_table.h"
#include "text/cp1251.h"
#include "text/utf8.h"

namespace lexaro::study {
namespace {

// Colour::None has no row, so looking up its key or name falls through to an empty view, and no
// word can yield it.
struct ColourWords {
    Colour colour;
    std::string_view key;
    std::string_view name;
};

constexpr ColourWords kColourWords[] = {
    {Colour::Yellow, "yellow", "жёлтый"},    {Colour::Green, "green", "зелёный"},
    {Colour::Blue, "blue", "синий"},         {Colour::Pink, "pink", "розовый"},
    {Colour::Orange, "orange", "оранжевый"}, {Colour::Violet, "violet", "фиолетовый"},
};

// Built on first use and kept for the whole run, so references into it stay valid. Entries are
// looked up by book number minus one.
const std::vector<text::BookEntry>& books() {
    static const std::vector<text::BookEntry> entries = text::BookTable::bibleEntries();
    return entries;
}

constexpr int kLargestVerse = 200;

// The book is checked first because it becomes an index into the list. The verse limit is the same
// for every chapter, so verse 200 passes and 201 fails whatever the chapter's real length.
bool validAddress(const text::VerseAddress& address) {
    if (address.book < 1 || address.book > text::kBibleBookCount) return false;
    const int chapters = books()[static_cast<std::size_t>(address.book - 1)].chapters;
    const int lowest = address.book == text::kSirachBook ? 0 : 1;
    return address.chapter >= lowest && address.chapter <= chapters && address.verse >= 1 &&
           address.verse <= kLargestVerse;
}

std::string chapterPart(int chapter) { return chapter == 0 ? std::string("Пред.") : std::to_string(chapter); }

}  // namespace

std::string_view colourKey(Colour colour) {
    for (const auto& words : kColourWords)
        if (words.colour == colour) return words.key;
    return {};
}

std::string_view colourName(Colour colour) {
    for (const auto& words : kColourWords)
        if (words.colour == colour) return words.name;
    return {};
}

std::optional<Colour> colourOfWord(std::string_view word) {
    // Both sides must go through the same folding: "ЖЁЛТЫЙ" becomes "желтый", and so does the
    // table's "жёлтый". The Latin keys are already lower case and are compared as they are.
    const std::string key = searchKey(word);
    for (const auto& words : kColourWords)
        if (key == words.key || key == searchKey(words.name)) return words.colour;
    return std::nullopt;
}

std::string_view kindName(MarkKind kind) { return kind == MarkKind::Note ? "заметка" : "выделение"; }

std::string_view kindKey(MarkKind kind) { return kind == MarkKind::Note ? "note" : "highlight"; }

std::optional<MarkKind> kindOfKey(std::string_view key) {
    if (key == "note") return MarkKind::Note;
    if (key == "highlight") return MarkKind::Highlight;
    return std::nullopt;
}

std::optional<std::string> markProblem(const Mark& mark) {
    if (!validAddress(mark.first) || !validAddress(mark.last)) return std::string("стих вне Библии");
    if (mark.first.book != mark.last.book || mark.last < mark.first)
        return std::string("последний стих раньше первого или в другой книге");
    if (mark.kind == MarkKind::Highlight && mark.colour == Colour::None) return std::string("у выделения нет цвета");
    if (mark.kind == MarkKind::Note && mark.colour != Colour::None) return std::string("у заметки не бывает цвета");
    // Catches a number cast to Colour from outside the enum, such as 7 on a highlight, which the
    // check for None lets through. The 6 is Violet and has to follow the enum if it grows.
    if (static_cast<int>(mark.colour) < 0 || static_cast<int>(mark.colour) > 6) return std::string("неизвестный цвет");
    if (!utf8::isValid(mark.note)) return std::string("текст заметки не в UTF-8");
    return std::nullopt;
}

// Only the first book is checked, since it alone is used as an index; the rest is printed as
// given. For 3:16 to 3:18 the chapter is not repeated and "-18" is added, while an end in another
// chapter brings its chapter along.
std::string markReference(const Mark& mark) {
    if (mark.first.book < 1 || mark.first.book > text::kBibleBookCount) return "?";
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on a chain of + with short literals.
    std::string numbers = chapterPart(mark.first.chapter);
    numbers.append(":").append(std::to_string(mark.first.verse));
    if (mark.last.chapter != mark.first.chapter)
        numbers.append("-").append(chapterPart(mark.last.chapter)).append(":").append(std::to_string(mark.last.verse));
    else if (mark.last.verse != mark.first.verse)
        numbers.append("-").append(std::to_string(mark.last.verse));
    const std::string& abbreviation = books()[static_cast<std::size_t>(mark.first.book - 1)].abbreviation;
    // bookReference is given cp1251, so the numbers, which may hold the Cyrillic "Пред.", are
    // converted on the way in and the whole result is converted back to UTF-8.
    return cp1251::toUtf8(text::bookReference(abbreviation, cp1251::fromUtf8(numbers)));
}

// Counts code points, not bytes, so a Cyrillic letter is one and is never split. Line breaks count
// as letters too, and ill-formed bytes are counted but left out.
std::string notePreview(std::string_view note, int lines, int chars) {
    std::string preview;
    int line = 1;
    int letters = 0;
    bool cut = false;
    for (std::size_t at = 0; at < note.size();) {
        const utf8::Sequence sequence = utf8::decode(note, at);
        // line moves on only at a line break, and the break that would open one line too many ends
        // the preview: with lines = 2, "a\nb\nc" gives "a\nb…".
        if (sequence.valid && sequence.codePoint == U'\n' && ++line > lines) {
            cut = true;
            break;
        }
        // Compared before counting, so the cut comes at the first letter beyond the limit: with
        // chars = 3, "abc" stays whole and "abcd" becomes "abc…".
        if (letters++ == chars) {
            cut = true;
            break;
        }
        if (sequence.valid) preview.append(note.substr(at, sequence.length));
        at += sequence.length;
    }
    while (!preview.empty() && (preview.back() == '\n' || preview.back() == ' ')) preview.pop_back();
    // Added after trailing spaces and breaks are trimmed, so the ellipsis sits right against the
    // last word.
    if (cut) preview += "…";
    return preview;
}

}  // namespace lexaro::study

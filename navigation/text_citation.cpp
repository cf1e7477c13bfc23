/*
 * Writes another text's verses under that text's own numbering, either as a short number, a full
 * reference or the pieces of a citation. All three read TextVerse::own, which is empty where the
 * text lacks the verse. Numbers are formatted by verseSpan, and a book name comes either from
 * otherBook as it stands or from the cp1251 abbreviation converted to UTF-8.
 */
#include "navigation/text_citation.h"

#include "text/book_table.h"
#include "text/cp1251.h"

namespace lexaro::navigation {
namespace {

// Must stay out of any string still to pass through cp1251::toUtf8, which would read its three
// bytes as three letters. Numbers converted together with the abbreviation therefore take a plain
// hyphen.
constexpr std::string_view kEnDash = "\xE2\x80\x93";  // UTF-8

}  // namespace

std::string ownNumbers(const text::TextVerse& verse, std::string_view otherBook) {
    if (!verse.own) return {};
    const text::VerseAddress& first = verse.own->first;
    const text::VerseAddress& last = verse.own->last;
    if (!otherBook.empty()) return std::string(otherBook).append(" ").append(verseSpan(first, last, kEnDash));
    // Either end in another chapter brings in the chapter numbers: a reader's 50:23 that covers
    // 50:23 to 51:1 is written in full.
    const bool ownChapter = first.chapter != verse.address.chapter || last.chapter != verse.address.chapter;
    if (ownChapter) return verseSpan(first, last, kEnDash);
    std::string written = std::to_string(first.verse);
    if (last.verse != first.verse) written.append(kEnDash).append(std::to_string(last.verse));
    return written;
}

std::string ownReference(std::string_view abbreviation, const text::TextVerse& verse, std::string_view otherBook) {
    if (!verse.own) return {};
    const std::string numbers = verseSpan(verse.own->first, verse.own->last, "-");
    if (!otherBook.empty()) return std::string(otherBook).append(" ").append(numbers);
    return cp1251::toUtf8(text::bookReference(abbreviation, numbers));
}

std::optional<CitationPieces> textCitationPieces(std::string_view abbreviation,
                                                 const std::vector<text::TextVerse>& verses, std::string_view textName,
                                                 const CitationFormat& format, std::string_view otherBook) {
    // Points into verses, so it lives no longer than this call. The filter guarantees that own
    // holds a value in everything below.
    std::vector<const text::TextVerse*> present;
    for (const text::TextVerse& verse : verses)
        if (verse.own) present.push_back(&verse);
    if (present.empty()) return std::nullopt;
    const text::OwnVerses& first = *present.front()->own;
    const text::OwnVerses& last = *present.back()->own;

    CitationPieces pieces;
    pieces.referenceFirst = format.reference == CitationFormat::Reference::Before;
    // Only the two ends count: if 3 and 5 are present and 4 is lacking, the numbers still run from
    // 3 to 5.
    const std::string numbers = verseSpan(first.first, last.last, pieces.referenceFirst ? "-" : kEnDash);
    pieces.reference.assign(1, pieces.referenceFirst ? '[' : '(');
    if (!otherBook.empty())
        pieces.reference.append(otherBook).append(" ").append(numbers);
    else if (pieces.referenceFirst)
        pieces.reference.append(cp1251::toUtf8(text::bookReference(abbreviation, numbers)));
    else
        pieces.reference.append(cp1251::toUtf8(abbreviation)).append(" ").append(numbers);
    pieces.reference.append(", ").append(textName).append(pieces.referenceFirst ? "]" : ")");

    const char between = format.paragraph ? ' ' : '\n';
    for (const text::TextVerse* verse : present) {
        if (!pieces.verses.empty()) pieces.verses += between;
        if (format.verseNumbers) {
            const text::VerseAddress& own = verse->own->first;
            // Every verse outside the first verse's chapter carries its chapter: 3:36, 4:1 and 4:2
            // are numbered 36, 4:1 and 4:2.
            if (own.chapter != first.first.chapter && verse != present.front())
                pieces.verses.append(verseSpan(own, own, {}));
            else
                pieces.verses.append(std::to_string(own.verse));
            pieces.verses.append(" ");
        }
        pieces.verses += flattened(verse->text);
    }
    // A single verse stays on the reference's line even when each verse has its own line.
    pieces.joint = present.size() > 1 && !format.paragraph ? '\n' : ' ';
    return pieces;
}

}  // namespace lexaro::navigation

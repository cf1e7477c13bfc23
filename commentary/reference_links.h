#pragma once
// The references inside a commentary or supplement ("Мф.12:23; 22:42–45", "2 Цар.1:14,16",
// "Исх. 28:41; Лев. 16:32", and bare "(1:12–13)" inside the commentary on one book), each read
// with the program's one reference reader and made a link when it names verses of the text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "navigation/reference_place.h"
#include "text/bible_text.h"
#include "text/scripture.h"
#include "text/verse_range.h"

namespace lexaro::commentary {

struct FoundReference {
    std::size_t begin = 0;  // in bytes of the plain text searched
    std::size_t end = 0;
    std::string written;                    // UTF-8, as written: one range of a list
    std::optional<text::VerseRange> range;  // nothing: the text has no such verses
    std::string why;                        // UTF-8, when there is no range: why it stays plain
};

// In plain UTF-8 text. book: the book of a commentary, for references without one; 0 for none.
std::vector<FoundReference> findReferences(const text::Scripture& scripture, std::string_view text, int book);

// Every reference of the text (UTF-8 HTML; headings left alone) that names verses made a link
// to them; the others stay as they were.
std::string withReferenceLinks(const text::Scripture& scripture, std::string_view html, int book);
// And the references found in it, for the record of those left plain.
std::vector<FoundReference> referencesInHtml(const text::Scripture& scripture, std::string_view html, int book);

// A link's target and back: "verses:43.1.12-1.13".
std::string linkOf(const text::VerseRange& range);
std::optional<text::VerseRange> rangeOfLink(std::string_view link);

// Where a link's verses are in the text, for the view to go to.
navigation::ReferencePlace placeOf(const text::Scripture& scripture, const text::VerseRange& range);

// The first verses of a range (kShownVerses at most, "…" after them when there are more) with
// its reference, in cp1251, as a hover shows them, their words from text, the scripture's own;
// nothing when the text lacks them.
inline constexpr int kShownVerses = 3;
std::optional<std::string> versesForHover(const text::Scripture& scripture, const text::BibleText& text,
                                          const text::VerseRange& range);

}  // namespace lexaro::commentary

#pragma once
// A passage of verses as one plain-text citation with its reference, in the reader's chosen form:
// "[Ин.3:16-18] Ибо так…" or "Ибо так… (Ин. 3:16–18)". Named in the scripture, its words read
// from the scripture's own text verse by verse, so no heading, marker or structure character of
// the scripture gets in.

#include <optional>
#include <string>
#include <string_view>

#include "text/bible_text.h"
#include "text/scripture.h"
#include "text/verse_range.h"

namespace lexaro::navigation {

using text::VerseRange;

struct CitationFormat {
    enum class Reference { Before, After };
    Reference reference = Reference::Before;  // "[Ин.3:16-18] …" or "… (Ин. 3:16–18)"
    bool verseNumbers = false;  // "16 Ибо так… 17 Ибо не послал…"; "4:1" where a chapter starts
    bool paragraph = false;     // the verses run on in one paragraph, not one line each
};

// The verses a selection from start to end (offsets, end excluded; an empty selection counts as
// the caret's line) touches, within the book of the first of them. Nothing when it touches no
// numbered verse.
std::optional<VerseRange> selectedVerses(const text::Scripture& scripture, text::Offset start, text::Offset end);

// A citation's reference and verses apart, so that rich text can set the reference off.
struct CitationPieces {
    std::string reference;  // "[Ин.3:16-18]" or "(Ин. 3:16–18)"
    std::string verses;
    bool referenceFirst = true;
    char joint = ' ';  // between the two: a blank, or a line break when the verses take several lines
    std::string joined() const;
};

// The citation in cp1251, lines joined by '\n' without a final one. A single verse is one line
// whatever the layout; on several lines the reference stands on a line of its own. Nothing when
// the range is reversed or names a verse the text does not have. text: the scripture's own text
// (its SynodalText).
std::optional<std::string> citation(const text::Scripture& scripture, const text::BibleText& text,
                                    const VerseRange& range, const CitationFormat& format);
std::optional<CitationPieces> citationPieces(const text::Scripture& scripture, const text::BibleText& text,
                                             const VerseRange& range, const CitationFormat& format);

// The numbers of a run of verses, "3:16", "3:16-18", "3:36-4:2", with the dash given; a verse 0
// (a book's introduction, where SWORD keeps Sirach's preface) is written by its chapter alone.
std::string verseSpan(const text::VerseAddress& first, const text::VerseAddress& last, std::string_view dash);

// A verse as one line of a citation: control characters would break the chosen layout.
std::string flattened(std::string body);

// The first words of a text (cp1251), "…" after them when it runs on: what a list shows of a verse.
std::string firstWords(std::string_view text, int words);

}  // namespace lexaro::navigation

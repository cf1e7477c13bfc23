#pragma once
// The reader's own marks on the text: a highlight in one of six colours, or a note (Markdown) that
// leaves the verse uncoloured. Each covers a run of verses of one book, keyed by the reader's verse
// addresses, never by text offsets, so that it survives any change of the text's layout. Every
// string here is UTF-8: a note is the reader's own text and may hold letters cp1251 lacks.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/address.h"

namespace lexaro::study {

using MarkId = std::int64_t;
using LabelId = std::int64_t;
// Milliseconds since 1970-01-01 UTC.
using Moment = std::int64_t;

enum class MarkKind { Highlight = 1, Note = 2 };

// The six colours a highlight or a label can take; None for a note (and a label without colour).
// The numbers are stored in the database and never change.
enum class Colour { None = 0, Yellow = 1, Green = 2, Blue = 3, Pink = 4, Orange = 5, Violet = 6 };
inline constexpr std::array<Colour, 6> kColours = {Colour::Yellow, Colour::Green,  Colour::Blue,
                                                   Colour::Pink,   Colour::Orange, Colour::Violet};

// The colour's word in the backup file and on the command line: "yellow" … "violet", "" for None.
std::string_view colourKey(Colour colour);
// Its Russian name for menus and listings: "жёлтый" … "фиолетовый", "" for None.
std::string_view colourName(Colour colour);
// A colour by its key or its Russian name (any case, ё or е); nothing for an unknown word.
std::optional<Colour> colourOfWord(std::string_view word);

// "выделение" or "заметка".
std::string_view kindName(MarkKind kind);
// "highlight" or "note", the backup file's words.
std::string_view kindKey(MarkKind kind);
std::optional<MarkKind> kindOfKey(std::string_view key);

struct Mark {
    MarkId id = 0;    // the database's; 0 for a mark not yet stored
    std::string uid;  // 32 hex digits, the same in every database the mark is copied to (import merges by it)
    MarkKind kind = MarkKind::Highlight;
    Colour colour = Colour::Yellow;  // None for a note
    text::VerseAddress first;        // first <= last, both in one book; may cross chapters
    text::VerseAddress last;
    std::string note;             // Markdown; empty for a highlight
    std::vector<LabelId> labels;  // ascending
    Moment created = 0;
    Moment changed = 0;
};

struct Label {
    LabelId id = 0;
    std::string name;  // unique, compared ignoring case and ё/е
    Colour colour = Colour::None;
};

// Whether the mark covers the verse (first <= verse <= last), for painting a chapter's verses.
inline bool covers(const Mark& mark, const text::VerseAddress& verse) {
    return !(verse < mark.first) && !(mark.last < verse);
}

// Whether a mark's verses are addresses the reader's text can have (a book of the 77, a chapter
// it has, chapter 0 only in Sirach, verses from 1 and at most 200), first <= last in one book, and
// its kind and colour agree (a highlight has a colour, a note none). The Russian reason otherwise.
std::optional<std::string> markProblem(const Mark& mark);

// The mark's reference with the reader's abbreviations: "Ин.3:16", "Ин.3:16-18", "Ин.3:36-4:2";
// the verses of Sirach's preface as "Сир.Пред.:1".
std::string markReference(const Mark& mark);

// A note's first lines, for a marker's tooltip: at most lines lines and chars letters, "…" when cut.
std::string notePreview(std::string_view note, int lines = 3, int chars = 200);

}  // namespace lexaro::study

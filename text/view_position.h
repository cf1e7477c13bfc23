#pragma once
// The text view keeps one character per line break where the text keeps CR LF.
// These are the only places that translate between the two numberings.

#include <cstddef>
#include <string>

#include "text/scripture.h"

namespace lexaro::text {

// For an offset in line L the view position is offset - L; an offset on the CR or LF
// of a line break maps to the end of its line.
int viewPositionOf(const Scripture& scripture, Offset offset);
Offset offsetOfViewPosition(const Scripture& scripture, int viewPosition);

// The text as the view holds it: UTF-16, each CR LF a single character. A break in front of a
// verse is a line separator (U+2028), any other a paragraph break (LF): a chapter's verses are
// one paragraph of the view, which lays out and keeps a paragraph at a time, so the view holds
// some fifteen hundred paragraphs rather than one per line.
inline constexpr char16_t kVerseBreak = u'\u2028';
inline constexpr char16_t kParagraphBreak = u'\n';
std::size_t viewTextSize(const Scripture& scripture);
// Writes exactly viewTextSize() units, so a caller can fill its own string without a copy.
void writeViewText(const Scripture& scripture, char16_t* out);
std::u16string viewTextOf(const Scripture& scripture);

}  // namespace lexaro::text

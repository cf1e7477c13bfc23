#pragma once
// A passage on the clipboard as one citation: plain text for every program, and rich text with
// the reference in bold for those that take it.

#include <QString>

#include "navigation/citation.h"
#include "text/scripture.h"

class QMimeData;

namespace lexaro::reader {

// The rich-text form: escaped, the reference in bold, line breaks kept.
QString citationHtml(const navigation::CitationPieces& pieces);

// Puts the citation of the verses start..end touches (an empty selection: the caret's verse) on
// the clipboard, their words from text, the scripture's own. False, leaving the clipboard alone,
// when they touch no verse.
bool copyCitation(const text::Scripture& scripture, const text::BibleText& text, text::Offset start, text::Offset end,
                  const navigation::CitationFormat& format);

}  // namespace lexaro::reader

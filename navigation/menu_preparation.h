#pragma once
// What the text view's context menu learns about the caret each time it opens: the word under
// the caret, the verse the caret is in, and that verse's reference.

#include <optional>
#include <string>

#include "text/bible_text.h"
#include "text/reference.h"
#include "text/scripture.h"

namespace lexaro::navigation {

struct MenuPreparation {
    std::optional<std::string> word;  // a word of two or more letters ending at the caret (cp1251)
    std::string verseBody;            // the caret's verse text (cp1251), empty off a verse line and at its end
    std::string verseReference;       // "Быт.1:1"; empty when there is nothing to copy
};

// caret: the view's selection start. place: what the last showing of the caret left. text: the
// scripture's own text (its SynodalText), which the verse is read from.
MenuPreparation prepareMenu(const text::Scripture& scripture, const text::BibleText& text, text::Offset caret,
                            const text::ReferenceState& place);

// What copying the verse puts on the clipboard: "[Быт.1:1] В начале ...".
std::string verseCopyText(const MenuPreparation& preparation);

}  // namespace lexaro::navigation

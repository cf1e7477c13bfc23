#include "navigation/verse_line.h"

#include "navigation/menu_preparation.h"
#include "text/reference.h"

namespace lexaro::navigation {

std::optional<VerseLine> verseLine(const text::Scripture& scripture, const text::BibleText& text, int book, int chapter,
                                   int verse) {
    const auto offsets = scripture.offsetsOf({book, chapter, verse});
    if (!offsets) return std::nullopt;
    const text::Offset caret = offsets->caret;  // the verse's first letter, after the number and its tab
    // Named and read as a press there shows the place, then as the text menu prepares the copy.
    text::ReferenceState place;
    place.show(text::referenceAt(scripture, caret), scripture.books());
    MenuPreparation preparation = prepareMenu(scripture, text, caret, place);
    if (preparation.verseReference.empty()) return std::nullopt;
    return VerseLine{chapter, verse, caret, std::move(preparation.verseReference), std::move(preparation.verseBody)};
}

std::string verseLineCopy(const VerseLine& line) { return verseCopyText({std::nullopt, line.body, line.reference}); }

}  // namespace lexaro::navigation

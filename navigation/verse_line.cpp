#include "navigation/verse_line.h"

#include "navigation/menu_preparation.h"
#include "text/reference.h"
#include "text/synodal_text.h"

namespace lexaro::navigation {

std::optional<VerseLine> verseLine(const text::Scripture& scripture, int book, int chapter, int verse) {
    const auto offsets = scripture.offsetsOf({book, chapter, verse});
    const auto body = text::verseTextOf(scripture, {book, chapter, verse});  // the text every text view shows
    if (!offsets || !body) return std::nullopt;
    const text::Offset caret = offsets->caret;  // the verse's first letter, after the number and its tab
    // Named as a press there shows the place, then as the text menu prepares the copy.
    text::ReferenceState place;
    place.show(text::referenceAt(scripture, caret), scripture.books());
    MenuPreparation preparation = prepareMenu(scripture, caret, place);
    if (preparation.verseReference.empty()) return std::nullopt;
    return VerseLine{chapter, verse, caret, std::move(preparation.verseReference), std::string(*body)};
}

std::string verseLineCopy(const VerseLine& line) { return verseCopyText({std::nullopt, line.body, line.reference}); }

}  // namespace lexaro::navigation

#include "navigation/verse_line.h"

#include "goto/verse_address.h"
#include "navigation/menu_preparation.h"
#include "text/reference.h"

namespace lexaro::navigation {

std::optional<VerseLine> verseLine(const text::Scripture& scripture, int book, int chapter, int verse) {
    // The searches below would run on into the next chapter for a verse past the last.
    if (verse < 1 || verse > scripture.verseCount(book, chapter)) return std::nullopt;
    const auto hits =
        go::findChapterVerse(scripture, go::chapterText(chapter), go::verseText(verse), scripture.books().start(book));
    if (!hits) return std::nullopt;
    // The caret on the verse's first letter, after the number and its tab.
    const int line = scripture.lineOf(hits->verse);
    const auto tab = scripture.lineText(line).find('\t', 1);
    if (tab == std::string_view::npos) return std::nullopt;
    const text::Offset caret = scripture.line(line).start + static_cast<text::Offset>(tab) + 1;
    // Named as a press there shows the place, then as the text menu prepares the copy.
    text::ReferenceState place;
    place.show(text::referenceAt(scripture, caret), scripture.books());
    MenuPreparation preparation = prepareMenu(scripture, caret, place);
    if (preparation.verseReference.empty()) return std::nullopt;
    return VerseLine{chapter, verse, caret, std::move(preparation.verseReference), std::move(preparation.verseBody)};
}

std::string verseLineCopy(const VerseLine& line) { return verseCopyText({std::nullopt, line.body, line.reference}); }

}  // namespace lexaro::navigation

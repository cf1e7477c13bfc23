// The scripture grammar: any text is checked without a crash, and a text that passes gives
// a reference for every offset.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "text/grammar.h"
#include "text/reference.h"
#include "text/scripture.h"
#include "text/view_position.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    const std::string textCopy(reinterpret_cast<const char*>(data), size);
    text::GrammarRules rules;
    rules.chapterCounts = {2, 3, 1};  // the seed: psalm 3 stands under the inner heading
    rules.psalmsBook = 2;
    rules.prefaceBook = 3;
    auto result = text::checkScripture(textCopy, rules);
    if (!result.ok()) return 0;
    std::vector<text::BookEntry> books = {{"A", "A.", 2, 0, {}}, {"B", "\xCF\xF1.", 3, 0, {}}, {"C", "C.", 1, 0, {}}};
    const text::Scripture scripture(textCopy, std::move(result.layout), std::move(books));
    text::ReferenceState state;
    for (text::Offset offset = 0; offset < scripture.size(); ++offset) {
        const auto reference = text::referenceAt(scripture, offset);
        if (reference.book < 1 || reference.book > 3) std::abort();
        state.show(reference, scripture.books());
        const int position = text::viewPositionOf(scripture, offset);
        if (text::offsetOfViewPosition(scripture, position) > scripture.size()) std::abort();
    }
    return 0;
}

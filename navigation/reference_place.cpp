/*
 * Checks the ranges of a typed reference against the scripture and turns them into offsets for the
 * view. locateRange converts the digits, then tests chapters, verses and order in that sequence,
 * so the first test to fail decides the problem reported. locateReference runs every range through
 * it but keeps only the first range's place.
 */
#include "navigation/reference_place.h"

#include <algorithm>

namespace lexaro::navigation {
namespace {

constexpr int kBeyondAnyNumber = 1'000'000;

// The value of a run of digits, however long, stopped at kBeyondAnyNumber.
int numberOf(const std::string& digits) {
    int value = 0;
    // Capping after each digit keeps the product near ten million at most, so int cannot overflow:
    // "12345678" reaches 1234567, is cut to 1000000, then 10000008 is cut again. No digits give 0.
    for (const char digit : digits) value = std::min(value * 10 + (digit - '0'), kBeyondAnyNumber);
    return value;
}

ReferencePlace refused(PlaceProblem problem, int missing, int chapter = 0) {
    ReferencePlace place;
    place.problem = problem;
    place.missingNumber = missing;
    place.chapterOfVerse = chapter;
    return place;
}

ReferencePlace locateRange(const text::Scripture& scripture, int book, const text::TypedRange& typed) {
    const int chapter = numberOf(typed.chapter);
    const int lastChapter = typed.lastChapter.empty() ? chapter : numberOf(typed.lastChapter);
    // A verse count of 0 means the chapter is absent. Testing this first keeps a missing chapter
    // from being reported as a missing verse.
    for (const int each : {chapter, lastChapter})
        if (scripture.verseCount(book, each) == 0) return refused(PlaceProblem::NoChapter, each);
    const bool wholeChapter = typed.firstVerse.empty();
    const int firstVerse = wholeChapter ? 1 : numberOf(typed.firstVerse);
    const int lastVerse = typed.lastVerse.empty() ? firstVerse : numberOf(typed.lastVerse);
    for (const auto& [inChapter, verse] : {std::pair{chapter, firstVerse}, std::pair{lastChapter, lastVerse}})
        if (verse < 1 || verse > scripture.verseCount(book, inChapter))
            return refused(PlaceProblem::NoVerse, verse, inChapter);
    // Verses are compared only within one chapter: 3:5 to 3:2 is reversed, 3:16 to 4:2 is not.
    if (lastChapter < chapter || (lastChapter == chapter && lastVerse < firstVerse))
        return refused(PlaceProblem::Reversed, 0);

    const auto first = scripture.offsetsOf({book, chapter, firstVerse});
    const auto last = scripture.offsetsOf({book, lastChapter, lastVerse});
    if (!first || !last) return refused(PlaceProblem::NoVerse, firstVerse, chapter);
    ReferencePlace place;
    place.range = {book, chapter, firstVerse, lastChapter, lastVerse};
    place.caret = first->caret;
    place.selectionEnd = place.caret;
    // Equal carets mean a single verse, which selects nothing.
    if (first->caret != last->caret) place.selectionEnd = scripture.lineEnd(scripture.lineOf(last->caret));
    return place;
}

}  // namespace

ReferencePlace locateReference(const text::Scripture& scripture, const text::TypedReference& reference) {
    const int book = reference.book;
    if (reference.ranges.empty()) {  // the book alone: its heading
        ReferencePlace place;
        place.range = {book, 1, 1, 1, 1};
        place.caret = place.selectionEnd = scripture.books().start(book);
        return place;
    }
    // A list leads to its first range once every range is found in the text.
    const ReferencePlace first = locateRange(scripture, book, reference.ranges.front());
    // Later ranges are located only for their problems; their offsets are dropped. A failed first
    // range skips the loop and is returned itself.
    for (std::size_t each = 1; first.ok() && each < reference.ranges.size(); ++each)
        if (ReferencePlace later = locateRange(scripture, book, reference.ranges[each]); !later.ok()) return later;
    return first;
}

}  // namespace lexaro::navigation

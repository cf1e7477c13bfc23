#pragma once
// Where a typed reference leads in the text: the verses it names and the offsets the view moves
// to, or why it leads nowhere (a chapter or verse the book does not have, a reversed range).

#include "navigation/citation.h"
#include "text/scripture.h"
#include "text/typed_reference.h"

namespace lexaro::navigation {

enum class PlaceProblem { None, NoChapter, NoVerse, Reversed };

struct ReferencePlace {
    PlaceProblem problem = PlaceProblem::None;
    int missingNumber = 0;   // the chapter or verse that does not exist (capped at a million)
    int chapterOfVerse = 0;  // the chapter that lacks missingNumber as a verse
    VerseRange range;        // a book alone: its first verse; a chapter alone: its first verse
    text::Offset caret = 0;  // the first verse's first letter, or the heading of a book alone
    // The end of the last verse's text when the reference names several verses; caret otherwise.
    text::Offset selectionEnd = 0;
    bool ok() const { return problem == PlaceProblem::None; }
};

// reference must have been read without a problem. A list leads to its first range; a range of it
// the text lacks is the problem named.
ReferencePlace locateReference(const text::Scripture& scripture, const text::TypedReference& reference);

}  // namespace lexaro::navigation

/*
 * Turns a caret offset into book, chapter and verse, and keeps the texts of the four status
 * panels. referenceAt works the place out from the nearest lines at or above the caret, and
 * ReferenceState::show takes the result into its references and panels, while showPassage writes
 * the panels alone. spokenPlace reads the panel texts back, so it relies on their three-character
 * labels.
 */
#include "text/reference.h"

#include <algorithm>

#include "text/cp1251.h"

namespace lexaro::text {
namespace {

constexpr auto kPsalmsAbbreviation = cp1251::literal("Пс.");
constexpr auto kPsalmLabel = cp1251::literal("Пс.");
constexpr auto kChapterLabel = cp1251::literal("Гл.");
constexpr auto kVerseLabel = cp1251::literal("Ст.");

// A marker's number as the three characters after its prefix, blanks filling up.
std::string chapterText(int number) {
    std::string text = std::to_string(number);
    if (text.size() < 3) text.resize(3, ' ');
    return text;
}

// Whether a line of a book lies above its first chapter while the book opens with a preface.
bool inPrefaceOf(const Scripture& scripture, int book, int lineIndex) {
    if (book <= 0) return false;
    const int heading = scripture.lineOf(scripture.books().start(book));
    const bool opensWithPreface =
        heading + 1 < scripture.lineCount() && scripture.line(heading + 1).kind == LineKind::Preface;
    // A book's own heading opens no chapter, so above the first marker the nearest opening line
    // lies before that heading, or is -1.
    return opensWithPreface && scripture.chapterLineAtOrAbove(lineIndex) < heading;
}

// "Пс." before a psalm's number, "Гл." before any other chapter's.
std::string_view chapterLabel(std::string_view bookAbbreviation) {
    return bookAbbreviation == kPsalmsAbbreviation.view() ? kPsalmLabel.view() : kChapterLabel.view();
}

// A panel's number: what follows its three-character label, without the blanks that pad it.
std::string_view panelNumber(const std::string& panel) {
    // The labels are three cp1251 bytes, so "Гл.5  " yields "5". The min keeps substr from
    // throwing on a cleared panel; the result points into panel's storage.
    std::string_view number = std::string_view(panel).substr(std::min<std::size_t>(panel.size(), 3));
    while (!number.empty() && number.back() == ' ') number.remove_suffix(1);
    return number;
}

}  // namespace

CaretReference referenceAt(const Scripture& scripture, Offset caret) {
    CaretReference reference;
    const int lineIndex = scripture.lineOf(std::clamp<Offset>(caret, 0, std::max<Offset>(scripture.size() - 1, 0)));
    const Offset lineStart = scripture.line(lineIndex).start;
    reference.book = scripture.books().bookOfOffset(lineStart);
    reference.chapter.assign(1, '1');  // not = "1": GCC 12 warns falsely (-Wrestrict) about that
    reference.inPreface = inPrefaceOf(scripture, reference.book, lineIndex);

    // Empty and preface lines are no anchors: the preface line resolves to the heading above it,
    // the empty line before a later book to the last verse above.
    const int anchor = scripture.anchorLineAtOrAbove(lineIndex);
    if (anchor < 0 || scripture.line(anchor).kind == LineKind::Heading) {
        reference.onHeading = true;
        return reference;
    }
    const LineRecord& anchorLine = scripture.line(anchor);
    reference.verse = isMarker(anchorLine.kind) ? std::string() : std::to_string(anchorLine.number);

    // The chapter's opening line: a marker, or the inner heading that opens the last psalm.
    const int opening = scripture.chapterLineAtOrAbove(lineIndex);
    // For Sirach's preface verses the nearest opening line belongs to an earlier book, whose
    // chapter number must not appear. With no opening line at all the default "1" stays.
    if (opening >= 0) {
        const bool openingInOtherBook =
            reference.book > 0 && scripture.line(opening).start < scripture.books().start(reference.book);
        reference.chapter = openingInOtherBook ? std::string() : chapterText(scripture.line(opening).number);
    }
    return reference;
}

bool ReferenceState::show(const CaretReference& reference, const BookTable& books) {
    // Book 0 leaves the previous book in place. The "1" survives this call only on a heading;
    // otherwise the line's own chapter replaces it below.
    if (reference.book > 0) {
        current_.chapter.assign(1, '1');
        current_.book = books.book(reference.book).abbreviation;
        current_.inPreface = reference.inPreface;
    }
    // shown_ keeps the last place that was not a heading, and the emptied panels make spokenPlace
    // give the title alone.
    if (reference.onHeading) {
        panels_[BookPanel] = current_.book;
        panels_[ChapterPanel].clear();
        panels_[VersePanel].clear();
        return false;
    }
    current_.chapter = reference.chapter;
    current_.verse = reference.verse;
    shown_ = current_;
    panels_[BookPanel] = current_.book;
    panels_[ChapterPanel] = std::string(chapterLabel(current_.book)) + current_.chapter;
    panels_[VersePanel] = std::string(kVerseLabel.view()) + current_.verse;
    panels_[NotePanel].clear();
    return true;
}

void ReferenceState::showPassage(const BookTable& books, int book, int chapter, int verse, std::string note) {
    // book must lie in 1..count(), since the table indexes without a check.
    const std::string& abbreviation = books.book(book).abbreviation;
    panels_ = {abbreviation, std::string(chapterLabel(abbreviation)) + std::to_string(chapter),
               std::string(kVerseLabel.view()) + std::to_string(verse), std::move(note)};
}

std::string spokenPlace(std::string_view title, const ReferenceState& state) {
    static constexpr auto kChapter = cp1251::literal(", глава ");
    static constexpr auto kPsalm = cp1251::literal(", псалом ");
    static constexpr auto kVerse = cp1251::literal(", стих ");
    std::string spoken(title);
    const std::string& chapter = state.panel(ReferenceState::ChapterPanel);
    if (const std::string_view number = panelNumber(chapter); !number.empty()) {
        // The panel's label picks the word, not current(), which showPassage leaves behind:
        // "Пс.151" with "Ст.3" adds ", псалом 151, стих 3".
        spoken += chapter.starts_with(kPsalmLabel.view()) ? kPsalm.view() : kChapter.view();
        spoken += number;
    }
    if (const std::string_view verse = panelNumber(state.panel(ReferenceState::VersePanel)); !verse.empty()) {
        spoken += kVerse.view();
        spoken += verse;
    }
    return spoken;
}

}  // namespace lexaro::text

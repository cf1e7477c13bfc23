#include "navigation/menu_preparation.h"

#include "text/book_table.h"
#include "text/cp1251.h"

namespace lexaro::navigation {
namespace {

constexpr std::size_t kMaxReference = 255;
constexpr auto kVerseLabel = cp1251::literal("Ст.");

// Letters are the cp1251 Russian alphabet, capital and small, without Ё and ё.
bool isLetter(std::string_view text, text::Offset at) {
    return at >= 0 && at < static_cast<text::Offset>(text.size()) && static_cast<unsigned char>(text[at]) >= 0xC0;
}

// Blanks and control characters off both ends.
std::string trimmed(std::string_view text) {
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// The word the character before the caret belongs to.
std::string wordBefore(std::string_view text, text::Offset caret) {
    text::Offset first = caret - 1;
    while (isLetter(text, first)) --first;
    text::Offset last = caret - 1;
    while (isLetter(text, last)) ++last;
    return last - first - 1 > 0 ? std::string(text.substr(first + 1, last - first - 1)) : std::string();
}

// The whole text of the caret's verse (cp1251), wherever on its line the caret stands before the
// line's end: a jump leaves it on the leading tab, a click may put it on the number. The line
// index names the verse, so numbers inside a verse do not cut it short.
std::string verseBodyAt(const text::Scripture& scripture, const text::BibleText& text, text::Offset caret) {
    if (caret < 0 || caret >= scripture.size()) return {};
    const int line = scripture.lineOf(caret);
    if (!text::isVerse(scripture.line(line).kind) || caret >= scripture.lineEnd(line)) return {};
    const auto address = scripture.addressOfLine(line);
    if (!address) return {};
    const text::TextVerse verse = text.verse(*address);
    // The text speaks UTF-8; the reader's copies are cp1251 still. Every copied verse is read here.
    std::string body = verse.own ? cp1251::fromUtf8(verse.text) : std::string();
    return body.size() > 1 ? body : std::string();
}

}  // namespace

MenuPreparation prepareMenu(const text::Scripture& scripture, const text::BibleText& text, text::Offset caret,
                            const text::ReferenceState& place) {
    MenuPreparation preparation;
    if (std::string word = wordBefore(scripture.text(), caret); word.size() >= 2) preparation.word = std::move(word);
    preparation.verseBody = verseBodyAt(scripture, text, caret);

    using Panel = text::ReferenceState::Panel;
    const bool chapterShown = !trimmed(place.panel(Panel::ChapterPanel)).empty();
    const bool verseShown = trimmed(place.panel(Panel::VersePanel)) != kVerseLabel.view();
    if (!preparation.verseBody.empty() && chapterShown && verseShown) {
        const auto& shown = place.shown();
        std::string reference = text::bookReference(shown.book, trimmed(shown.chapter) + ":" + trimmed(shown.verse));
        if (reference.size() > kMaxReference) reference.resize(kMaxReference);
        preparation.verseReference = std::move(reference);
    }
    return preparation;
}

std::string verseCopyText(const MenuPreparation& preparation) {
    return "[" + preparation.verseReference + "] " + preparation.verseBody;
}

}  // namespace lexaro::navigation

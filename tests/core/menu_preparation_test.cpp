#include "navigation/menu_preparation.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/synodal_text.h"

namespace lexaro::navigation {
namespace {

using text::Offset;
using text::Scripture;

struct Prepared {
    std::string word;  // "-" when none
    std::string body;
    std::string reference;
};

// The reader's own text, which the copied verse is read from.
const text::SynodalText& synodal() {
    static const text::SynodalText text(Scripture::bible());
    return text;
}

// Prepares the menu as after a mouse press at offset in a fresh program.
Prepared prepareAt(Offset offset) {
    const auto& bible = Scripture::bible();
    text::ReferenceState place;
    place.show(text::referenceAt(bible, offset), bible.books());
    const auto prepared = prepareMenu(bible, synodal(), offset, place);
    return {prepared.word ? cp1251::toUtf8(*prepared.word) : "-", cp1251::toUtf8(prepared.verseBody),
            cp1251::toUtf8(prepared.verseReference)};
}

Offset offsetOf(const char* utf8, Offset from = 0) {
    return static_cast<Offset>(Scripture::bible().text().find(cp1251::fromUtf8(utf8), from));
}

TEST(MenuPreparation, WordsVersesAndReferencesAroundTheCaret) {
    const auto& bible = Scripture::bible();
    const Offset god = offsetOf("Бог небо");
    const std::string verse = "В начале сотворил Бог небо и землю.";

    const Prepared after = prepareAt(god + 3);
    EXPECT_EQ(after.word, "Бог");
    EXPECT_EQ(after.body, verse);
    EXPECT_EQ(after.reference, "Быт.1:1");
    EXPECT_EQ(cp1251::toUtf8(verseCopyText({std::nullopt, cp1251::fromUtf8(verse), cp1251::fromUtf8("Быт.1:1")})),
              "[Быт.1:1] В начале сотворил Бог небо и землю.");

    EXPECT_EQ(prepareAt(god).word, "-");                        // just before the word
    EXPECT_EQ(prepareAt(god + 1).word, "Бог");                  // inside it: the whole word
    EXPECT_EQ(prepareAt(offsetOf("и землю") + 1).word, "-");    // a one-letter word
    EXPECT_EQ(prepareAt(bible.line(2).start + 3).body, verse);  // the verse's first letter

    for (Offset off : {bible.lineEnd(2),         // just before the line break
                       bible.line(1).start + 2,  // on the marker "Гл.1"
                       Offset{3}}) {             // on the heading
        const Prepared nothing = prepareAt(off);
        EXPECT_EQ(nothing.body, "") << off;
        EXPECT_EQ(nothing.reference, "") << off;
    }
}

// A jump leaves the caret on the line's leading tab: from there, and from the verse number, the
// verse copies just as from inside its text.
TEST(MenuPreparation, TheTabAndTheNumberOfAVerseLineCopyThatVerse) {
    const auto& bible = Scripture::bible();
    const Offset john = offsetOf("Ибо так возлюбил Бог мир");
    const int line = bible.lineOf(john);
    const Prepared inside = prepareAt(john + 5);
    ASSERT_EQ(inside.reference, "Ин.3:16");
    for (Offset off : {bible.line(line).start, bible.line(line).start + 1, bible.line(line).start + 2,
                       bible.line(line).start + 3}) {  // the tab, the two digits, the tab after them
        const Prepared prepared = prepareAt(off);
        EXPECT_EQ(prepared.reference, inside.reference) << off - bible.line(line).start;
        EXPECT_EQ(prepared.body, inside.body) << off - bible.line(line).start;
    }
}

TEST(MenuPreparation, AVerseWithANumberInsideItIsTakenWhole) {
    const Offset adam = offsetOf("Адам жил сто тридцать [230]");
    const Prepared prepared = prepareAt(adam + 40);
    EXPECT_EQ(prepared.reference, "Быт.5:3");
    EXPECT_TRUE(prepared.body.starts_with("Адам жил сто тридцать [230] лет и родил [сына]")) << prepared.body;
    EXPECT_EQ(prepared.body.back(), '.');
}

TEST(MenuPreparation, LatinLettersAndYoEndAWord) {
    const auto& bible = Scripture::bible();
    const Offset yo = offsetOf("ещё");
    if (yo >= 0 && yo < bible.size()) {
        EXPECT_EQ(prepareAt(yo + 3).word, "-");  // "ё" is no letter here
    }
    const Offset plain = offsetOf("землю.");
    EXPECT_EQ(prepareAt(plain + 5).word, "землю");
}

// On every verse line of the text, from its leading tab to its last letter, the verse copied is
// the line's words after the number and its tab.
TEST(MenuPreparation, EveryVerseLineCopiesItsWords) {
    const auto& bible = Scripture::bible();
    int verses = 0;
    for (int line = 0; line < bible.lineCount(); ++line) {
        if (!text::isVerse(bible.line(line).kind)) continue;
        const std::string_view written = bible.lineText(line);
        const std::string_view words = written.substr(written.find('\t', 1) + 1);
        for (const Offset at : {bible.line(line).start, bible.lineEnd(line) - 1}) {
            text::ReferenceState place;
            place.show(text::referenceAt(bible, at), bible.books());
            ASSERT_EQ(prepareMenu(bible, synodal(), at, place).verseBody, words) << line;
        }
        ++verses;
    }
    EXPECT_GT(verses, 37000);
}

}  // namespace
}  // namespace lexaro::navigation

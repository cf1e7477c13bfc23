// Another text's verses as the windows name them: its own numbers beside the reader's verse, its
// own reference, and a citation that names the text.

#include "navigation/text_citation.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"

using lexaro::navigation::CitationFormat;
using lexaro::navigation::ownNumbers;
using lexaro::navigation::ownReference;
using lexaro::navigation::textCitationPieces;
using lexaro::text::OwnVerses;
using lexaro::text::TextVerse;
using lexaro::text::VerseAddress;

namespace {

constexpr int kPsalms = 22;
constexpr int kRomans = 63;

// A verse without a place of its own gets no words, even if some are passed, as a text gives one
// it lacks.
TextVerse verse(VerseAddress reader, std::optional<OwnVerses> own, std::string text = "слово") {
    return {reader, own, own ? std::move(text) : std::string()};
}

// A last of 0 means a single verse: at(22, 51, 3) runs from 51:3 to 51:3, and at(22, 10, 1, 2)
// from 10:1 to 10:2.
OwnVerses at(int book, int chapter, int first, int last = 0) {
    return {{book, chapter, first}, {book, chapter, last ? last : first}};
}

// Abbreviations go in as cp1251, while the expected results below are UTF-8.
const std::string kPsalmsAbbreviation = lexaro::cp1251::fromUtf8("Пс.");
const std::string kRomansAbbreviation = lexaro::cp1251::fromUtf8("Рим.");

}  // namespace

TEST(TextCitation, NumbersAndReferencesInTheTextsOwnNumbering) {
    struct Case {
        TextVerse verse;
        const char* numbers;
        const char* reference;
    };
    // The chapter appears in the numbers only where it differs from the reader's, but always in
    // the reference. Ranges take an en dash in the numbers and a hyphen in the reference.
    const Case cases[] = {
        {verse({kPsalms, 50, 3}, at(kPsalms, 50, 3)), "3", "Пс.50:3"},            // numbered as the reader's
        {verse({kPsalms, 50, 3}, at(kPsalms, 51, 3)), "51:3", "Пс.51:3"},         // its chapter differs
        {verse({kPsalms, 50, 3}, at(kPsalms, 50, 1)), "1", "Пс.50:1"},            // its verse alone differs
        {verse({kPsalms, 9, 22}, at(kPsalms, 10, 1, 2)), "10:1–2", "Пс.10:1-2"},  // several of its verses
        {verse({kPsalms, 50, 1}, at(kPsalms, 50, 1, 2)), "1–2", "Пс.50:1-2"},
        {verse({kRomans, 14, 24}, at(kRomans, 16, 25)), "16:25", "Рим.16:25"},
        {verse({kPsalms, 151, 1}, std::nullopt), "", ""},  // the text lacks it
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ownNumbers(c.verse), c.numbers) << c.reference;
        const std::string& book = c.verse.address.book == kPsalms ? kPsalmsAbbreviation : kRomansAbbreviation;
        EXPECT_EQ(ownReference(book, c.verse), c.reference);
    }
}

TEST(TextCitation, ACitationNamesTheTextAndLeavesOutTheVersesItLacks) {
    const std::vector<TextVerse> verses = {
        verse({kRomans, 14, 23}, at(kRomans, 14, 23), "первый"),
        verse({kRomans, 14, 24}, at(kRomans, 16, 25), "второй"),
        verse({kRomans, 14, 25}, std::nullopt),
    };
    struct Case {
        CitationFormat format;
        const char* joined;
    };
    // The third verse is lacking, so the range ends at 16:25, the own place of the second. In the
    // last row the numbers follow the rule of ownNumbers(): 23 alone, as its chapter is the
    // reader's, but 16:25 in full.
    const Case cases[] = {
        {{}, "[Рим.14:23-16:25, StatResGNT]\nпервый\nвторой"},
        {{CitationFormat::Reference::After, false, true}, "первый второй (Рим. 14:23–16:25, StatResGNT)"},
        {{CitationFormat::Reference::Before, true, false}, "[Рим.14:23-16:25, StatResGNT]\n23 первый\n16:25 второй"},
    };
    for (const Case& c : cases) {
        const auto pieces = textCitationPieces(kRomansAbbreviation, verses, "StatResGNT", c.format);
        ASSERT_TRUE(pieces);
        EXPECT_EQ(pieces->joined(), c.joined);
    }
    const auto one = textCitationPieces(kRomansAbbreviation, {verses[0]}, "CSlElizabeth", {});
    ASSERT_TRUE(one);
    EXPECT_EQ(one->joined(), "[Рим.14:23, CSlElizabeth] первый");  // one verse stays on one line
    // With no verse left to cite the result is empty, not a citation with a bare reference.
    EXPECT_FALSE(textCitationPieces(kRomansAbbreviation, {verses[2]}, "WLC", {}));
}

TEST(TextCitation, ABookOfTheTextsOwnIsNamedByIt) {
    // Daniel 3:24 of the reader's stands in the Prayer of Azariah of a text that keeps it apart.
    constexpr int kDaniel = 34;
    // The own address still carries the reader's number for Daniel, so the other book's name has
    // to be passed beside it.
    const TextVerse prayer = verse({kDaniel, 3, 24}, at(kDaniel, 1, 1), "молитва");
    const std::string daniel = lexaro::cp1251::fromUtf8("Дан.");
    // Given such a name, even the short numbers carry it, since 1:1 beside Daniel 3:24 would read
    // as Daniel's.
    EXPECT_EQ(ownNumbers(prayer, "PrAzar"), "PrAzar 1:1");
    EXPECT_EQ(ownReference(daniel, prayer, "PrAzar"), "PrAzar 1:1");
    const auto pieces = textCitationPieces(daniel, {prayer}, "KJVA", {}, "PrAzar");
    ASSERT_TRUE(pieces);
    // The name replaces the abbreviation passed in and is set off by a blank, where "Рим.14:23"
    // has none.
    EXPECT_EQ(pieces->joined(), "[PrAzar 1:1, KJVA] молитва");
}

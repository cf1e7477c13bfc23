// Bookmarks carried to another machine as XBEL and back.
#include "storage/xbel.h"

#include <gtest/gtest.h>

#include "text/cp1251.h"
#include "text/scripture.h"

namespace {

namespace cp1251 = lexaro::cp1251;
namespace storage = lexaro::storage;
using lexaro::storage::BookmarkRecord;

// Checks that bookmarks survive being written as XBEL and read back, that foreign layouts of the
// same addresses are accepted, and that unsound documents are refused outright. Places are looked
// up in the shared Scripture text, so expected offsets are computed, not written down as numbers.
// The sample list goes through writeXbel, then readXbel, and in the last test on into a
// BookmarkStore. Its order matters: whole lists are compared, and the first entry is picked out by
// index.
const lexaro::text::Scripture& bible() { return lexaro::text::Scripture::bible(); }

// Gives the caret offset at which a verse starts. The abbreviation is converted to cp1251 before
// the lookup, and the result is dereferenced unchecked, so the place must exist in the text.
std::int32_t caretOf(const char* book, int chapter, int verse) {
    const int number = bible().books().bookOfAbbreviation(cp1251::fromUtf8(book));
    return static_cast<std::int32_t>(bible().offsetsOf({number, chapter, verse})->caret);
}

// The entries are deliberately not in text order, so a writer or reader that sorted them would
// fail the comparisons. The second label holds the characters XML must escape, and the last sits
// at offset 0, the lowest valid one.
std::vector<BookmarkRecord> someBookmarks() {
    return {{caretOf("Ин.", 3, 16), cp1251::fromUtf8("Ин. 3:16")},
            {caretOf("Пс.", 151, 1), cp1251::fromUtf8("Псалом <151> & \"Давид\"")},
            {caretOf("Быт.", 5, 3), cp1251::fromUtf8("Быт. 5:3")},
            {0, cp1251::fromUtf8("Начало")}};
}

TEST(Xbel, WritesEachBookmarkAsALexaroAddressAndReadsItBack) {
    const auto bookmarks = someBookmarks();
    const std::string xml = storage::writeXbel(bible(), bookmarks);
    // The closing quote and bracket are part of the expected string, so href must be the tag's
    // last attribute.
    EXPECT_NE(xml.find("<bookmark href=\"lexaro:Ин.3:16#" + std::to_string(bookmarks[0].offset) + "\">"),
              std::string::npos)
        << xml;
    EXPECT_NE(xml.find("<title>Псалом &lt;151&gt; &amp; &quot;Давид&quot;</title>"), std::string::npos) << xml;
    // The reference is derived from the offset, not the label: this entry's label reads
    // differently, yet its address is Пс.151:1.
    EXPECT_NE(xml.find("href=\"lexaro:Пс.151:1#"), std::string::npos) << xml;
    const auto reading = storage::readXbel(bible(), xml);
    EXPECT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.bookmarks, bookmarks);
}

TEST(Xbel, TakesAnotherProgramsLayoutOfTheSameAddresses) {
    const std::string offset = std::to_string(caretOf("Ин.", 3, 16));
    // Mixes what other writers may produce: a byte order mark, single quotes, a comment, nested
    // folders, extra attributes and an empty bookmark element. Titles of the root and the folder
    // must not end up as bookmark labels. The label is pieced together from plain text, the
    // reference &#x442; (the letter т) and a CDATA section whose brackets stay literal.
    const std::string xml =
        "\xEF\xBB\xBF<?xml version='1.0'?>\n<!-- from elsewhere -->\n<xbel version='1.0'>"
        "<title>Мои</title><folder folded='no'><title>Папка</title>"
        "<bookmark href='lexaro:Ин.3:16#" +
        offset +
        "' added='2026-01-01'>"
        "<title>Ибо &#x442;ак <![CDATA[<возлюбил>]]></title><desc>x</desc></bookmark>"
        "<separator/></folder><bookmark href=\"lexaro:Ин.3:16#" +
        offset + "\"/></xbel>";
    const auto reading = storage::readXbel(bible(), xml);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    // Both entries point to the same offset and both are kept: reading does not merge duplicates.
    ASSERT_EQ(reading.bookmarks.size(), 2u);
    EXPECT_EQ(cp1251::toUtf8(reading.bookmarks[0].label), "Ибо так <возлюбил>");
    // Untitled: named as a bookmark set there would be.
    EXPECT_EQ(reading.bookmarks[1].label, storage::labelForOffset(bible(), reading.bookmarks[1].offset));
}

TEST(Xbel, LineBreaksAndTabsOfATitleBecomeBlanksAsOnWriting) {
    const std::string xml = "<xbel><bookmark href=\"lexaro:Ин.3:16#" + std::to_string(caretOf("Ин.", 3, 16)) +
                            "\"><title>a\tb\r\nc&#10;d</title></bookmark></xbel>";
    const auto reading = storage::readXbel(bible(), xml);
    ASSERT_TRUE(reading.ok()) << reading.problem;
    ASSERT_EQ(reading.bookmarks.size(), 1u);
    // Each character is replaced on its own: the tab gives one blank, the CR and LF pair gives
    // two, and the reference &#10; gives one.
    EXPECT_EQ(reading.bookmarks[0].label, "a b  c d");
    // A second round trip changes nothing, because the label now holds only plain blanks.
    EXPECT_EQ(storage::readXbel(bible(), storage::writeXbel(bible(), reading.bookmarks)).bookmarks, reading.bookmarks);
}

TEST(Xbel, RefusesADamagedOrForeignFileWhole) {
    const std::string good = storage::writeXbel(bible(), someBookmarks());
    // This offset is valid by itself, so the cases pairing it with verse 17 or 99 fail only
    // because reference and offset disagree.
    const std::string john316 = std::to_string(caretOf("Ин.", 3, 16));
    auto withBookmark = [](const std::string& href) {
        return "<xbel><bookmark href=\"" + href + "\"><title>x</title></bookmark></xbel>";
    };
    std::string tenThousand = "<xbel>";
    // All entries share one address, so the limit counts elements, not distinct places.
    for (int i = 0; i < 10'000; ++i) tenThousand += "<bookmark href=\"lexaro:Быт.#0\"/>";
    tenThousand += "</xbel>";
    struct Case {
        const char* name;
        std::string document;
        // A fragment to be found within the reported problem, not the whole message.
        std::string problem;
    };
    // The NUL case is built from a std::string because a plain literal would end at that byte.
    // U+FFFF is well-formed UTF-8, so it has to be caught by the XML character rule and not by the
    // encoding check.
    const Case cases[] = {
        {"cut short", good.substr(0, good.find("</xbel>")), "<xbel> is not closed"},
        {"cut inside a tag", good.substr(0, good.find("href") + 3), "a bad"},
        {"end tags crossed", "<xbel><bookmark href=\"lexaro:Быт.#0\"></xbel></bookmark>", "</xbel> closes <bookmark>"},
        {"another root", "<html><body/></html>", "the document is not XBEL (its root is <html>)"},
        {"empty", "", "an element expected"},
        {"text after the end", good + "<xbel/>", "text after the document's end"},
        {"a web address", withBookmark("https://example.org/"), "not lexaro:REFERENCE#OFFSET"},
        {"a verse that is not there", withBookmark("lexaro:Ин.3:99#" + john316), "not the place of its offset"},
        {"a reference moved", withBookmark("lexaro:Ин.3:17#" + john316), "not the place of its offset"},
        {"an offset outside", withBookmark("lexaro:Ин.3:16#99999999"), "outside the text"},
        {"a negative offset", withBookmark("lexaro:#-1"), "outside the text"},
        {"an unknown entity", "<xbel><title>&lol;</title></xbel>", "an unknown entity"},
        {"declarations", "<!DOCTYPE xbel [<!ENTITY a \"b\">]><xbel/>", "declarations of its own"},
        {"not UTF-8", "<xbel><title>\xE0</title></xbel>", "not UTF-8"},
        {"10,000 entries", tenThousand, "more than 1000 bookmarks"},
        {"a NUL in a title", std::string("<xbel><title>a") + '\0' + "b</title></xbel>",
         "a character XML does not allow"},
        {"an escape in a title", "<xbel><title>\x1B[2J</title></xbel>", "a character XML does not allow"},
        {"a bell in a comment", "<xbel><!-- \x07 --></xbel>", "a character XML does not allow"},
        {"U+FFFF", "<xbel><title>\xEF\xBF\xBF</title></xbel>", "a character XML does not allow"},
    };
    // Every cut of a sound file is refused, wherever it falls.
    for (std::size_t size = 0; size + 1 < good.size(); ++size)
        EXPECT_FALSE(storage::readXbel(bible(), good.substr(0, size)).ok()) << size;
    // The list must be empty even when sound bookmarks came before the fault, as in the case that
    // appends a second root to the good document.
    for (const auto& test : cases) {
        const auto reading = storage::readXbel(bible(), test.document);
        EXPECT_FALSE(reading.ok()) << test.name;
        EXPECT_NE(reading.problem.find(test.problem), std::string::npos) << test.name << ": " << reading.problem;
        EXPECT_TRUE(reading.bookmarks.empty()) << test.name;
    }
}

TEST(Xbel, ImportAddsWhatIsNotThereWhileSlotsRemain) {
    const auto bookmarks = someBookmarks();
    const auto reading = storage::readXbel(bible(), storage::writeXbel(bible(), bookmarks));
    ASSERT_TRUE(reading.ok());

    storage::BookmarkStore fresh;
    const auto first = storage::importBookmarks(bible(), fresh, reading.bookmarks);
    EXPECT_EQ(first.added, 4);
    // Records are stored in the order of the file.
    EXPECT_EQ(fresh.records(), bookmarks);
    // Importing the same list again is harmless: all four are counted as already there and the
    // store stays as it was.
    const auto again = storage::importBookmarks(bible(), fresh, reading.bookmarks);
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyThere, 4);
    EXPECT_EQ(fresh.records(), bookmarks);

    // 149 slots taken by other verses: one more fits, the rest are counted, nothing is lost.
    storage::BookmarkStore nearlyFull;
    std::vector<BookmarkRecord> others;
    // None of these verses is among the sample places, so no sample entry can count as already
    // there.
    for (int verse = 1; verse <= 149; ++verse) others.push_back({caretOf("Пс.", 118, verse), "x"});
    nearlyFull.load(others);
    const auto count = storage::importBookmarks(bible(), nearlyFull, reading.bookmarks);
    // With 149 of 150 slots taken, the four entries split into one added and three that did not
    // fit.
    EXPECT_EQ(count.added, 1);
    EXPECT_EQ(count.didNotFit, 3);
    EXPECT_EQ(nearlyFull.count(), 150);
    // Slots are numbered from 1, so 150 is the last, and it goes to the first entry of the file.
    EXPECT_EQ(nearlyFull.slot(150), bookmarks[0]);
}

}  // namespace

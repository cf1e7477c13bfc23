// The commentaries' sections and the references inside them, against the real texts.

#include "commentary/commentary_sections.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/reference_links.h"
#include "navigation/citation.h"
#include "text/cp1251.h"
#include "text/scripture.h"
#include "text/synodal_text.h"

namespace lexaro::commentary {
namespace {

// Book numbers as the program's tables count them; the same 51 and 54 appear in the expected
// ranges and inside the link text "verses:54.3.36-4.2". Zero is kept free to mean that there is no
// book.
constexpr int kMatthew = 51;
constexpr int kJohn = 54;

const text::Scripture& bible() { return text::Scripture::bible(); }
// The reader's own text, which a hover's verses are read from.
const text::SynodalText& synodal() {
    // Built on the first call and then shared by the tests that show or cite verses. The argument
    // is evaluated first, so the Scripture exists before the text made from it.
    static const text::SynodalText text(bible());
    return text;
}

std::string textOf(const TextEntry& entry) {
    const ModuleText read = readModuleText(LEXARO_PROGRAM_DIR, entry.module, entry.exportName);
    // EXPECT rather than ASSERT, since a fatal assertion returns nothing and cannot stand in a
    // function that returns a string. A failed read is therefore recorded and the caller goes on
    // with whatever text came back.
    EXPECT_EQ(read.status, ModuleText::Status::Read) << entry.exportName;
    return read.text;
}

const TextEntry& entryOf(std::string_view exportName) {
    for (const TextEntry& entry : texts())
        if (entry.exportName == exportName) return entry;
    // A mistyped name in a case ends its test with this exception, which gtest reports as a
    // failure, instead of checking some other text.
    throw std::logic_error("no such text");
}

bool holds(const text::VerseRange& range, int chapter, int verse) {
    const std::pair place{chapter, verse};
    // Pairs compare by chapter first and by verse only within the same chapter, and both ends are
    // included. For 3:36–4:2 this holds 4:1, although 1 is less than 36, and refuses 3:35. The
    // book is not compared, so the caller must keep to sections of one book.
    return std::pair{range.firstChapter, range.firstVerse} <= place &&
           place <= std::pair{range.lastChapter, range.lastVerse};
}

TEST(CommentarySections, EveryHeadingOfEveryCommentaryNamesVersesOfItsBook) {
    int commentaries = 0;
    for (const TextEntry& entry : texts()) {
        // Texts with book 0 belong to no single book, so their headings have nothing to be
        // compared with.
        if (entry.book == 0) continue;
        ++commentaries;
        const std::string html = textOf(entry);
        const auto sections = sectionsOf(bible().books(), html);
        ASSERT_FALSE(sections.empty()) << entry.exportName;
        for (const Section& section : sections) {
            EXPECT_EQ(section.range.book, entry.book) << entry.exportName << ' ' << section.heading;
            // The section's begin is an offset into the html and points at the heading's opening
            // tag, so the heading belongs to its own section.
            EXPECT_EQ(html.compare(section.begin, 4, "<h3>"), 0);
            EXPECT_GT(section.end, section.begin);
        }
    }
    // Without this count the loop would also pass over a table that had lost its commentaries,
    // because entries it skips or never meets check nothing.
    EXPECT_EQ(commentaries, 27);
}

// For every heading, each verse it covers opens at that heading, or at a later heading that
// covers the verse too ("Ин. 1:1" after "Ин. 1:1–18"), never at an earlier one.
TEST(CommentarySections, EachVerseOfAHeadingOpensAtIt) {
    long verses = 0;
    for (const TextEntry& entry : texts()) {
        if (entry.book == 0) continue;
        const std::string html = textOf(entry);
        const auto sections = sectionsOf(bible().books(), html);
        for (std::size_t each = 0; each < sections.size(); ++each) {
            const text::VerseRange& range = sections[each].range;
            for (int chapter = range.firstChapter; chapter <= range.lastChapter; ++chapter) {
                // A heading that names a chapter the book lacks gives no verse count here and
                // stops the test, instead of quietly running through no verses.
                const int count = bible().verseCount(entry.book, chapter);
                ASSERT_GT(count, 0) << sections[each].heading;
                const int first = chapter == range.firstChapter ? range.firstVerse : 1;
                // Only the first and last chapters of a range are cut; those between are walked
                // whole. For 3:36–4:2 chapter 3 starts at verse 36 and runs to its end, and
                // chapter 4 gives verses 1 and 2. The smaller of the two numbers keeps the walk
                // within the verses the chapter has.
                const int last = chapter == range.lastChapter ? std::min(range.lastVerse, count) : count;
                for (int verse = first; verse <= last; ++verse) {
                    ++verses;
                    const int at = sectionAt(sections, entry.book, chapter, verse);
                    // This must be fatal: sectionAt can return -1, and the result indexes the
                    // sections just below. As the loop index starts at zero, passing here also
                    // proves the result is not negative.
                    ASSERT_GE(at, static_cast<int>(each))
                        << sections[each].heading << " at " << chapter << ':' << verse;
                    ASSERT_TRUE(holds(sections[at].range, chapter, verse)) << sections[at].heading;
                    // Together with the check above, this fixes the rule that the last heading
                    // holding a verse wins. With "Ин. 1:1–18" followed by "Ин. 1:1", verse 1:1 has
                    // to open at the second.
                    for (std::size_t later = at + 1; later < sections.size(); ++later)
                        ASSERT_FALSE(holds(sections[later].range, chapter, verse))
                            << sections[later].heading << " comes later and holds " << chapter << ':' << verse;
                }
            }
        }
    }
    // Guards against an empty walk. A verse is counted once for each heading that covers it, so
    // this is not a count of distinct verses.
    EXPECT_GT(verses, 10'000);
}

TEST(CommentarySections, TheVerseBeingReadChoosesItsHeading) {
    struct Case {
        const char* text;
        int chapter;
        int verse;
        const char* heading;  // empty: before every heading
    };
    // Overlapping headings decide these cases. John 3:17 lies in both "Ин. 3:1–21" and "Ин.
    // 3:16–21" and goes to the later one, while 1:2 falls back to "Ин. 1:1–18" because "Ин. 1:1"
    // does not hold it.
    const Case cases[] = {
        {"_readIoann", 3, 16, "Ин. 3:16"},  // after "Ин. 3:1–21"
        {"_readIoann", 3, 17, "Ин. 3:16–21"}, {"_readIoann", 1, 2, "Ин. 1:1–18"},
        {"_readIoann", 1, 1, "Ин. 1:1"},      {"_readrim", 1, 1, "Рим. 1:1–17"},
    };
    for (const Case& each : cases) {
        const TextEntry& entry = entryOf(each.text);
        const std::string html = textOf(entry);
        const auto sections = sectionsOf(bible().books(), html);
        const int at = sectionAt(sections, entry.book, each.chapter, each.verse);
        ASSERT_GE(at, 0) << each.text << ' ' << each.chapter << ':' << each.verse;
        EXPECT_EQ(sections[at].heading, each.heading) << each.chapter << ':' << each.verse;
    }
}

TEST(CommentarySections, AVerseNoHeadingHoldsOpensAtTheLastHeadingBeforeIt) {
    // The headings overlap, leave a gap after 1:5, and are followed by an h2 that is no verse
    // heading, so one small text shows the choice by range, the fallback and the end of a section.
    const std::string html =
        "<h1>Т</h1><h3>Ин. 1:1–5</h3><p>a</p><h3>Ин. 1:3</h3><p>b</p><h3>Ин. 3:1–2</h3>"
        "<p>c</p><h2>Источник</h2><p>d</p>";
    const auto sections = sectionsOf(bible().books(), html);
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_EQ(sectionAt(sections, kJohn, 2, 5), 1);   // after "Ин. 1:3", before "Ин. 3:1–2"
    EXPECT_EQ(sectionAt(sections, kJohn, 1, 4), 0);   // held by the first only
    EXPECT_EQ(sectionAt(sections, kJohn, 21, 1), 2);  // after all
    // A verse of another book gets -1 and not the nearest heading, whatever its chapter and verse.
    EXPECT_EQ(sectionAt(sections, kMatthew, 1, 1), -1);
    // The last section stops before the h2, so the sources that follow are not taken as commentary
    // on its verses.
    EXPECT_EQ(html.substr(sections[2].begin, sections[2].end - sections[2].begin), "<h3>Ин. 3:1–2</h3><p>c</p>");
}

struct Expected {
    std::string written;
    text::VerseRange range;  // book 0: plain
};

TEST(ReferenceLinks, ReferencesAreReadAsTheReaderWroteThem) {
    struct Case {
        const char* text;
        // The book a bare "1:12–13" belongs to when no book is named before it. With 0 there is
        // nothing to attach it to, and the same words yield no reference at all.
        int book;
        std::vector<Expected> found;
    };
    // A shortened reference borrows what it omits from the one before: "22:42–45" after "Мф.12:23"
    // takes the book, and "16" after "2 Цар.1:14" takes book and chapter. "Иез.34" without verses
    // becomes 34:1–31. The Mishna reference is found whole but stays plain, so its "1:1–5" is not
    // mistaken for Matthew.
    const Case cases[] = {
        {"(см. Мф.12:23; 22:42–45). Иисус",
         0,
         {{"Мф.12:23", {51, 12, 23, 12, 23}}, {"22:42–45", {51, 22, 42, 22, 45}}}},
        {"(1:12–13), и", kJohn, {{"1:12–13", {kJohn, 1, 12, 1, 13}}}},
        {"(1:12–13), и", 0, {}},
        {"как 2 Цар.1:14,16 и", 0, {{"2 Цар.1:14", {10, 1, 14, 1, 14}}, {"16", {10, 1, 16, 1, 16}}}},
        {"(Исх. 28:41; Лев. 16:32)", 0, {{"Исх. 28:41", {2, 28, 41, 28, 41}}, {"Лев. 16:32", {3, 16, 32, 16, 32}}}},
        {"из книги Бытие 1:1, Евангелие", kJohn, {{"Бытие 1:1", {1, 1, 1, 1, 1}}}},
        {"(1 Ин. 3:16)", kJohn, {{"1 Ин. 3:16", {59, 3, 16, 3, 16}}}},
        {"(4 Цар.8:24; 1Пар3:11)", 0, {{"4 Цар.8:24", {12, 8, 24, 8, 24}}, {"1Пар3:11", {13, 3, 11, 3, 11}}}},
        {"(см. Мишна Сота 1:1–5)", kMatthew, {{"Мишна Сота 1:1–5", {}}}},
        {"в Ин.3:36–4:2 и Иез.34", 0, {{"Ин.3:36–4:2", {kJohn, 3, 36, 4, 2}}, {"Иез.34", {33, 34, 1, 34, 31}}}},
        {"(Ин. 22:1)", 0, {{"Ин. 22:1", {}}}},
        {"в стихах из Евангелия от Иоанна 2:25 и", 0, {{"Иоанна 2:25", {kJohn, 2, 25, 2, 25}}}},
        {"в 30–33 гг. и в 2 раза", kJohn, {}},
        {"(см. 2:12–13,19,22)",
         kMatthew,
         {{"2:12–13", {51, 2, 12, 2, 13}}, {"19", {51, 2, 19, 2, 19}}, {"22", {51, 2, 22, 2, 22}}}},
    };
    for (const Case& each : cases) {
        const auto found = findReferences(bible(), each.text, each.book);
        ASSERT_EQ(found.size(), each.found.size()) << each.text;
        for (std::size_t at = 0; at < found.size(); ++at) {
            EXPECT_EQ(found[at].written, each.found[at].written) << each.text;
            const std::string_view written(each.text);
            // The offsets count bytes of the UTF-8 text passed in, and the slice between them must
            // be exactly the written form.
            EXPECT_EQ(written.substr(found[at].begin, found[at].end - found[at].begin), found[at].written);
            if (each.found[at].range.book == 0) {
                EXPECT_FALSE(found[at].range) << each.text;
                // A reference left without a range has to say why; the listing in the last test
                // prints that reason.
                EXPECT_FALSE(found[at].why.empty());
            } else {
                ASSERT_TRUE(found[at].range) << each.text << ": " << found[at].why;
                EXPECT_EQ(*found[at].range, each.found[at].range) << each.text << ' ' << found[at].written;
            }
        }
    }
}

TEST(ReferenceLinks, ALinkCarriesItsVersesThereAndBack) {
    const text::VerseRange range{kJohn, 3, 36, 4, 2};
    // The book is written once, before the first chapter and verse, so a link cannot span two
    // books.
    EXPECT_EQ(linkOf(range), "verses:54.3.36-4.2");
    EXPECT_EQ(rangeOfLink(linkOf(range)), range);
    // These lack the last verse, carry an extra character, use another scheme, name book 0, or
    // have nothing after the prefix. Each must give no range, not a partly read one.
    for (const char* bad : {"verses:54.3.36-4", "verses:54.3.36-4.2x", "http://x", "verses:0.1.1-1.1", "verses:"})
        EXPECT_FALSE(rangeOfLink(bad)) << bad;
}

TEST(ReferenceLinks, AHoverShowsTheFirstVersesOfARange) {
    const auto one = versesForHover(bible(), synodal(), {kJohn, 3, 16, 3, 16});
    ASSERT_TRUE(one);
    // The hover text is in CP1251, so the words sought are converted too; UTF-8 bytes would never
    // match.
    EXPECT_NE(one->find(cp1251::literal("Ибо так возлюбил Бог мир").str()), std::string::npos);
    const auto many = versesForHover(bible(), synodal(), {kJohn, 3, 1, 3, 21});
    ASSERT_TRUE(many);
    EXPECT_NE(many->find(cp1251::literal("[Ин.3:1-3]").str()), std::string::npos) << cp1251::toUtf8(*many);
    // Of the 21 verses asked for only the first three are shown, and the ellipsis tells the reader
    // that the range goes on.
    EXPECT_TRUE(many->ends_with(cp1251::fromUtf8(" …")));
    EXPECT_FALSE(versesForHover(bible(), synodal(), {kJohn, 22, 1, 22, 1}));
}

TEST(ReferenceLinks, HeadingsAndTagsStayAsTheyAre) {
    const std::string html = "<h3>Ин. 3:16</h3><p>См. <i>Мф.5:3</i> и (3:17).</p>";
    // The heading keeps its reference unlinked, while the one inside the i element is linked
    // without disturbing that tag. The bare "3:17" takes John, the book passed in, although
    // Matthew is named earlier in the paragraph.
    EXPECT_EQ(withReferenceLinks(bible(), html, kJohn),
              "<h3>Ин. 3:16</h3><p>См. <i><a href=\"verses:51.5.3-5.3\">Мф.5:3</a></i> и (<a "
              "href=\"verses:54.3.17-3.17\">3:17</a>).</p>");
}

// Every reference found in the texts either links to existing verses or stays plain for a
// reason; those left plain are listed in the test's output and their number may only fall.
TEST(ReferenceLinks, EveryReferenceOfTheTextsLinksOrIsListed) {
    // Lower this when fewer references stay plain, so that the gain cannot be lost unnoticed.
    constexpr int kPlainAtMost = 77;  // 45 names of several books ("Пр.", "Фил.", "Езд."), 32 verses the text lacks
    int links = 0;
    int plain = 0;
    for (const TextEntry& entry : texts()) {
        const std::string html = textOf(entry);
        for (const FoundReference& found : referencesInHtml(bible(), html, entry.book)) {
            if (found.range) {
                ++links;
                // Having a range is not enough: the range must also yield a citation from the
                // reader's own text.
                EXPECT_TRUE(navigation::citation(bible(), synodal(), *found.range, {})) << found.written;
                continue;
            }
            ++plain;
            std::cout << "plain: " << entry.exportName << ": «" << found.written << "» — " << found.why << '\n';
        }
    }
    std::cout << "links: " << links << ", plain: " << plain << '\n';
    // A finder that found nothing would satisfy the limit on plain references, so a large number
    // of links is required as well.
    EXPECT_GT(links, 8000);
    EXPECT_LE(plain, kPlainAtMost);
}

}  // namespace
}  // namespace lexaro::commentary

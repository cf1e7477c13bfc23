#include <gtest/gtest.h>

#include "search/embedded_search_index.h"
#include "search/search_engine.h"
#include "search/upper_case.h"
#include "tests/support/fixture_text.h"
#include "tests/support/program_data.h"
#include "tests/support/search_scan_reference.h"
#include "text/cp1251.h"

namespace lexaro::search {
namespace {

using text::Scripture;

std::string utf8(std::string_view cp) { return cp1251::toUtf8(cp); }

// The Bible's engine, over the index embedded at build time, as the program has it.
const SearchEngine& bibleEngine() { return testing::bibleData().searchEngine(); }

SearchResult findIn(const SearchEngine& engine, const char* utf8Text, bool matchCase = false, int from = 0,
                    int to = 0) {
    return engine.find({cp1251::fromUtf8(utf8Text), matchCase, from, to});
}

TEST(UpperCase, FollowsTheCodePage) {
    EXPECT_EQ(utf8(upperCased(cp1251::fromUtf8("abz аяё ѓђљњќћџўіґєјѕї µ1."))), "ABZ АЯЁ ЃЂЉЊЌЋЏЎІҐЄЈЅЇ µ1.");
    EXPECT_EQ(utf8(upperCased(cp1251::fromUtf8("ВЕЛИКИЙ"))), "ВЕЛИКИЙ");
}

TEST(Refusal, ShortTextsMarkerPrefixesAndLeadingDigitsAreRefused) {
    struct Case {
        const char* text;
        Refusal refusal;
    } cases[] = {
        {"", Refusal::TooShort},          {"а", Refusal::TooShort},       {" гл. ", Refusal::MarkerPrefix},
        {"Гл", Refusal::MarkerPrefix},    {"пс.", Refusal::MarkerPrefix}, {"Пс", Refusal::MarkerPrefix},
        {"1 Цар", Refusal::LeadingDigit}, {"7а", Refusal::LeadingDigit},  {" 7", Refusal::None},
        {"Гл.1", Refusal::None},          {"ст", Refusal::None},          {"Гл..", Refusal::None},
    };
    for (const auto& c : cases) EXPECT_EQ(refusalOf(cp1251::fromUtf8(c.text)), c.refusal) << c.text;
}

TEST(Search, FindsInTheWholeBibleWithReferenceLines) {
    const auto result = findIn(bibleEngine(), "в начале");
    ASSERT_FALSE(result.lines.empty());
    EXPECT_EQ(utf8(result.lines.front()), "Быт. 1   :1");
    EXPECT_EQ(result.hits.front(), Scripture::bible().line(2).start + 3);
    EXPECT_EQ(result.hits.size(), result.lines.size());
    EXPECT_FALSE(result.storeFull);
    EXPECT_EQ(utf8(result.caption()), std::to_string(result.lines.size()) + " совпадений");
    // Case matched finds fewer than case ignored.
    EXPECT_LT(findIn(bibleEngine(), "в начале", true).lines.size(), result.lines.size());
}

TEST(Search, RangesOfBooks) {
    const auto& bible = Scripture::bible();
    // "быт" in Genesis only: the first hit is in the heading.
    const auto genesis = findIn(bibleEngine(), "быт", false, 1, 1);
    ASSERT_FALSE(genesis.lines.empty());
    EXPECT_EQ(utf8(genesis.lines.front()), "Быт. :");
    for (auto hit : genesis.hits) EXPECT_LT(hit, bible.books().start(2));

    // The first book after the last: nothing.
    const auto reversed = findIn(bibleEngine(), "и", false, 3, 2);
    EXPECT_TRUE(reversed.lines.empty());
    EXPECT_EQ(utf8(reversed.caption()), "0 совпадений");

    // Only the last book chosen: from the start of the text.
    const auto toExodus = findIn(bibleEngine(), "в начале", false, 0, 2);
    ASSERT_FALSE(toExodus.hits.empty());
    EXPECT_EQ(toExodus.hits.front(), findIn(bibleEngine(), "в начале").hits.front());

    // Psalms only, case matched.
    const auto psalms = findIn(bibleEngine(), "Аллилуия", true, 22, 22);
    ASSERT_FALSE(psalms.lines.empty());
    EXPECT_EQ(utf8(psalms.lines.back()), "Пс. 150 :6");
    // The psalm under the inner heading is labelled as the psalm it is.
    const auto lastPsalm = findIn(bibleEngine(), "Я был меньший", true, 22, 22);
    ASSERT_EQ(lastPsalm.lines.size(), 1u);
    EXPECT_EQ(utf8(lastPsalm.lines.front()), "Пс. 151 :1");
    // The last book chosen runs to the end of the text.
    EXPECT_EQ(findIn(bibleEngine(), "Аминь", true, 77, 77).hits.back(),
              findIn(bibleEngine(), "Аминь", true).hits.back());
}

TEST(Search, TooManyHitsStopAtTheStoreLimit) {
    const auto result = findIn(bibleEngine(), "ст");
    EXPECT_TRUE(result.storeFull);
    EXPECT_EQ(result.hits.size(), static_cast<std::size_t>(kHitStoreSize));
    EXPECT_EQ(utf8(result.caption()), "32737 совпадений");
}

TEST(Search, OverlappingOccurrencesAreEachFoundAndTheLabelsFollowTheStructure) {
    testing::FixtureScripture fixture(testing::joinLines({
        "\t\tПЕРВАЯ ааа",  // heading: empty labels
        "Гл.1",           "\t1\tааа и ааа.",
        "\t2\t[230] аа.",  // a number inside a verse does not change its label
        "Гл.2",           "\t1 \tаа",        "",         "\t\tПСАЛМЫ", "Пс.1",         "\t1\tаа",      "Пс.2",
        "\t1\tаа",        "\t\t[аа внутри ", "\t1 \tаа", "",           "\t\tТРЕТЬЯ *", "Предисловие:", "\t1\tаа",
        "Гл.1  ",         "\t1\tаа",
    }));
    const auto result = SearchEngine(fixture.scripture).find({cp1251::fromUtf8("аа"), true, 0, 0});
    std::vector<std::string> lines;
    for (const auto& line : result.lines) lines.push_back(utf8(line));
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Перв. :", "Перв. :",            // "ааа" in the heading: two overlapping
                         "Перв. 1   :1", "Перв. 1   :1",  // and in verse 1, twice over
                         "Перв. 1   :1", "Перв. 1   :1", "Перв. 1   :2", "Перв. 2   :1", "Пс. 1   :1", "Пс. 2   :1",
                         "Пс. :", "Пс. 3   :1",   // inner heading, then the psalm it opens
                         "Тр. :1", "Тр. 1   :1",  // preface verse: no chapter
                     }));
}

// What the build step embeds is what building the index at run time gives.
TEST(Search, TheEmbeddedIndexIsTheOneBuiltFromTheText) {
    const SearchIndexTables built = buildSearchIndex(Scripture::bible());
    const SearchIndexView embedded = embedded::searchIndex();
    forEachSearchArray(
        [](const char* name, const auto& embeddedArray, const auto& builtArray) {
            EXPECT_TRUE(std::equal(embeddedArray.begin(), embeddedArray.end(), builtArray.begin(), builtArray.end()))
                << name;
        },
        embedded, built);
    EXPECT_EQ(embedded.lineReferenceStarts.size(), static_cast<std::size_t>(Scripture::bible().lineCount()) + 1);
}

// The engine and the straightforward scan agree on every hit offset; on the text's plain
// verses they agree on the lines too, but for Sirach's preface and for psalm 151, which the scan
// counts to the chapter before for want of a marker.
TEST(Search, AgreesWithTheStraightforwardScan) {
    const auto& bible = Scripture::bible();
    for (const char* text : {"в начале", "Аллилуия", "Господь"}) {
        for (bool matchCase : {false, true}) {
            SearchRequest request{cp1251::fromUtf8(text), matchCase, 0, 0};
            const auto ours = bibleEngine().find(request);
            const auto scanned = testing::scanSearch(bible.text(), bible.books(), request);
            ASSERT_EQ(ours.hits.size(), scanned.size()) << text;
            for (std::size_t i = 0; i < scanned.size(); ++i) {
                ASSERT_EQ(ours.hits[i], scanned[i].offset);
                const int line = bible.lineOf(scanned[i].offset);
                const bool plainVerse =
                    text::isVerse(bible.line(line).kind) &&
                    bible.text()
                            .substr(bible.line(line).start, bible.lineEnd(line) - bible.line(line).start)
                            .find_first_of("0123456789", 4) == std::string_view::npos;
                const int opening = bible.chapterLineAtOrAbove(line);
                const bool underInnerHeading = opening >= 0 && bible.line(opening).kind == text::LineKind::Heading;
                if (plainVerse && !underInnerHeading &&
                    bible.books().bookOfOffset(scanned[i].offset) != text::kSirachBook) {
                    ASSERT_EQ(ours.lines[i], scanned[i].line) << utf8(ours.lines[i]);
                }
            }
        }
    }
}

}  // namespace
}  // namespace lexaro::search

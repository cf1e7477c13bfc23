// The program's data: over the embedded Bible everything embedded with it, over a fixture that
// fixture's own text and search index and no word index; the tables read once, on first use.

#include "program/program_data.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_text.h"
#include "tests/support/program_data.h"
#include "text/cp1251.h"

namespace {

using lexaro::ProgramData;

TEST(ProgramData, TheBiblesDataIsTheEmbeddedOne) {
    const ProgramData& data = lexaro::testing::bibleData();
    EXPECT_EQ(&data.scripture(), &lexaro::text::Scripture::bible());
    EXPECT_EQ(data.synodalText().info().name, "Синодальный");
    ASSERT_TRUE(data.wordSearch());
    // The search index is the one embedded at build time: a result keeps no text of its own alive.
    const auto found = data.searchEngine().find({lexaro::cp1251::fromUtf8("В начале"), false, 0, 0});
    EXPECT_FALSE(found.hits.empty());
    EXPECT_FALSE(found.lineTexts);
    EXPECT_EQ(data.gotoTables().bookCount(), 77);
    // Read once: the same table every time.
    EXPECT_EQ(&data.readings(), &data.readings());
    EXPECT_EQ(&data.feasts(), &data.feasts());
    EXPECT_EQ(&data.parallels(), &data.parallels());
    EXPECT_GT(data.parallels().recordCount(), 0u);
}

TEST(ProgramData, AFixturesDataReadsTheFixture) {
    const lexaro::testing::FixtureScripture fixture(lexaro::testing::joinLines(lexaro::testing::fixtureLines()));
    const ProgramData data(fixture.scripture);
    EXPECT_EQ(&data.scripture(), &fixture.scripture);
    EXPECT_FALSE(data.wordSearch());
    const auto found = data.searchEngine().find({lexaro::cp1251::fromUtf8("мудрость"), false, 0, 0});
    ASSERT_EQ(found.hits.size(), 1u);
    EXPECT_EQ(found.hits.front(),
              static_cast<lexaro::text::Offset>(fixture.text.find(lexaro::cp1251::fromUtf8("мудрость"))));
    EXPECT_TRUE(found.lineTexts);  // its own index, built for it
    EXPECT_EQ(data.synodalText().verse({3, 1, 1}).text, "Всякая мудрость.");
}

}  // namespace

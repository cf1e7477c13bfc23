#include "text/view_position.h"

#include <gtest/gtest.h>

#include "tests/support/fixture_text.h"

namespace lexaro {
namespace {

TEST(ViewPosition, LineBreaksCountTwoInOffsetsAndOneInTheView) {
    testing::FixtureScripture fixture(testing::joinLines(testing::fixtureLines()));
    const auto& scripture = fixture.scripture;
    const std::u16string view = text::viewTextOf(scripture);
    ASSERT_EQ(view.size(), scripture.text().size() - scripture.lineCount());
    EXPECT_EQ(view.find(u'\r'), std::u16string::npos);

    for (text::Offset offset = 0; offset < scripture.size(); ++offset) {
        const char byte = scripture.text()[offset];
        const int position = text::viewPositionOf(scripture, offset);
        const int line = scripture.lineOf(offset);
        if (byte == '\r' || byte == '\n') {
            ASSERT_EQ(position, scripture.lineEnd(line) - line) << offset;  // the end of its line
            ASSERT_TRUE(view[position] == text::kVerseBreak || view[position] == text::kParagraphBreak) << offset;
        } else {
            ASSERT_EQ(view[position], cp1251::toUnicode(static_cast<unsigned char>(byte))) << offset;
            ASSERT_EQ(text::offsetOfViewPosition(scripture, position), offset);
        }
    }
    // The view's end, after the last line break, is the text's end.
    EXPECT_EQ(text::viewPositionOf(scripture, scripture.size()), static_cast<int>(view.size()));
    EXPECT_EQ(text::offsetOfViewPosition(scripture, static_cast<int>(view.size())), scripture.size());
    EXPECT_EQ(text::offsetOfViewPosition(scripture, -5), 0);
    EXPECT_EQ(text::viewPositionOf(scripture, scripture.size() + 9), static_cast<int>(view.size()));
}

// A chapter's verses share a paragraph of the view; headings, markers, the preface and the
// empty lines between books open paragraphs of their own.
TEST(ViewPosition, VersesJoinTheirChaptersParagraph) {
    testing::FixtureScripture fixture(testing::joinLines(testing::fixtureLines()));
    const auto& scripture = fixture.scripture;
    const std::u16string view = text::viewTextOf(scripture);
    std::u16string breaks;  // the break ending each line, V for a verse break, P for a paragraph break
    for (int line = 0; line < scripture.lineCount(); ++line)
        breaks += view[text::viewPositionOf(scripture, scripture.lineEnd(line))] == text::kVerseBreak ? u'V' : u'P';
    EXPECT_EQ(breaks, u"PVVPVVPPPVPVVPVVPPPVVPVVP");
    EXPECT_EQ(view.back(), text::kParagraphBreak);  // the text's last line break
}

TEST(ViewPosition, AViewLineBreakIsTheCrOfItsLine) {
    testing::FixtureScripture fixture(testing::joinLines(testing::fixtureLines()));
    const auto& scripture = fixture.scripture;
    const int end = text::viewPositionOf(scripture, scripture.lineEnd(0));
    EXPECT_EQ(text::offsetOfViewPosition(scripture, end), scripture.lineEnd(0));
    EXPECT_EQ(text::offsetOfViewPosition(scripture, end + 1), scripture.line(1).start);
}

}  // namespace
}  // namespace lexaro

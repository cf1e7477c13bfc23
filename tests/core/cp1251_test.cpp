#include "text/cp1251.h"

#include <utility>

#include <gtest/gtest.h>

namespace lexaro {
namespace {

TEST(Cp1251, EveryByteSurvivesTheRoundTripThroughUtf8AndUtf16) {
    std::string all;
    for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
    EXPECT_EQ(cp1251::fromUtf8(cp1251::toUtf8(all)), all);
    EXPECT_EQ(cp1251::fromUtf16(cp1251::toUtf16(all)), all);
}

TEST(Cp1251, RussianLettersIncludingYoMapToTheirCodePoints) {
    EXPECT_EQ(cp1251::toUnicode(0xC0), u'А');
    EXPECT_EQ(cp1251::toUnicode(0xFF), u'я');
    EXPECT_EQ(cp1251::toUnicode(0xA8), u'Ё');
    EXPECT_EQ(cp1251::toUnicode(0xB8), u'ё');
    EXPECT_EQ(cp1251::toUnicode(0x97), u'—');
    EXPECT_EQ(cp1251::toUtf8("\xC3\xEB.1"), "Гл.1");
}

TEST(Cp1251, LettersWithoutACp1251FormAndBrokenUtf8BecomeQuestionMarks) {
    EXPECT_EQ(cp1251::fromUtf8("a€b"),
              "a\x88"
              "b");
    EXPECT_EQ(cp1251::fromUtf8("日本"), "??");
    EXPECT_EQ(cp1251::fromUtf8("x\xD0"), "x?");          // cut short
    EXPECT_EQ(cp1251::fromUtf8("\xD0\x41"), "?A");       // bad continuation
    EXPECT_EQ(cp1251::fromUtf16(u"\U0001F600!"), "?!");  // surrogate pair
}

TEST(Cp1251, IllFormedUtf8NeverPassesForALetter) {
    // Overlong forms once decoded to the letter they spell ("\xC0\xAF" was "/").
    const std::pair<const char*, const char*> cases[] = {
        {"\xC0\xAF", "??"},            // overlong "/", two bytes
        {"\xC0\x80", "??"},            // overlong NUL
        {"\xE0\x80\xAF", "???"},       // overlong "/", three bytes
        {"\xF0\x80\x80\xAF", "????"},  // overlong "/", four bytes
        {"\xED\xA0\x80x", "???x"},     // a surrogate
        {"\xF4\x90\x80\x80", "????"},  // past U+10FFFF
        {"\xE2\x82!", "?!"},           // cut short: one '?' for the whole start
    };
    for (const auto& [bytes, expected] : cases) EXPECT_EQ(cp1251::fromUtf8(bytes), expected) << bytes;
}

TEST(Cp1251, LiteralsAreConvertedAtCompileTime) {
    constexpr auto prefix = cp1251::literal("Пс.150 Ёё");
    static_assert(prefix.view().size() == 9);
    EXPECT_EQ(prefix.view(), cp1251::fromUtf8("Пс.150 Ёё"));
}

}  // namespace
}  // namespace lexaro

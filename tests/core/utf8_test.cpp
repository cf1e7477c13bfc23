#include "text/utf8.h"

#include <string>

#include <gtest/gtest.h>

namespace lexaro::utf8 {
namespace {

struct Case {
    std::string bytes;
    bool valid;
    std::size_t firstLength;  // bytes the first sequence takes, or the ill-formed part skipped
    char32_t codePoint;       // of the first sequence, when valid
};

const Case kCases[] = {
    {"A", true, 1, U'A'},
    {"\x7F", true, 1, 0x7F},
    {"\xC2\x80", true, 2, 0x80},  // the smallest two-byte form
    {"\xD0\x96", true, 2, U'Ж'},
    {"\xDF\xBF", true, 2, 0x7FF},
    {"\xE0\xA0\x80", true, 3, 0x800},   // the smallest three-byte form
    {"\xED\x9F\xBF", true, 3, 0xD7FF},  // just below the surrogates
    {"\xEE\x80\x80", true, 3, 0xE000},  // just above them
    {"\xEF\xBF\xBF", true, 3, 0xFFFF},
    {"\xF0\x90\x80\x80", true, 4, 0x10000},   // the smallest four-byte form
    {"\xF4\x8F\xBF\xBF", true, 4, 0x10FFFF},  // the last code point
    {"\xC0\xAF", false, 1, 0},                // overlong "/", two bytes
    {"\xC1\xBF", false, 1, 0},                // overlong U+7F
    {"\xE0\x80\xAF", false, 1, 0},            // overlong "/", three bytes
    {"\xE0\x9F\xBF", false, 1, 0},            // overlong U+7FF
    {"\xF0\x80\x80\xAF", false, 1, 0},        // overlong "/", four bytes
    {"\xF0\x8F\xBF\xBF", false, 1, 0},        // overlong U+FFFF
    {"\xED\xA0\x80", false, 1, 0},            // surrogate U+D800
    {"\xED\xBF\xBF", false, 1, 0},            // surrogate U+DFFF
    {"\xF4\x90\x80\x80", false, 1, 0},        // U+110000
    {"\xF5\x80\x80\x80", false, 1, 0},        // a lead byte UTF-8 never uses
    {"\xFF", false, 1, 0},
    {"\x80", false, 1, 0},  // a stray continuation byte
    {"\xBF"
     "A",
     false, 1, 0},
    {"\xD0", false, 1, 0},          // cut short after the lead
    {"\xE2\x82", false, 2, 0},      // cut short, three bytes
    {"\xF0\x9F\x93", false, 3, 0},  // cut short, four bytes
    {"\xE2\x82"
     "A",
     false, 2, 0},  // a letter where the last byte belongs
    {"\xD0"
     "A",
     false, 1, 0},
};

TEST(Utf8, DecodesOnlyWellFormedSequences) {
    for (const Case& each : kCases) {
        const Sequence first = decode(each.bytes, 0);
        EXPECT_EQ(first.valid, each.valid) << testing::PrintToString(each.bytes);
        EXPECT_EQ(first.length, each.firstLength) << testing::PrintToString(each.bytes);
        EXPECT_EQ(isValid(each.bytes), each.valid) << testing::PrintToString(each.bytes);
        if (each.valid) {
            EXPECT_EQ(first.codePoint, each.codePoint) << testing::PrintToString(each.bytes);
            std::string encoded;
            append(encoded, each.codePoint);
            EXPECT_EQ(encoded, each.bytes);
        }
    }
}

TEST(Utf8, OneIllFormedSequenceSpoilsAWholeText) {
    EXPECT_TRUE(isValid(""));
    EXPECT_TRUE(isValid("Книга \xF0\x9F\x93\x96 Бытия"));
    EXPECT_FALSE(isValid("Книга \xF0\x9F\x93 Бытия"));
    EXPECT_FALSE(isValid("Книга Бытия\xD0"));
}

}  // namespace
}  // namespace lexaro::utf8

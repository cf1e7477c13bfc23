/*
 * Checks which Russian noun form goes with a count, first as a bare enum value, then in the search
 * caption, where two counts each govern a noun of their own. Captions are compared as UTF-8 after
 * conversion from CP1251.
 */
#include "text/russian_plural.h"

#include <gtest/gtest.h>

#include "search/found_verses_caption.h"
#include "text/cp1251.h"

namespace lexaro::text {
namespace {

// 11, 12 and 14 take Many despite their last digit: 111 ends in 11 and gives Many, 101 ends in 01
// and gives One.
TEST(RussianPlural, FormFollowsTheLastTwoDigits) {
    struct Case {
        long long count;
        PluralForm form;
    } cases[] = {
        {0, PluralForm::Many},   {1, PluralForm::One},    {2, PluralForm::Few},    {4, PluralForm::Few},
        {5, PluralForm::Many},   {10, PluralForm::Many},  {11, PluralForm::Many},  {12, PluralForm::Many},
        {14, PluralForm::Many},  {15, PluralForm::Many},  {21, PluralForm::One},   {22, PluralForm::Few},
        {25, PluralForm::Many},  {100, PluralForm::Many}, {101, PluralForm::One},  {111, PluralForm::Many},
        {112, PluralForm::Many}, {122, PluralForm::Few},  {1001, PluralForm::One}, {31102, PluralForm::Few},
    };
    for (const Case& c : cases) EXPECT_EQ(russianPluralForm(c.count), c.form) << c.count;
}

// The books' noun has two forms, not three: 2 gives "стиха" but "книгах", and 21 gives "стих" and
// "книге".
TEST(RussianPlural, TheFoundVersesCaptionAgreesWithBothCounts) {
    struct Case {
        long long verses, books;
        const char* caption;
    } cases[] = {
        {0, 0, "0 стихов в 0 книгах"},      {1, 1, "1 стих в 1 книге"},           {2, 2, "2 стиха в 2 книгах"},
        {5, 5, "5 стихов в 5 книгах"},      {11, 1, "11 стихов в 1 книге"},       {21, 21, "21 стих в 21 книге"},
        {103, 11, "103 стиха в 11 книгах"}, {1234, 77, "1234 стиха в 77 книгах"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cp1251::toUtf8(search::foundVersesCaption(c.verses, c.books)), c.caption) << c.verses;
}

}  // namespace
}  // namespace lexaro::text

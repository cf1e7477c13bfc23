// Splitting a passage as written: every form lexaro-cli read takes, and what it refuses.
#include "text/passage.h"

#include <gtest/gtest.h>

namespace lexaro::text {
namespace {

TEST(Passage, SplitsEveryWrittenForm) {
    struct Case {
        std::string written;
        WrittenPassage parts;
    };
    const Case cases[] = {
        {"Ин. 3:16", {"Ин.", "3", "16", "", ""}},
        {"Ин.3:16-18", {"Ин.", "3", "16", "18", ""}},
        {"Ин.3:36-4:2", {"Ин.", "3", "36", "2", "4"}},
        {"Ин. 3:36 - 4:2", {"Ин. 3:36 -", "4", "2", "", ""}},
        {"1 Ин. 4:8", {"1 Ин.", "4", "8", "", ""}},
        {"3 Цар. 1:1", {"3 Цар.", "1", "1", "", ""}},
        {"Пс. 22", {"Пс.", "22", "", "", ""}},
        {"  Быт. \t 1:1 \r\n", {"Быт.", "1", "1", "", ""}},
        {"Ин.\n3:16", {"Ин.", "3", "16", "", ""}},
        {"Ин.\v\f3", {"Ин.", "3", "", "", ""}},
        {"Ин. 0003:016-00018", {"Ин.", "0003", "016", "00018", ""}},
        {"Ин. 99999999:1", {"Ин.", "99999999", "1", "", ""}},
        {"x1", {"x", "1", "", "", ""}},
        // The book is the shortest start that leaves a sound ending, whatever it holds.
        {"Ин. 3 16", {"Ин. 3", "16", "", "", ""}},
        {"Ин. 3-16", {"Ин. 3-", "16", "", "", ""}},
        {"Ин. 3:16 17", {"Ин. 3:16", "17", "", "", ""}},
        {"Ин. 3:16-18-20", {"Ин. 3:16-18-", "20", "", "", ""}},
        {"Ин. 3:16:17", {"Ин. 3:", "16", "17", "", ""}},
        {"1:1 2", {"1:1", "2", "", "", ""}},
        {"Ин. -3", {"Ин. -", "3", "", "", ""}},
        {"Ин. :16", {"Ин. :", "16", "", "", ""}},
        {"a b\tc 5", {"a b\tc", "5", "", "", ""}},
        {"Ин.\xC2\xA0"
         "3",
         {"Ин.\xC2\xA0", "3", "", "", ""}},  // a no-break space is no blank here
    };
    for (const Case& each : cases) {
        const auto parts = splitPassage(each.written);
        ASSERT_TRUE(parts) << each.written;
        EXPECT_EQ(*parts, each.parts) << each.written;
    }
}

TEST(Passage, RefusesWhatHasNoSoundEnding) {
    for (const std::string written : {"", "   ", "Ин.", "3:16", " 3:16-18", "Ин. 3:", "Ин. 3:16-", "Ин. 3:x",
                                      "И\nн. 3:16", "И\rн. 3", "Ин. 3 x", "Ин. 3:16 -"}) {
        EXPECT_FALSE(splitPassage(written)) << written;
    }
}

TEST(Passage, TakesLongTextsInStride) {
    // A regular expression recursed once per character here and overflowed the stack.
    const std::string words(1 << 20, 'x');
    EXPECT_EQ(splitPassage(words + " 3:16"), (WrittenPassage{words, "3", "16", "", ""}));
    const std::string digits(1 << 20, '7');
    EXPECT_EQ(splitPassage("Ин. " + digits + ":1"), (WrittenPassage{"Ин.", digits, "1", "", ""}));
    EXPECT_FALSE(splitPassage(std::string(1 << 20, ' ')));
    EXPECT_FALSE(splitPassage(std::string(1 << 20, '1') + "-"));
}

}  // namespace
}  // namespace lexaro::text

/*
 * Checks the one-line statement of a text's source that is made from a module's HTML page.
 * textOrigin takes the page and originLine turns its result into the line, which must equal the
 * expected one in full. Three cases read real module pages from the data folder and two use HTML
 * written in place.
 */
#include "commentary/text_origin.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace {

using lexaro::commentary::originLine;
using lexaro::commentary::textOrigin;

// Opened in binary so that the bytes arrive without line-break conversion. A path that cannot be
// opened gives an empty string, not an error, so the caller has to check.
std::string moduleText(const char* path) {
    std::ifstream in(std::string(LEXARO_DATA_DIR) + "/modules/" + path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

TEST(TextOrigin, TheLineNamesTheEditionAndTheTraditionOfTheStudyNotes) {
    // In the long case "K." and "vol." do not end the sentence. The 400 letters hold no blank, so
    // the cut falls after "1912)," and the comma gives way to the ellipsis.
    struct Case {
        const char* text;
        std::string html;
        std::string line;
    } cases[] = {
        {"Tyndale's notes", moduleText("CommGospels/_readMatf.html"),
         "Источник: «Study Notes (Tyndale)» — русский перевод учебных примечаний «Tyndale Open Study Notes» (© 2019 "
         "Tyndale House Publishers), изданный проектом Aquifer — протестантское издание, не святоотеческое "
         "толкование."},
        {"Biblica's notes", moduleText("CommRevelation/_readSorv.html"),
         "Источник: «Biblica Study Notes» © 2023 Biblica Inc.; русская адаптация — Mission Mutual; изданы проектом "
         "Aquifer — протестантское издание, не святоотеческое толкование."},
        {"a text made for the program", moduleText("Appendix/_readHronPavel.html"),
         "Источник: Текст составлен для этой программы по книге Деяний святых апостолов и посланиям (Синодальный "
         "перевод, общественное достояние); все ссылки проверены по Синодальному тексту программы."},
        {"an abbreviation goes on, a long sentence is cut at a blank",
         "<p><b>Источники.</b> Перевод по изданию: K. Lake, The Apostolic Fathers, vol. I (London, 1912), " +
             std::string(400, 'x') + " и ещё. Второе.</p>",
         "Источник: Перевод по изданию: K. Lake, The Apostolic Fathers, vol. I (London, 1912)…"},
        {"no section", "<h1>Дидахе</h1><p>Текст.</p>", ""},
    };
    for (const Case& c : cases) {
        // A page that could not be read stops the test here instead of showing up as a wrong line.
        // The "no section" case passes, since only its expected line is empty.
        ASSERT_FALSE(c.html.empty()) << c.text;
        EXPECT_EQ(originLine(textOrigin(c.html)), c.line) << c.text;
    }
}

}  // namespace

// The module loader against the real text modules and against a module that breaks every rule.

#include <gtest/gtest.h>

#include <string>

#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/text_check.h"

namespace lexaro::commentary {
namespace {

using Status = ModuleText::Status;

TEST(ModuleLoader, ReadsTheRealModulesTexts) {
    const ModuleText text = readModuleText(LEXARO_PROGRAM_DIR, "Appendix", "_readDidahe");
    ASSERT_EQ(text.status, Status::Read);
    EXPECT_TRUE(text.html);
    EXPECT_EQ(text.moduleFile, "Appendix.so");
    EXPECT_EQ(text.text.rfind("<h1>Дидахе (Учение двенадцати апостолов)</h1>", 0), 0u);
}

TEST(ModuleLoader, TheBuiltModulesHoldEveryTextOfTheModuleTable) {
    for (const TextEntry& entry : texts()) {
        const ModuleText text = readModuleText(LEXARO_PROGRAM_DIR, entry.module, entry.exportName);
        EXPECT_EQ(text.status, Status::Read) << entry.module << ' ' << entry.exportName;
        EXPECT_GT(text.text.size(), 200u) << entry.module << ' ' << entry.exportName;
    }
}

TEST(ModuleLoader, AMissingModuleOrExportIsToldApart) {
    const ModuleText missing = readModuleText(LEXARO_PROGRAM_DIR, "NoSuchModule", "_readDidahe");
    EXPECT_EQ(missing.status, Status::NoModule);
    EXPECT_EQ(missing.moduleFile, "NoSuchModule.so");
    EXPECT_EQ(readModuleText(LEXARO_PROGRAM_DIR, "Appendix", "_readNoSuchText").status, Status::NoText);
    // A file that is no module at all cannot be loaded.
    EXPECT_EQ(readModuleText(LEXARO_TEST_MODULE_DIR, "NotAModule", "_readGood").status, Status::NoModule);
}

TEST(ModuleLoader, LoadsOnlyByAbsolutePathInsideTheGivenFolder) {
    EXPECT_EQ(readModuleText("", "Appendix", "_readDidahe").status, Status::NoModule);
    EXPECT_EQ(readModuleText("relative/folder", "Appendix", "_readDidahe").status, Status::NoModule);
    EXPECT_EQ(readModuleText(LEXARO_TEST_MODULE_DIR, "../../bin/Appendix", "_readDidahe").status, Status::NoModule);
}

TEST(ModuleLoader, RefusesEveryUnsoundStreamWithoutCrashing) {
    const ModuleText good = readModuleText(LEXARO_TEST_MODULE_DIR, "Broken", "_readGood");
    ASSERT_EQ(good.status, Status::Read) << "the test module itself did not load";
    EXPECT_EQ(good.text, "Слово");
    EXPECT_FALSE(good.html);
    for (const char* exportName : {"_readNothing", "_readNullData", "_readHuge", "_readPastItsEnd", "_readBadText",
                                   "_readWrongVersion", "_readWildPointer", "_readFromStack", "_readStreamOutside"}) {
        const ModuleText text = readModuleText(LEXARO_TEST_MODULE_DIR, "Broken", exportName);
        EXPECT_EQ(text.status, Status::NoText) << exportName;
        EXPECT_TRUE(text.text.empty()) << exportName;
    }
}

TEST(ModuleTextCheck, TellsSoundTextsFromFaultyOnes) {
    struct Case {
        std::string text;
        bool html;
        bool sound;
    };
    const Case cases[] = {
        {"Просто текст", false, true},
        {"<h1>Заглавие</h1>\n<p>Текст <b>с</b> <i>выделением</i><br></p>", true, true},
        {"<table border=\"1\"><tr><td colspan=\"2\">x</td></tr></table>", true, true},
        {"<p>не закрыт", true, false},
        {"<p><b>накрест</p></b>", true, false},
        {"<p><a href=\"http://example.org\">ссылка</a></p>", true, false},
        {"<p><img src=\"http://example.org/x.png\"></p>", true, false},
        {"<p onclick=\"x\">x</p>", true, false},
        {"<p>x</p", true, false},
        {"\xC3\x28", false, false},
        {"\xE2\x82", false, false},
        {"\xF0\x9F\x93\x96 книга", false, true},  // four bytes: U+1F4D6
        {"\xC0\xAF", false, false},                 // overlong "/"
        {"\xE0\x80\xAF", false, false},            // overlong, three bytes
        {"\xED\xA0\x80", false, false},            // a surrogate
        {"\xF4\x90\x80\x80", false, false},       // past U+10FFFF
        {"\xF5\x80\x80\x80", false, false},       // a lead byte UTF-8 never uses
    };
    for (const Case& each : cases) {
        bool html = false;
        const std::string problem = checkModuleText(each.text, html);
        EXPECT_EQ(problem.empty(), each.sound) << each.text << ": " << problem;
        if (each.sound) {
            EXPECT_EQ(html, each.html) << each.text;
        }
    }
}

}  // namespace
}  // namespace lexaro::commentary

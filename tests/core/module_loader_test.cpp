// The module loader against the real text modules and against a module that breaks every rule.

#include "commentary/module_loader.h"

#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "commentary/module_table.h"
#include "commentary/text_check.h"
#include "tests/support/fifo_writer.h"

namespace lexaro::commentary {
namespace {

using Status = ModuleText::Status;

// The module is named without its suffix, and the loader reports the file name with ".so" added.
// rfind from position 0 can match only at index 0, so it tests the beginning of the text without
// searching the rest.
TEST(ModuleLoader, ReadsTheRealModulesTexts) {
    const ModuleText text = readModuleText(LEXARO_PROGRAM_DIR, "Appendix", "_readDidahe");
    ASSERT_EQ(text.status, Status::Read);
    EXPECT_TRUE(text.html);
    EXPECT_EQ(text.moduleFile, "Appendix.so");
    EXPECT_EQ(text.text.rfind("<h1>Дидахе (Учение двенадцати апостолов)</h1>", 0), 0u);
}

// Goes by the table, so a new entry there is tested with no change here. The size is in bytes:
// Cyrillic takes two per letter in UTF-8, so the floor of 200 is about 100 letters. EXPECT lets
// one run list every failing entry.
TEST(ModuleLoader, TheBuiltModulesHoldEveryTextOfTheModuleTable) {
    for (const TextEntry& entry : texts()) {
        const ModuleText text = readModuleText(LEXARO_PROGRAM_DIR, entry.module, entry.exportName);
        EXPECT_EQ(text.status, Status::Read) << entry.module << ' ' << entry.exportName;
        EXPECT_GT(text.text.size(), 200u) << entry.module << ' ' << entry.exportName;
    }
}

// NoModule means that no usable module was found, NoText that the module loaded but gave no text
// for this export. moduleFile is filled in even when nothing was loaded.
TEST(ModuleLoader, AMissingModuleOrExportIsToldApart) {
    const ModuleText missing = readModuleText(LEXARO_PROGRAM_DIR, "NoSuchModule", "_readDidahe");
    EXPECT_EQ(missing.status, Status::NoModule);
    EXPECT_EQ(missing.moduleFile, "NoSuchModule.so");
    EXPECT_EQ(readModuleText(LEXARO_PROGRAM_DIR, "Appendix", "_readNoSuchText").status, Status::NoText);
    // A file that is no module at all cannot be loaded.
    EXPECT_EQ(readModuleText(LEXARO_TEST_MODULE_DIR, "NotAModule", "_readGood").status, Status::NoModule);
}

// The last case pairs a folder other tests load from with a module name that climbs out of it by
// "../".
TEST(ModuleLoader, LoadsOnlyByAbsolutePathInsideTheGivenFolder) {
    EXPECT_EQ(readModuleText("", "Appendix", "_readDidahe").status, Status::NoModule);
    EXPECT_EQ(readModuleText("relative/folder", "Appendix", "_readDidahe").status, Status::NoModule);
    EXPECT_EQ(readModuleText(LEXARO_TEST_MODULE_DIR, "../../bin/Appendix", "_readDidahe").status, Status::NoModule);
}

TEST(ModuleLoader, RefusesEveryUnsoundStreamWithoutCrashing) {
    // The control case: a good export of the same module must read first, or the failures below
    // would say nothing about the streams.
    const ModuleText good = readModuleText(LEXARO_TEST_MODULE_DIR, "Broken", "_readGood");
    ASSERT_EQ(good.status, Status::Read) << "the test module itself did not load";
    EXPECT_EQ(good.text, "Слово");
    EXPECT_FALSE(good.html);
    for (const char* exportName : {"_readNothing", "_readNullData", "_readHuge", "_readPastItsEnd", "_readBadText",
                                   "_readWrongVersion", "_readWildPointer", "_readFromStack", "_readStreamOutside"}) {
        // The call runs with no death test around it, so a crash in the loader would end the whole
        // test program. The status must be NoText, since the module itself is loadable, and no
        // part of a refused text may be handed back.
        const ModuleText text = readModuleText(LEXARO_TEST_MODULE_DIR, "Broken", exportName);
        EXPECT_EQ(text.status, Status::NoText) << exportName;
        EXPECT_TRUE(text.text.empty()) << exportName;
    }
}

namespace fs = std::filesystem;

// A fresh folder for one test, removed with all its contents when the object goes out of scope.
// The object owns the folder, so keep it as a local of the test.
class TempDir {
public:
    // mkdtemp writes the unique name over the six X's in place, so it needs a writable buffer. It
    // returns a pointer into that same buffer, and path_ must copy the name before pattern is
    // destroyed.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "lexaro-modules-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // The overload with an error code does not report failures by throwing, and an exception
    // leaving a destructor would end the program. A failed ASSERT only returns from the test, so
    // the folder is removed then too.
    ~TempDir() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

TEST(ModuleLoader, AModuleCutShortIsNotLoaded) {
    // As an interrupted copy leaves it: the headers are there, the segments they name are not.
    TempDir dir;
    fs::copy_file(std::string(LEXARO_PROGRAM_DIR) + "/CommGospels.so", dir.file("CommGospels.so"));
    // Leaves the first 614400 bytes. The module must be larger than that: resize_file would pad a
    // smaller one with zeros instead of cutting it.
    fs::resize_file(dir.file("CommGospels.so"), 600 * 1024);
    // Touching a mapped page that lies wholly past the end of its file raises SIGBUS, so the
    // refusal has to come before the missing segments are used.
    const ModuleText text = readModuleText(dir.path(), "CommGospels", "_readMatf");
    EXPECT_EQ(text.status, Status::NoModule);
    EXPECT_EQ(text.moduleFile, "CommGospels.so");
    std::string moduleFile;
    // The map module cut short alike (the atlas itself is built only with the window).
    fs::copy_file(dir.file("CommGospels.so"), dir.file("Atlas.so"));
    // showMap answers with a bool and puts the file name in its last argument, where
    // readModuleText returns both in one struct.
    EXPECT_FALSE(showMap(dir.path(), "one", nullptr, moduleFile));
    EXPECT_EQ(moduleFile, "Atlas.so");
}

TEST(ModuleLoader, AFifoOrAFolderInPlaceOfAModuleIsNotLoaded) {
    TempDir dir;
    // Must succeed: with no FIFO in place the module would just be missing, and NoModule would
    // come out for the wrong reason.
    ASSERT_EQ(::mkfifo(dir.file("Appendix.so").c_str(), 0600), 0);
    {
        // Opening a FIFO for reading normally blocks until something opens it for writing, so a
        // loader that opens it blindly could hang here.
        testing::FifoWriter writer(dir.file("Appendix.so"));
        EXPECT_EQ(readModuleText(dir.path(), "Appendix", "_readDidahe").status, Status::NoModule);
    }
    fs::create_directory(dir.file("CommGeneral.so"));
    EXPECT_EQ(readModuleText(dir.path(), "CommGeneral", "_readParem").status, Status::NoModule);
}

TEST(ModuleLoader, CallsOnlyFunctionsOfTheModuleItself) {
    // Data under an export's name.
    const ModuleText data = readModuleText(LEXARO_TEST_MODULE_DIR, "Broken", "_readDidahe");
    // Not NoText, as for an export that is absent: a name that leads to something other than the
    // module's own function makes the whole module unusable.
    EXPECT_EQ(data.status, Status::NoModule);
    EXPECT_EQ(data.moduleFile, "Broken.so");
    TempDir dir;
    fs::copy_file(std::string(LEXARO_TEST_MODULE_DIR) + "/Broken.so", dir.file("Atlas.so"));
    std::string moduleFile;
    EXPECT_FALSE(showMap(dir.path(), "one", nullptr, moduleFile));
    // Functions of the libraries a module uses, which the module's handle finds too.
    for (const char* exportName : {"abort", "exit", "pause", "malloc"}) {
        // Calling abort or exit would end the test program and pause would block it, so reaching
        // the next name shows that the function was not called.
        const ModuleText text = readModuleText(LEXARO_TEST_MODULE_DIR, "Broken", exportName);
        EXPECT_EQ(text.status, Status::NoModule) << exportName;
        EXPECT_EQ(text.moduleFile, "Broken.so") << exportName;
    }
}

TEST(ModuleTextCheck, TellsSoundTextsFromFaultyOnes) {
    struct Case {
        std::string text;
        bool html;
        bool sound;
    };
    // In the byte cases, C3 needs a continuation byte from 80 to BF but gets 28, E2 82 stops after
    // two bytes of three, and C0 AF would decode to 2F, which has a one-byte form.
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
        {"\xC0\xAF", false, false},               // overlong "/"
        {"\xE0\x80\xAF", false, false},           // overlong, three bytes
        {"\xED\xA0\x80", false, false},           // a surrogate
        {"\xF4\x90\x80\x80", false, false},       // past U+10FFFF
        {"\xF5\x80\x80\x80", false, false},       // a lead byte UTF-8 never uses
    };
    for (const Case& each : cases) {
        // Reset for each case, so that a value left by the previous one cannot pass for an answer.
        // An empty problem means a sound text; the flag is compared only then.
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

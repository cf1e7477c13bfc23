/*
 * Prints a text out of a commentary or appendix module, whole or cut to the section for one verse.
 * The requested name is checked against the module table before readModuleText is called, and that
 * order is what keeps unlisted modules and symbols from being used. With --at, the text read is
 * divided into sections and the one covering the first typed passage is printed.
 */
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "commentary/commentary_sections.h"
#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "program/program_data.h"
#include "text/scripture.h"
#include "text/typed_reference.h"

namespace lexaro::cli {
namespace {

// Only the texts of the module table are called: any other symbol a module or its libraries
// define ("abort", "exit", "_ShowMap") could do anything.
bool refusedAsNoText(const std::string& module, const std::string& exportName, std::ostream& err) {
    const auto exports = commentary::textExportsOf(module);
    for (const auto& known : exports)
        if (known == exportName) return false;
    err << "lexaro-cli: «" << exportName << "» — не текст модуля " << commentary::moduleFileName(module);
    // Only the atlas module can get here with an empty list, as moduleCommand has already turned
    // away other modules without texts.
    if (exports.empty()) {
        err << " (в нем нет текстов)\n";
        return true;
    }
    err << " (его тексты:";
    for (const auto& known : exports) err << ' ' << known;
    err << ")\n";
    return true;
}

// The section of a commentary that covers the written verse, from its heading to the next.
int printSection(const text::Scripture& bible, const std::string& html, int book, const std::string& written,
                 std::ostream& out, std::ostream& err) {
    // Book 0 marks a text that is not a commentary on one book, so a verse has nothing to point to
    // in it.
    if (book == 0) {
        err << "lexaro-cli: --at — только для толкований на книгу, в приложениях нет разделов по стихам\n";
        return kBadArgument;
    }
    const text::TypedReference reference = text::readTypedReference(bible.books(), written);
    if (!reference.ok() || reference.ranges.empty()) {
        err << "lexaro-cli: «" << written << "» — не ссылка вида «Ин. 3:16»\n";
        return kBadArgument;
    }
    if (reference.book != book) {
        err << "lexaro-cli: «" << written << "» — не из книги, которую толкует этот текст\n";
        return kBadArgument;
    }
    // Of a list of passages only the first is used: "Ин. 3:16; 4:1" looks up 3:16.
    const text::TypedRange& range = reference.ranges.front();
    // Six digits fit an int, so std::stoi cannot throw for a huge number; "1234567" is cut to
    // 123456. A reference to a whole chapter counts as its verse 1.
    const int chapter = std::stoi(range.chapter.substr(0, 6));
    const int verse = range.firstVerse.empty() ? 1 : std::stoi(range.firstVerse.substr(0, 6));
    const auto sections = commentary::sectionsOf(bible.books(), html);
    const int at = commentary::sectionAt(sections, book, chapter, verse);
    // Must precede the cast below, which would turn a negative index into a huge one.
    if (at < 0) {
        err << "lexaro-cli: к «" << written << "» в этом толковании нет раздела\n";
        return kNotFound;
    }
    const commentary::Section& section = sections[static_cast<std::size_t>(at)];
    // The view points into html, with end exclusive. Trailing line breaks are dropped so that the
    // output ends in exactly one.
    std::string_view shown = std::string_view(html).substr(section.begin, section.end - section.begin);
    while (shown.ends_with('\n')) shown.remove_suffix(1);
    out << shown << "\n";
    return 0;
}

}  // namespace

int moduleCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    // Three arguments are always refused, since --at needs a reference after it; the size test
    // comes first, so args[2] exists when it is read.
    if (args.size() != 2 && (args.size() < 4 || args[2] != "--at")) {
        err << "Использование: lexaro-cli module МОДУЛЬ ТЕКСТ [--at ССЫЛКА]   (например, lexaro-cli module Appendix "
               "_readDidahe)\n";
        return kUsage;
    }
    std::string at;
    // Joins the remaining words with spaces, so the reference works unquoted: "Ин." and "3:16"
    // become "Ин. 3:16".
    for (std::size_t word = 3; word < args.size(); ++word) at += (at.empty() ? "" : " ") + args[word];
    const std::string& module = args[0];
    // A module the program does not know is never loaded.
    if (module != commentary::kAtlasModule && commentary::textExportsOf(module).empty()) {
        err << "Невозможно загрузить " << commentary::moduleFileName(module) << "\n";
        return kNotFound;
    }
    if (refusedAsNoText(module, args[1], err)) return kBadArgument;
    const auto text = commentary::readModuleText(commentary::programDirectory(), module, args[1]);
    switch (text.status) {
        case commentary::ModuleText::Status::Read:
            if (!at.empty())
                return printSection(data.scripture(), text.text, commentary::bookOfText(module, args[1]), at, out, err);
            out << text.text;
            return 0;
        case commentary::ModuleText::Status::NoModule:
            err << "Невозможно загрузить " << text.moduleFile << "\n";
            return kNotFound;
        case commentary::ModuleText::Status::NoText: break;
    }
    err << "lexaro-cli: " << text.moduleFile << " не дает текста " << args[1] << "\n";
    return kNotFound;
}

}  // namespace lexaro::cli

#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "commentary/module_loader.h"
#include "commentary/module_table.h"

namespace lexaro::cli {
namespace {

// Only the texts of the module table are called: any other symbol a module or its libraries
// define ("abort", "exit", "_ShowMap") could do anything.
bool refusedAsNoText(const std::string& module, const std::string& exportName, std::ostream& err) {
    const auto exports = commentary::textExportsOf(module);
    for (const auto& known : exports)
        if (known == exportName) return false;
    err << "lexaro-cli: «" << exportName << "» — не текст модуля " << commentary::moduleFileName(module);
    if (exports.empty()) {
        err << " (в нем нет текстов)\n";
        return true;
    }
    err << " (его тексты:";
    for (const auto& known : exports) err << ' ' << known;
    err << ")\n";
    return true;
}

}  // namespace

int moduleCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "Использование: lexaro-cli module МОДУЛЬ ТЕКСТ   (например, lexaro-cli module Appendix _readDidahe)\n";
        return kUsage;
    }
    const std::string& module = args[0];
    // A module the program does not know is never loaded.
    if (module != commentary::kAtlasModule && commentary::textExportsOf(module).empty()) {
        err << "Невозможно загрузить " << commentary::moduleFileName(module) << "\n";
        return kNotFound;
    }
    if (refusedAsNoText(module, args[1], err)) return kBadArgument;
    const auto text = commentary::readModuleText(commentary::programDirectory(), module, args[1]);
    switch (text.status) {
        case commentary::ModuleText::Status::Read: out << text.text; return 0;
        case commentary::ModuleText::Status::NoModule:
            err << "Невозможно загрузить " << text.moduleFile << "\n";
            return kNotFound;
        case commentary::ModuleText::Status::NoText: break;
    }
    err << "lexaro-cli: " << text.moduleFile << " не дает текста " << args[1] << "\n";
    return kNotFound;
}

}  // namespace lexaro::cli

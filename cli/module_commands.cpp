#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "commentary/module_loader.h"

namespace lexaro::cli {

int moduleCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "usage: lexaro-cli module MODULE EXPORT   (e.g. lexaro-cli module Appendix _readDidahe)\n";
        return kUsage;
    }
    const auto text = commentary::readModuleText(commentary::programDirectory(), args[0], args[1]);
    switch (text.status) {
        case commentary::ModuleText::Status::Read:
            out << text.text;
            return 0;
        case commentary::ModuleText::Status::NoModule:
            err << "Невозможно загрузить " << text.moduleFile << "\n";
            return kNotFound;
        case commentary::ModuleText::Status::NoText:
            break;
    }
    err << "lexaro-cli: " << text.moduleFile << " gives no text for " << args[1] << "\n";
    return kNotFound;
}

}  // namespace lexaro::cli

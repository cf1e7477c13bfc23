// lexaro-cli: the terminal companion of the reader, over the same core.

#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "cli/commands.h"

namespace {

void printUsage(std::ostream& out) {
    out << "usage: lexaro-cli COMMAND [ARGUMENTS]\n"
           "commands:\n"
           "  read REFERENCE the verses of a reference, each with its reference: read \"Ин. 3:16-18\"\n"
           "  verse OFFSET   what copying the verse at a caret at OFFSET puts on the clipboard\n"
           "  where OFFSET   the status bar and caption for a caret at a text offset\n"
           "  books          the book table: number, title, abbreviation, start offset, chapters\n"
           "  goto BOOK CHAPTER VERSE\n"
           "                 the caret offset and panels 1 to 3 after going to a verse\n"
           "                 (BOOK: number or abbreviation)\n"
           "  step next|prev OFFSET\n"
           "                 the same for a chapter step from a caret at OFFSET; nothing at the ends\n"
           "  find [--case] [--from BOOK] [--to BOOK] TEXT\n"
           "                 every occurrence: offset and reference line, then the count\n"
           "  parallels BOOK CHAPTER VERSE\n"
           "                 the parallel passages of a verse as the panel lists them\n"
           "  bookmarks FILE the bookmarks the program would load: slot, offset, label, place\n"
           "  settings FILE  the settings the program would load, colours in hex\n"
           "  module MODULE EXPORT\n"
           "                 the text a module gives, e.g. module Appendix _readDidahe\n";
}

}  // namespace

int main(int argc, char** argv) {
    using Command = std::function<int(const lexaro::cli::Arguments&, std::ostream&, std::ostream&)>;
    const std::map<std::string, Command> commands = {
        {"where", lexaro::cli::whereCommand},
        {"books", lexaro::cli::booksCommand},
        {"goto", lexaro::cli::gotoCommand},
        {"step", lexaro::cli::stepCommand},
        {"find", lexaro::cli::findCommand},
        {"parallels", lexaro::cli::parallelsCommand},
        {"bookmarks", lexaro::cli::bookmarksCommand},
        {"settings", lexaro::cli::settingsCommand},
        {"verse", lexaro::cli::verseCommand},
        {"read", lexaro::cli::readCommand},
        {"module", lexaro::cli::moduleCommand},
    };
    if (argc < 2) {
        printUsage(std::cerr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    auto command = commands.find(name);
    if (command == commands.end()) {
        std::cerr << "lexaro-cli: unknown command '" << name << "'\n";
        printUsage(std::cerr);
        return 2;
    }
    const lexaro::cli::Arguments args(argv + 2, argv + argc);
    return command->second(args, std::cout, std::cerr);
}

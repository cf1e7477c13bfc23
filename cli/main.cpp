// lexaro-cli: the terminal companion of the reader, over the same core.

#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "cli/commands.h"
#include "lexaro_version.h"

namespace {

void printUsage(std::ostream& out) {
    out << "usage: lexaro-cli COMMAND [ARGUMENTS]\n"
           "       lexaro-cli --help | --version\n"
           "\n"
           "The reader's answers in a terminal, over the same text and tables. Input and output are UTF-8.\n"
           "\n"
           "commands:\n"
           "  read [--format before|after] [--numbers] [--paragraph] REFERENCE\n"
           "                   the verses of a reference, each with its reference; any option writes them\n"
           "                   as one citation instead: the reference first \"[Ин.3:16-18]\" (before, the\n"
           "                   default) or last \"(Ин. 3:16–18)\" (after), --numbers puts the verse numbers\n"
           "                   in, --paragraph runs the verses on in one paragraph instead of a line each;\n"
           "                   the book by abbreviation, title or short name (\"Иоанн 3:16\", \"1Кор13\")\n"
           "                   e.g. lexaro-cli read \"Ин. 3:16-18\"\n"
           "                        lexaro-cli read --format after --paragraph \"Ин. 3:36-4:2\"\n"
           "  pdf REFERENCE OUT.pdf\n"
           "                   writes the verses of a reference (a whole chapter such as \"Ин. 3\", or a\n"
           "                   range) to a PDF file, with the chapter at the head of each page and page\n"
           "                   numbers; needs no display   e.g. lexaro-cli pdf \"Ин. 3\" Ин3.pdf\n"
           "  readings [--text] [YYYY-MM-DD]\n"
           "                   the day's readings with its feasts (today without a date), one line\n"
           "                   each: \"Апостол\" or \"Евангелие\" (the Liturgy), \"Утреня\" (the matins\n"
           "                   Gospel), \"Паремия\" or \"Вечерня\" (Vespers), a tab, the reading, a tab,\n"
           "                   why it is read (\"рядовое\" or the feast); \"Апостол\" and \"Евангелие\"\n"
           "                   with \"—\" when the Liturgy reads nothing; --text adds the verses under\n"
           "                   each line as read prints them\n"
           "                   e.g. lexaro-cli readings --text 2027-01-07\n"
           "  verse OFFSET     what copying the verse at a caret at OFFSET puts on the clipboard\n"
           "                   e.g. lexaro-cli verse 1500\n"
           "  where OFFSET     the four status panels and the caption for a caret at OFFSET\n"
           "                   e.g. lexaro-cli where 0\n"
           "  books            the book table: number, title, abbreviation, start offset, chapters\n"
           "                   e.g. lexaro-cli books\n"
           "  goto BOOK CHAPTER VERSE\n"
           "                   the caret offset and panels 1 to 3 after going to a verse (BOOK: number or\n"
           "                   abbreviation)   e.g. lexaro-cli goto Ин. 3 16\n"
           "  step next|prev OFFSET\n"
           "                   the same for a chapter step from a caret at OFFSET; nothing at the ends\n"
           "                   e.g. lexaro-cli step next 0\n"
           "  find [--case] [--from BOOK] [--to BOOK] TEXT\n"
           "                   every occurrence: offset and reference line, then the count\n"
           "                   e.g. lexaro-cli find --from Мф. --to Ин. \"Царство Небесное\"\n"
           "  search [--exact] [--scope NAME | --from BOOK --to BOOK] QUERY\n"
           "                   the verses that hold the query's words in any of their forms (with --exact:\n"
           "                   as written), one a line as reference TAB text, then the count; the query\n"
           "                   is the rest of the line   e.g. lexaro-cli search --scope НЗ любовь -страх\n"
           "  parallels BOOK CHAPTER VERSE\n"
           "                   the parallel passages of a verse as the panel lists them\n"
           "                   e.g. lexaro-cli parallels Быт. 1 1\n"
           "  bookmarks [--xbel] FILE\n"
           "                   the bookmarks the program would load: slot, offset, label, place; --xbel\n"
           "                   writes them as an XBEL file instead, each address lexaro:REFERENCE#OFFSET\n"
           "                   e.g. lexaro-cli bookmarks BibleBookmarks.dat\n"
           "                        lexaro-cli bookmarks --xbel BibleBookmarks.dat > bookmarks.xbel\n"
           "  settings FILE    the settings the program would load, colours in hex\n"
           "                   e.g. lexaro-cli settings Settings.dat\n"
           "  module MODULE EXPORT\n"
           "                   the text a commentary or supplement module gives (EXPORT: one of its texts)\n"
           "                   e.g. lexaro-cli module Appendix _readDidahe\n"
           "\n"
           "the query of search:\n"
           "  слово слово     every word in the verse, in any order, in any of its forms: \"любовь\" finds\n"
           "                  \"любви\" too, \"идти\" finds \"шел\"; a word the text lacks by its stem\n"
           "  \"слово слово\"   the words one after another (punctuation between them does not count)\n"
           "  -слово          no verse with the word (also -\"…\" and -слово*)\n"
           "  слово*          any word that begins so\n"
           "  слово | слово   either of them\n"
           "  Case never matters, \"ё\" is \"е\", and punctuation and brackets never block a match.\n"
           "\n"
           "scopes of search (--scope, in either case):\n"
           "  Библия           the whole Bible (without --scope and --from/--to too)\n"
           "  ВЗ               Ветхий Завет\n"
           "  ВЗ-кан           Ветхий Завет без неканонических книг (those marked *)\n"
           "  НЗ               Новый Завет\n"
           "  Пятикнижие       Быт. to Втор.\n"
           "  Исторические     Нав. to Есф., 1 Мак. to 3 Мак.\n"
           "  Учительные       Иов to Сир.\n"
           "  Пророческие      Ис. to Мал., 3 Езд.\n"
           "  Евангелия        Мф. to Ин.\n"
           "  Деяния-Послания  Деян. to Евр.\n"
           "  Откровение       Откр.\n"
           "\n"
           "exit status:\n"
           "  0  the answer was printed (it may be empty, as for a step at the end of the Bible)\n"
           "  1  what the arguments name is not there: a verse, a file, a module or its text; or a file\n"
           "     cannot be written\n"
           "  2  bad arguments: unknown command, wrong count, malformed or out of range\n"
           "Messages go to standard error.\n";
}

}  // namespace

int main(int argc, char** argv) {
    using Command = std::function<int(const lexaro::cli::Arguments&, std::ostream&, std::ostream&)>;
    const std::map<std::string, Command> commands = {
        {"where", lexaro::cli::whereCommand},         {"books", lexaro::cli::booksCommand},
        {"goto", lexaro::cli::gotoCommand},           {"step", lexaro::cli::stepCommand},
        {"find", lexaro::cli::findCommand},           {"search", lexaro::cli::searchCommand},
        {"parallels", lexaro::cli::parallelsCommand}, {"bookmarks", lexaro::cli::bookmarksCommand},
        {"settings", lexaro::cli::settingsCommand},   {"verse", lexaro::cli::verseCommand},
        {"read", lexaro::cli::readCommand},           {"module", lexaro::cli::moduleCommand},
        {"readings", lexaro::cli::readingsCommand},   {"pdf", lexaro::cli::pdfCommand},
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
    if (name == "--version") {
        std::cout << "lexaro-cli " << lexaro::kVersion << "\n";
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

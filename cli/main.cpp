// lexaro-cli: the terminal companion of the reader, over the same core.

#include <functional>
#include <iostream>
#include <map>
#include <string>

#include "cli/commands.h"
#include "lexaro_version.h"

namespace {

// The caller chooses the stream: standard output when help was asked for, standard error when the
// command line was wrong, so that a redirected answer never gets the usage text mixed into it.
void printUsage(std::ostream& out) {
    // The adjacent literals join into one string, so each line needs its own \n or it runs into
    // the next. Nothing here is derived from the code: the command list is separate from the table
    // in main, and the exit codes repeat the constants of cli_support.h, so a change to either has
    // to be made here by hand. Columns are aligned with spaces counted in characters, not bytes,
    // since a Cyrillic letter takes two bytes in UTF-8 but one column.
    out << "Использование: lexaro-cli КОМАНДА [АРГУМЕНТЫ]\n"
           "               lexaro-cli --help | --version\n"
           "\n"
           "Ответы читалки в терминале, по тому же тексту и таблицам. Ввод и вывод в UTF-8.\n"
           "\n"
           "Команды:\n"
           "  read [--format before|after] [--numbers] [--paragraph] ССЫЛКА\n"
           "                   стихи по ссылке, каждый со своей ссылкой; любой ключ пишет их одной\n"
           "                   цитатой: ссылка впереди \"[Ин.3:16-18]\" (before, по умолчанию) или в конце\n"
           "                   \"(Ин. 3:16–18)\" (after), --numbers ставит номера стихов, --paragraph\n"
           "                   пишет стихи одним абзацем, а не каждый с новой строки; книга по\n"
           "                   сокращению, заглавию или краткому имени (\"Иоанн 3:16\", \"1Кор13\");\n"
           "                   список отрывков через запятую (стихи той же главы) или точку с запятой\n"
           "                   (другая глава) печатается по порядку; в книге из одной главы число —\n"
           "                   это стих (\"Иуды 3\")\n"
           "                   например: lexaro-cli read \"Ин. 3:16-18\"\n"
           "                             lexaro-cli read \"Мф 5:3-12; 6:9\"\n"
           "                             lexaro-cli read --format after --paragraph \"Ин. 3:36-4:2\"\n"
           "  pdf ССЫЛКА ФАЙЛ.pdf\n"
           "                   пишет стихи по ссылке (целую главу, как \"Ин. 3\", или отрывок) в файл PDF,\n"
           "                   с главой вверху каждой страницы и номерами страниц; дисплей не нужен\n"
           "                   например: lexaro-cli pdf \"Ин. 3\" Ин3.pdf\n"
           "  readings [--text] [ГГГГ-ММ-ДД]\n"
           "                   чтения дня с его праздниками (без даты — сегодняшнего), по строке:\n"
           "                   \"Апостол\" или \"Евангелие\" (на литургии), \"Утреня\" (утреннее Евангелие),\n"
           "                   \"Паремия\" или \"Вечерня\" (на вечерне), табуляция, чтение, табуляция,\n"
           "                   почему оно читается (\"рядовое\" или праздник); \"Апостол\" и \"Евангелие\"\n"
           "                   с \"—\", когда на литургии ничего не читается; --text добавляет под\n"
           "                   каждой строкой стихи, как их печатает read\n"
           "                   например: lexaro-cli readings --text 2027-01-07\n"
           "  verse СМЕЩЕНИЕ   что кладет в буфер обмена копирование стиха при курсоре на СМЕЩЕНИИ\n"
           "                   например: lexaro-cli verse 1500\n"
           "  where СМЕЩЕНИЕ   четыре поля строки состояния и заголовок окна при курсоре на СМЕЩЕНИИ\n"
           "                   например: lexaro-cli where 0\n"
           "  books            таблица книг: номер, заглавие, сокращение, начальное смещение, число глав\n"
           "                   например: lexaro-cli books\n"
           "  goto КНИГА ГЛАВА СТИХ\n"
           "                   смещение курсора и поля 1–3 после перехода к стиху (КНИГА: номер или\n"
           "                   сокращение)   например: lexaro-cli goto Ин. 3 16\n"
           "  step next|prev СМЕЩЕНИЕ\n"
           "                   то же после шага на главу вперед или назад от курсора на СМЕЩЕНИИ; на\n"
           "                   краях Библии ничего   например: lexaro-cli step next 0\n"
           "  find [--case] [--from КНИГА] [--to КНИГА] ТЕКСТ\n"
           "                   каждое вхождение: смещение и строка со ссылкой, затем их число\n"
           "                   например: lexaro-cli find --from Мф. --to Ин. \"Царство Небесное\"\n"
           "  search [--exact] [--scope ОБЛАСТЬ | --from КНИГА --to КНИГА] ЗАПРОС\n"
           "                   стихи со словами запроса в любой их форме (с --exact: как написаны), по\n"
           "                   строке: ссылка, табуляция, текст, затем их число; запрос — весь остаток\n"
           "                   строки   например: lexaro-cli search --scope НЗ любовь -страх\n"
           "  parallels КНИГА ГЛАВА СТИХ\n"
           "                   параллельные места стиха, как их перечисляет панель\n"
           "                   например: lexaro-cli parallels Быт. 1 1\n"
           "  bookmarks [--xbel] ФАЙЛ\n"
           "                   закладки, которые загрузила бы программа: номер, смещение, подпись, место;\n"
           "                   --xbel пишет их файлом XBEL, каждый адрес как lexaro:ССЫЛКА#СМЕЩЕНИЕ\n"
           "                   например: lexaro-cli bookmarks BibleBookmarks.dat\n"
           "                             lexaro-cli bookmarks --xbel BibleBookmarks.dat > bookmarks.xbel\n"
           "  settings ФАЙЛ    настройки, которые загрузила бы программа, цвета в шестнадцатеричном виде\n"
           "                   например: lexaro-cli settings Settings.dat\n"
           "  module МОДУЛЬ ТЕКСТ [--at ССЫЛКА]\n"
           "                   текст модуля толкований или приложений (ТЕКСТ: одно из его имен текстов);\n"
           "                   с --at — только раздел толкования на этот стих, от его заголовка до\n"
           "                   следующего\n"
           "                   например: lexaro-cli module Appendix _readDidahe\n"
           "                             lexaro-cli module CommGospels _readIoann --at Ин. 3:16\n"
           "\n"
           "Запрос команды search:\n"
           "  слово слово     все слова в стихе, в любом порядке и в любой форме: \"любовь\" находит\n"
           "                  и \"любви\", \"идти\" находит \"шел\"; слово, которого нет в тексте, — по основе\n"
           "  \"слово слово\"   слова одно за другим, каждое в написанной форме: \"Отче наш\" находит\n"
           "                  \"Отче наш\", но не \"отцы наши\" (знаки препинания между ними не мешают);\n"
           "                  одно \"слово\" в кавычках — только эта форма\n"
           "  -слово          стихи без этого слова (также -\"…\" и -слово*)\n"
           "  слово*          любое слово, которое так начинается\n"
           "  слово | слово   любое из них\n"
           "  Регистр букв не важен, \"ё\" — то же, что \"е\"; знаки препинания и скобки не мешают.\n"
           "\n"
           "Области поиска (--scope, в любом регистре):\n"
           "  Библия           вся Библия (так же без --scope и --from/--to)\n"
           "  ВЗ               Ветхий Завет\n"
           "  ВЗ-кан           Ветхий Завет без неканонических книг (отмеченных *)\n"
           "  НЗ               Новый Завет\n"
           "  Пятикнижие       с Быт. по Втор.\n"
           "  Исторические     с Нав. по Есф., с 1 Мак. по 3 Мак.\n"
           "  Учительные       с Иов по Сир.\n"
           "  Пророческие      с Ис. по Мал., 3 Езд.\n"
           "  Евангелия        с Мф. по Ин.\n"
           "  Деяния-Послания  с Деян. по Евр.\n"
           "  Откровение       Откр.\n"
           "\n"
           "Код завершения:\n"
           "  0  ответ напечатан (он может быть пустым, как у шага в конце Библии)\n"
           "  1  того, что названо в аргументах, нет: стиха, файла, модуля или его текста; или файл\n"
           "     не удается записать\n"
           "  2  неверные аргументы: неизвестная команда, не то число аргументов, неверная запись\n"
           "     или значение вне пределов\n"
           "Сообщения выводятся в стандартный поток ошибок.\n";
}

}  // namespace

// Picks the command by the first word and hands it the rest. For "lexaro-cli goto Ин. 3 16" argc
// is 5, the name is "goto" and the command receives three arguments: "Ин.", "3" and "16". Checks
// on their number and form are left to the command, which also decides the exit code.
int main(int argc, char** argv) {
    using Command = std::function<int(const lexaro::cli::Arguments&, std::ostream&, std::ostream&)>;
    // The map needs a single value type, so each function listed must take the arguments and two
    // streams and return an int; readTextCommand has an extra parameter and could not be entered
    // as it is. Names match exactly, including case, and must be distinct, since a map keeps one
    // entry per key. The order of the entries has no effect on the lookup.
    const std::map<std::string, Command> commands = {
        {"where", lexaro::cli::whereCommand},         {"books", lexaro::cli::booksCommand},
        {"goto", lexaro::cli::gotoCommand},           {"step", lexaro::cli::stepCommand},
        {"find", lexaro::cli::findCommand},           {"search", lexaro::cli::searchCommand},
        {"parallels", lexaro::cli::parallelsCommand}, {"bookmarks", lexaro::cli::bookmarksCommand},
        {"settings", lexaro::cli::settingsCommand},   {"verse", lexaro::cli::verseCommand},
        {"read", lexaro::cli::readCommand},           {"module", lexaro::cli::moduleCommand},
        {"readings", lexaro::cli::readingsCommand},   {"pdf", lexaro::cli::pdfCommand},
        {"texts", lexaro::cli::textsCommand},         {"compare", lexaro::cli::compareCommand},
    };
    // This has to come before argv[1] is read: with no words after the program name argv[1] is a
    // null pointer, and building a std::string from it is undefined behaviour.
    if (argc < 2) {
        printUsage(std::cerr);
        // The same value as kUsage and kBadArgument, written as a number because this file does
        // not include cli_support.h.
        return 2;
    }
    // As a std::string the name is compared by its characters below; comparing argv[1] itself with
    // a literal would compare addresses.
    const std::string name = argv[1];
    // Handled before the table, so an entry with one of these names would never be reached. Only
    // the first word counts: "read --help" passes --help on to the read command, while words after
    // a leading --help are ignored.
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(std::cout);
        return 0;
    }
    // Prints a single line with the program's name and version to standard output and exits with
    // 0, without looking at further words.
    if (name == "--version") {
        std::cout << "lexaro-cli " << lexaro::kVersion << "\n";
        return 0;
    }
    // find leaves a missing name detectable. Indexing with [] would not compile on a const map,
    // and on a mutable one it would insert an empty function whose call throws
    // std::bad_function_call.
    auto command = commands.find(name);
    // The complaint names the word before the long usage text follows, both on standard error. The
    // exit code is 2, as when no command is given, so a script can tell a mistyped command from a
    // lookup that found nothing, which is 1.
    if (command == commands.end()) {
        std::cerr << "lexaro-cli: неизвестная команда «" << name << "»\n";
        printUsage(std::cerr);
        return 2;
    }
    // Skips the program's name and the command's, so args[0] is the first real argument inside
    // every command. Here argc is at least 2, so the range is valid; when it is exactly 2 the
    // range is empty and the command gets an empty vector.
    const lexaro::cli::Arguments args(argv + 2, argv + argc);
    // The streams are passed in instead of being used directly by the commands, so a command's
    // output goes wherever its caller points it. The returned int becomes the exit code of the
    // process unchanged.
    return command->second(args, std::cout, std::cerr);
}

/*
 * Keeps the constant list of the Bible's books and finds a book by text offset, title or
 * abbreviation. The list is written in UTF-8 and turned into cp1251 entries by bibleEntries, whose
 * starts are still zero; a BookTable is then built from entries that carry their real starts.
 * Books are numbered from 1 in the list's order, and the lookups answer 0 when no book fits.
 * Titles and abbreviations are compared byte for byte, so callers must pass them in cp1251.
 */
#include "text/book_table.h"

#include <algorithm>

#include "text/cp1251.h"

namespace lexaro::text {
namespace {

// One row of the list below, filled by position, so the order of the fields must match the rows.
// Plain pointers let the whole list be a compile-time constant.
struct BookConstant {
    const char* title;  // UTF-8 here, cp1251 in the table
    const char* abbreviation;
    int chapters;
    // The other names readers call the book by, split at '|', where the title and the abbreviation
    // do not already give them by a shorter form or another ending ("Матфей" is found through
    // "Матфея", "Прит" through "Притч.").
    const char* otherNames;
};

// Cuts the names at each bar and converts every piece to cp1251: "Судьи" gives one name,
// "Псалтирь|Псалмы|Псалом" three, an empty string none. The bar is ASCII and so never falls inside
// a UTF-8 letter.
std::vector<std::string> splitNames(std::string_view names) {
    std::vector<std::string> split;
    while (!names.empty()) {
        const std::size_t bar = names.find('|');
        // Without a bar left, find gives npos, and substr then takes all that remains.
        split.push_back(cp1251::fromUtf8(names.substr(0, bar)));
        // The npos case must be told apart: npos + 1 wraps to 0, which would keep the same names
        // and never end the loop.
        names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
    }
    return split;
}

// A row's place is the book's number: "Быт." is 1, "Мф." 51, "Откр." 77. Moving or inserting a row
// renumbers every book after it, and with them all addresses keyed by the number. The " *" at the
// end of some titles is part of the title and counts when titles are compared.
constexpr BookConstant kBibleBooks[kBibleBookCount] = {
    {"Бытие", "Быт.", 50, "Бт"},
    {"Исход", "Исх.", 40, ""},
    {"Левит", "Лев.", 27, "Лв"},
    {"Числа", "Чис.", 36, "Чисел"},
    {"Второзаконие", "Втор.", 34, "Вт"},
    {"Книга Иисуса Навина", "Нав.", 24, "Иисус Навин|Навин|Иис. Нав."},
    {"Книга Судей израилевых", "Суд.", 21, "Судьи"},
    {"Книга Руфи", "Руфь.", 4, ""},
    {"Первая книга Царств", "1 Цар.", 31, "1 Самуила"},
    {"Вторая книга Царств", "2 Цар.", 24, "2 Самуила"},
    {"Третья книга Царств", "3 Цар.", 22, ""},
    {"Четвёртая книга Царств", "4 Цар.", 25, ""},
    {"Первая книга Паралипоменон", "1 Пар.", 29, "1 Хроник"},
    {"Вторая книга Паралипоменон", "2 Пар.", 36, "2 Хроник"},
    {"Первая книга Ездры", "1 Езд.", 10, ""},
    {"Книга Неемии", "Неем.", 13, ""},
    {"Вторая книга Ездры *", "2 Езд.", 9, ""},
    {"Книга Товита *", "Тов.", 14, ""},
    {"Книга Иудифи *", "Иудифь", 16, ""},
    {"Книга Есфири", "Есф.", 10, ""},
    {"Книга Иова", "Иов", 42, ""},
    {"Псалтырь", "Пс.", 151, "Псалтирь|Псалмы|Псалом"},  // psalm 151 stands under the inner heading, without a marker
    {"Притчи Соломона", "Притч.", 31, ""},
    {"Книга Екклезиаста,или Проповедника", "Еккл.", 12, "Екклесиаст|Экклесиаст|Экклезиаст|Проповедник"},
    {"Песнь песней Соломона", "Песн.", 8, "Песня песней|Песня песен|Песнь песен"},
    {"Книга Премудрости Соломона *", "Прем.", 19, "Премудрость Соломона|Премудрость"},
    {"Книга Премудрости Иисуса, сына Сирахова *", "Сир.", 51,
     "Сирах|Премудрость Сираха|Премудрость Иисуса сына Сирахова"},
    {"Книга пророка Исаии", "Ис.", 66, "Исайя"},
    {"Книга пророка Иеремии", "Иер.", 52, "Иеремия"},
    {"Плач Иеремии", "Плач.", 5, ""},
    {"Послание Иеремии *", "Посл. Иер.", 1, ""},
    {"Книга пророка Варуха *", "Вар.", 5, ""},
    {"Книга пророка Иезекииля", "Иез.", 48, ""},
    {"Книга пророка Даниила", "Дан.", 14, ""},
    {"Книга пророка Осии", "Ос.", 14, ""},
    {"Книга пророка Иоиля", "Иоил", 3, ""},
    {"Книга пророка Амоса", "Ам.", 9, ""},
    {"Книга пророка Авдия", "Авд.", 1, ""},
    {"Книга пророка Ионы", "Иона", 4, ""},
    {"Книга пророка Михея", "Мих.", 7, ""},
    {"Книга пророка Наума", "Наум", 3, ""},
    {"Книга пророка Аввакума", "Авв.", 3, ""},
    {"Книга пророка Софонии", "Соф.", 3, ""},
    {"Книга пророка Аггея", "Агг.", 2, ""},
    {"Книга пророка Захарии", "Зах.", 14, ""},
    {"Книга пророка Малахии", "Мал.", 4, ""},
    {"Первая книга Маккавейская *", "1 Мак.", 16, "1 Маккавеев"},
    {"Вторая книга Маккавейская *", "2 Мак.", 15, "2 Маккавеев"},
    {"Третья книга Маккавейская *", "3 Мак.", 7, "3 Маккавеев"},
    {"Третья книга Ездры *", "3 Езд.", 16, ""},
    {"Евангелие от Матфея", "Мф.", 28, "Мт"},
    {"Евангелие от Марка", "Мк.", 16, "Мр"},
    {"Евангелие от Луки", "Лк.", 24, ""},
    {"Евангелие от Иоанна", "Ин.", 21, ""},
    {"Деяния святых апостолов", "Деян.", 28, "Деяния апостолов"},
    {"Послание Иакова", "Иак.", 5, ""},
    {"Первое послание Петра", "1 Пет.", 5, ""},
    {"Второе послание Петра", "2 Пет.", 3, ""},
    {"Первое послание Иоанна", "1 Ин.", 5, ""},
    {"Второе послание Иоанна", "2 Ин.", 1, ""},
    {"Третье послание Иоанна", "3 Ин.", 1, ""},
    {"Послание Иуды", "Иуд.", 1, ""},
    {"Послание к Римлянам", "Рим.", 16, ""},
    {"Первое послание к Коринфянам", "1 Кор.", 16, ""},
    {"Второе послание к Коринфянам", "2 Кор.", 13, ""},
    {"Послание к Галатам", "Гал.", 6, ""},
    {"Послание к Ефесянам", "Еф.", 6, "Эф|Эфесянам"},
    {"Послание к Филиппийцам", "Флп.", 4, ""},
    {"Послание к Колоссянам", "Кол.", 4, ""},
    {"Первое послание к Фессалоникийцам (Солунянам)", "1 Фес.", 5, ""},
    {"Второе послание к Фессалоникийцам (Солунянам)", "2 Фес.", 3, ""},
    {"Первое послание к Тимофею", "1 Тим.", 6, ""},
    {"Второе послание к Тимофею", "2 Тим.", 4, ""},
    {"Послание к Титу", "Тит.", 3, ""},
    {"Послание к Филимону", "Флм.", 1, ""},
    {"Послание к Евреям", "Евр.", 13, ""},
    {"Откровение Иоанна Богослова (Апокалипсис)", "Откр.", 22, ""},
};

}  // namespace

// The starts are set to 0 because the list knows nothing of the text. They must be replaced by
// real, strictly increasing offsets before bookOfOffset can tell the books apart.
std::vector<BookEntry> BookTable::bibleEntries() {
    std::vector<BookEntry> entries;
    entries.reserve(kBibleBookCount);
    for (const auto& book : kBibleBooks)
        entries.push_back({cp1251::fromUtf8(book.title), cp1251::fromUtf8(book.abbreviation), book.chapters, 0,
                           splitNames(book.otherNames)});
    return entries;
}

std::string bookReference(std::string_view abbreviation, std::string_view numbers) {
    std::string reference(abbreviation);
    // The space is added only where no full stop parts the name from the numbers: "Мф." with
    // "24:12" gives "Мф.24:12", "Иов" with "3:1" gives "Иов 3:1". With no numbers the abbreviation
    // stays as it is, without a trailing space.
    if (!reference.empty() && reference.back() != '.' && !numbers.empty()) reference += ' ';
    return reference.append(numbers);
}

// Takes the entries over as they are, without sorting or checking them. endEntry is the first
// offset that no longer belongs to the last book.
BookTable::BookTable(std::vector<BookEntry> entries, Offset endEntry)
    : entries_(std::move(entries)), endEntry_(endEntry) {}

int BookTable::bookOfOffset(Offset offset) const {
    // Starts strictly increase, so the last start not above the offset names the book.
    auto after = std::upper_bound(entries_.begin(), entries_.end(), offset,
                                  [](Offset value, const BookEntry& entry) { return value < entry.start; });
    // Offsets before the first book or from endEntry on belong to none. With starts 100, 200, 300
    // and the end at 400, offset 250 gives 2 and 200 also gives 2, while 99 and 400 give 0.
    if (after == entries_.begin() || offset >= endEntry_) return 0;
    return static_cast<int>(after - entries_.begin());
}

// Wants the whole title; a shorter form or another name of the book is not found here. Should two
// entries share a title, the first one wins.
int BookTable::bookOfTitle(std::string_view title) const {
    for (int n = 1; n <= count(); ++n)
        if (book(n).title == title) return n;
    return 0;
}

// The full stop belongs to the abbreviation: "Быт." is found, "Быт" is not. The other names are
// not looked at.
int BookTable::bookOfAbbreviation(std::string_view abbreviation) const {
    for (int n = 1; n <= count(); ++n)
        if (book(n).abbreviation == abbreviation) return n;
    return 0;
}

}  // namespace lexaro::text

#include "text/book_table.h"

#include <algorithm>

#include "text/cp1251.h"

namespace lexaro::text {
namespace {

struct BookConstant {
    const char* title;  // UTF-8 here, cp1251 in the table
    const char* abbreviation;
    int chapters;
};

constexpr BookConstant kBibleBooks[kBibleBookCount] = {
    {"Бытие", "Быт.", 50},
    {"Исход", "Исх.", 40},
    {"Левит", "Лев.", 27},
    {"Числа", "Чис.", 36},
    {"Второзаконие", "Втор.", 34},
    {"Книга Иисуса Навина", "Нав.", 24},
    {"Книга Судей израилевых", "Суд.", 21},
    {"Книга Руфи", "Руфь.", 4},
    {"Первая книга Царств", "1 Цар.", 31},
    {"Вторая книга Царств", "2 Цар.", 24},
    {"Третья книга Царств", "3 Цар.", 22},
    {"Четвёртая книга Царств", "4 Цар.", 25},
    {"Первая книга Паралипоменон", "1 Пар.", 29},
    {"Вторая книга Паралипоменон", "2 Пар.", 36},
    {"Первая книга Ездры", "1 Езд.", 10},
    {"Книга Неемии", "Неем.", 13},
    {"Вторая книга Ездры *", "2 Езд.", 9},
    {"Книга Товита *", "Тов.", 14},
    {"Книга Иудифи *", "Иудифь", 16},
    {"Книга Есфири", "Есф.", 10},
    {"Книга Иова", "Иов", 42},
    {"Псалтырь", "Пс.", 151},  // psalm 151 stands under the inner heading, without a marker
    {"Притчи Соломона", "Притч.", 31},
    {"Книга Екклезиаста,или Проповедника", "Еккл.", 12},
    {"Песнь песней Соломона", "Песн.", 8},
    {"Книга Премудрости Соломона *", "Прем.", 19},
    {"Книга Премудрости Иисуса, сына Сирахова *", "Сир.", 51},
    {"Книга пророка Исаии", "Ис.", 66},
    {"Книга пророка Иеремии", "Иер.", 52},
    {"Плач Иеремии", "Плач.", 5},
    {"Послание Иеремии *", "Посл. Иер.", 1},
    {"Книга пророка Варуха *", "Вар.", 5},
    {"Книга пророка Иезекииля", "Иез.", 48},
    {"Книга пророка Даниила", "Дан.", 14},
    {"Книга пророка Осии", "Ос.", 14},
    {"Книга пророка Иоиля", "Иоил", 3},
    {"Книга пророка Амоса", "Ам.", 9},
    {"Книга пророка Авдия", "Авд.", 1},
    {"Книга пророка Ионы", "Иона", 4},
    {"Книга пророка Михея", "Мих.", 7},
    {"Книга пророка Наума", "Наум", 3},
    {"Книга пророка Аввакума", "Авв.", 3},
    {"Книга пророка Софонии", "Соф.", 3},
    {"Книга пророка Аггея", "Агг.", 2},
    {"Книга пророка Захарии", "Зах.", 14},
    {"Книга пророка Малахии", "Мал.", 4},
    {"Первая книга Маккавейская *", "1 Мак.", 16},
    {"Вторая книга Маккавейская *", "2 Мак.", 15},
    {"Третья книга Маккавейская *", "3 Мак.", 7},
    {"Третья книга Ездры *", "3 Езд.", 16},
    {"Евангелие от Матфея", "Мф.", 28},
    {"Евангелие от Марка", "Мк.", 16},
    {"Евангелие от Луки", "Лк.", 24},
    {"Евангелие от Иоанна", "Ин.", 21},
    {"Деяния святых апостолов", "Деян.", 28},
    {"Послание Иакова", "Иак.", 5},
    {"Первое послание Петра", "1 Пет.", 5},
    {"Второе послание Петра", "2 Пет.", 3},
    {"Первое послание Иоанна", "1 Ин.", 5},
    {"Второе послание Иоанна", "2 Ин.", 1},
    {"Третье послание Иоанна", "3 Ин.", 1},
    {"Послание Иуды", "Иуд.", 1},
    {"Послание к Римлянам", "Рим.", 16},
    {"Первое послание к Коринфянам", "1 Кор.", 16},
    {"Второе послание к Коринфянам", "2 Кор.", 13},
    {"Послание к Галатам", "Гал.", 6},
    {"Послание к Ефесянам", "Еф.", 6},
    {"Послание к Филиппийцам", "Флп.", 4},
    {"Послание к Колоссянам", "Кол.", 4},
    {"Первое послание к Фессалоникийцам (Солунянам)", "1 Фес.", 5},
    {"Второе послание к Фессалоникийцам (Солунянам)", "2 Фес.", 3},
    {"Первое послание к Тимофею", "1 Тим.", 6},
    {"Второе послание к Тимофею", "2 Тим.", 4},
    {"Послание к Титу", "Тит.", 3},
    {"Послание к Филимону", "Флм.", 1},
    {"Послание к Евреям", "Евр.", 13},
    {"Откровение Иоанна Богослова (Апокалипсис)", "Откр.", 22},
};

}  // namespace

std::vector<BookEntry> BookTable::bibleEntries() {
    std::vector<BookEntry> entries;
    entries.reserve(kBibleBookCount);
    for (const auto& book : kBibleBooks)
        entries.push_back({cp1251::fromUtf8(book.title), cp1251::fromUtf8(book.abbreviation), book.chapters, 0});
    return entries;
}

std::string bookReference(std::string_view abbreviation, std::string_view numbers) {
    std::string reference(abbreviation);
    if (!reference.empty() && reference.back() != '.' && !numbers.empty()) reference += ' ';
    return reference.append(numbers);
}

BookTable::BookTable(std::vector<BookEntry> entries, Offset endEntry)
    : entries_(std::move(entries)), endEntry_(endEntry) {}

int BookTable::bookOfOffset(Offset offset) const {
    // Starts strictly increase, so the last start not above the offset names the book.
    auto after = std::upper_bound(entries_.begin(), entries_.end(), offset,
                                  [](Offset value, const BookEntry& entry) { return value < entry.start; });
    if (after == entries_.begin() || offset >= endEntry_) return 0;
    return static_cast<int>(after - entries_.begin());
}

int BookTable::bookOfTitle(std::string_view title) const {
    for (int n = 1; n <= count(); ++n)
        if (book(n).title == title) return n;
    return 0;
}

int BookTable::bookOfAbbreviation(std::string_view abbreviation) const {
    for (int n = 1; n <= count(); ++n)
        if (book(n).abbreviation == abbreviation) return n;
    return 0;
}

}  // namespace lexaro::text

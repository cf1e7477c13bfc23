/*
 * Supplies the go-to dialog with book names, chapter counts and verse counts. The names come from
 * a fixed list, converted once in the constructor, while the counts are asked of the scripture on
 * each call. Books are numbered from 1 and names are stored from 0, so the list's order has to
 * match the scripture's book table.
 */
#include "goto/goto_tables.h"

#include "text/cp1251.h"

namespace lexaro::go {
namespace {

// Position decides the book: the second entry names book 2. Inserting, removing or moving one
// shifts the names of the books after it without any error.
constexpr const char* kGotoNames[] = {
    "Бытие",
    "Исход",
    "Левит",
    "Числа",
    "Второзаконие",
    "Иисус Навин",
    "Книга Судей",
    "Руфь",
    "1-я Царств",
    "2-я Царств",
    "3-я Царств",
    "4-я Царств",
    "1-я Паралипоменон",
    "2-я Паралипоменон",
    "1-я Ездры",
    "Неемии",
    "2-я Ездры*",
    "Товит*",
    "Иудифь*",
    "Есфирь",
    "Иов",
    "Псалтырь",
    "Притчи",
    "Екклесиаст",
    "Песнь Песней",
    "Премудрость Соломона*",
    "Сирах*",
    "Исаия",
    "Иеремия",
    "Плач Иеремии",
    "Послание Иеремии*",
    "Варух*",
    "Иезекииль",
    "Даниил",
    "Осия",
    "Иоиль",
    "Амос",
    "Авдий",
    "Иона",
    "Михей",
    "Наум",
    "Аввакум",
    "Софония",
    "Аггей",
    "Захария",
    "Малахия",
    "1-я Маккавейская*",
    "2-я Маккавейская*",
    "3-я Маккавейская*",
    "3-я Ездры*",
    "От Матфея",
    "От Марка",
    "От Луки",
    "От Иоанна",
    "Деяния",
    "Иакова",
    "1-е Петра",
    "2-е Петра",
    "1-е Иоанна",
    "2-е Иоанна",
    "3-е Иоанна",
    "Иуды",
    "Римлянам",
    "1-е Коринфянам",
    "2-е Коринфянам",
    "Галатам",
    "Ефесянам",
    "Филиппийцам",
    "Колоссянам",
    "1-е Фессалоникийцам",
    "2-е Фессалоникийцам",
    "1-е Тимофею",
    "2-е Тимофею",
    "Титу",
    "Филимону",
    "Евреям",
    "Откровение",
};

}  // namespace

GotoTables::GotoTables(const text::Scripture& scripture) : scripture_(scripture) {
    // The shorter of the two counts is used, so no name is offered for a book the scripture lacks.
    const int books = std::min<int>(std::size(kGotoNames), scripture.books().count());
    for (int book = 0; book < books; ++book) names_.push_back(cp1251::fromUtf8(kGotoNames[book]));
}

int GotoTables::chapters(int book) const {
    // A number outside the table gives 0, which fills a list with no rows, instead of reaching the
    // table lookup.
    if (book < 1 || book > scripture_.books().count()) return 0;
    return scripture_.books().book(book).chapters;
}

int GotoTables::verses(int book, int chapter) const { return scripture_.verseCount(book, chapter); }

}  // namespace lexaro::go

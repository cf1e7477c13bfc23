#pragma once
// The liturgical name of a day, as the supplement "Указатель Евангельских и Апостольских чтений"
// names the days of the movable year: "Неделя 17-я по Пятидесятнице", "Среда 3-й седмицы по
// Пасхе", "Великая Суббота".

#include <string>

#include "lectionary/day_keys.h"

namespace lexaro::lectionary {

// cp1251.
std::string dayName(const DayKeys& keys);

}  // namespace lexaro::lectionary

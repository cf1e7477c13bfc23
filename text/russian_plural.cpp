/*
 * Picks a noun's form from the last two digits of the count and joins count and noun with a blank.
 */
#include "text/russian_plural.h"

namespace lexaro::text {

PluralForm russianPluralForm(long long count) {
    const long long units = (count < 0 ? -count : count) % 100;
    // Must come before the last digit is looked at: 112 leaves 12 and is Many, while 122 leaves 22
    // and is Few.
    if (units >= 11 && units <= 14) return PluralForm::Many;
    switch (units % 10) {
        case 1: return PluralForm::One;
        case 2:
        case 3:
        case 4: return PluralForm::Few;
        default: return PluralForm::Many;
    }
}

std::string countedNoun(long long count, std::string_view one, std::string_view few, std::string_view many) {
    const PluralForm form = russianPluralForm(count);
    const std::string_view noun = form == PluralForm::One ? one : form == PluralForm::Few ? few : many;
    return std::to_string(count) + " " + std::string(noun);
}

}  // namespace lexaro::text

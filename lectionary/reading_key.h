#pragma once
// The key of a row of the reading table: "pascha:N", "week:N:D", "lent:N", "matins:K".

#include <optional>
#include <string>
#include <string_view>

namespace lexaro::lectionary {

struct ReadingKey {
    enum class Kind { Pascha, Week, Lent, Matins };

    Kind kind = Kind::Pascha;
    int number = 0;   // days from Pascha (Pascha, Lent: negative), week after Pentecost, matins Gospel
    int weekday = 0;  // Week only: 0 Sunday ... 6 Saturday

    static ReadingKey pascha(int days) { return {Kind::Pascha, days, 0}; }
    static ReadingKey week(int week, int weekday) { return {Kind::Week, week, weekday}; }
    static ReadingKey lent(int days) { return {Kind::Lent, days, 0}; }
    static ReadingKey matins(int number) { return {Kind::Matins, number, 0}; }

    // Nothing for a text that is not a key, or a key out of the table's ranges: pascha 0-48,
    // week 0-36 (week 0 only on its Sunday), lent -48 to -1, matins 1-11.
    static std::optional<ReadingKey> parse(std::string_view text);
    // As the table writes it: "week:17:0".
    std::string text() const;

    bool operator==(const ReadingKey&) const = default;
};

// Every key in the ranges above, each a slot of a flat table.
inline constexpr int kReadingSlots = 49 + 37 * 7 + 48 + 11;
// The key's slot, 0 to kReadingSlots - 1; the key must be in range.
int slotOf(const ReadingKey& key);

}  // namespace lexaro::lectionary

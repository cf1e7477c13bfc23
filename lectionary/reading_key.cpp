/*
 * Converts reading keys to and from their text form and maps each key to a slot number. parse lets
 * through only keys that inRange accepts, and slotOf relies on that, as it checks nothing itself.
 * Both use the same limits, so changing one moves the slots as well.
 */
#include "lectionary/reading_key.h"

#include <charconv>

namespace lexaro::lectionary {
namespace {

constexpr int kLastPaschaDay = 48;
constexpr int kLastWeek = 36;
constexpr int kFirstLentDay = -48;
constexpr int kMatinsGospels = 11;

bool inRange(const ReadingKey& key) {
    switch (key.kind) {
        case ReadingKey::Kind::Pascha: return key.number >= 0 && key.number <= kLastPaschaDay;
        // Week 0 has only its Sunday, Pentecost; its weekdays are refused.
        case ReadingKey::Kind::Week:
            return key.number >= 0 && key.number <= kLastWeek && key.weekday >= 0 && key.weekday <= 6 &&
                   (key.number > 0 || key.weekday == 0);
        case ReadingKey::Kind::Lent: return key.number >= kFirstLentDay && key.number <= -1;
        case ReadingKey::Kind::Matins: return key.number >= 1 && key.number <= kMatinsGospels;
    }
    return false;
}

// A whole number written plainly: an optional minus, then digits without a leading zero.
std::optional<int> numberOf(std::string_view text) {
    const std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    // Three digits at most keep the value well inside an int.
    if (digits.empty() || digits.size() > 3 || (digits.size() > 1 && digits.front() == '0')) return std::nullopt;
    int value = 0;
    // Parses the whole text, since from_chars reads the minus itself. The check on end refuses
    // trailing characters, as in "12x".
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ReadingKey> ReadingKey::parse(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    const std::string_view kind = text.substr(0, colon);
    std::string_view rest = text.substr(colon + 1);
    ReadingKey key;
    if (kind == "week") {
        // In "week:17:0" the rest is "17:0": the weekday is taken from behind the second colon,
        // and "17" is left for the number parsed below.
        const auto second = rest.find(':');
        if (second == std::string_view::npos) return std::nullopt;
        const auto weekday = numberOf(rest.substr(second + 1));
        if (!weekday) return std::nullopt;
        key.kind = Kind::Week;
        key.weekday = *weekday;
        rest = rest.substr(0, second);
    } else if (kind == "pascha") {
        key.kind = Kind::Pascha;
    } else if (kind == "lent") {
        key.kind = Kind::Lent;
    } else if (kind == "matins") {
        key.kind = Kind::Matins;
    } else {
        return std::nullopt;
    }
    const auto number = numberOf(rest);
    if (!number) return std::nullopt;
    key.number = *number;
    // Tested last, because the limits depend on the kind and, for weeks, on number and weekday
    // together.
    if (!inRange(key)) return std::nullopt;
    return key;
}

std::string ReadingKey::text() const {
    // Built by appending: GCC 12 warns falsely (-Wrestrict) about "literal" + std::string.
    std::string text;
    switch (kind) {
        case Kind::Pascha: text = "pascha:"; break;
        case Kind::Week: text = "week:"; break;
        case Kind::Lent: text = "lent:"; break;
        case Kind::Matins: text = "matins:"; break;
    }
    text += std::to_string(number);
    if (kind == Kind::Week) (text += ':') += std::to_string(weekday);
    return text;
}

// Lays the four kinds end to end: pascha at 0 to 48, week from 49, lent from 49 + 37 * 7 = 308,
// matins from 308 + 48 = 356 to 366. So week:17:0 is 49 + 119 + 0 = 168, and lent:-1 is 308 - 1 +
// 48 = 355.
int slotOf(const ReadingKey& key) {
    constexpr int kFirstWeekSlot = kLastPaschaDay + 1;
    constexpr int kFirstLentSlot = kFirstWeekSlot + (kLastWeek + 1) * 7;
    constexpr int kFirstMatinsSlot = kFirstLentSlot - kFirstLentDay;
    // Stops the build when a limit changes and kReadingSlots does not follow.
    static_assert(kFirstMatinsSlot + kMatinsGospels == kReadingSlots);
    switch (key.kind) {
        case ReadingKey::Kind::Pascha: return key.number;
        case ReadingKey::Kind::Week: return kFirstWeekSlot + key.number * 7 + key.weekday;
        case ReadingKey::Kind::Lent: return kFirstLentSlot + key.number - kFirstLentDay;
        case ReadingKey::Kind::Matins: return kFirstMatinsSlot + key.number - 1;
    }
    return 0;
}

}  // namespace lexaro::lectionary

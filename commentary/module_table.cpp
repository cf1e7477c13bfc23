#include "commentary/module_table.h"

#include <vector>

#include "text/cp1251.h"

namespace lexaro::commentary {
namespace {

struct TextConstant {
    const char* label;  // UTF-8 here
    const char* module;
    const char* exportName;
};

constexpr TextConstant kTexts[] = {
    {"Толкование на Евангелие от Матфея", "CommGospels", "_readMatf"},
    {"Толкование на Евангелие от Марка", "CommGospels", "_readMark"},
    {"Толкование на Евангелие от Луки", "CommGospels", "_readLuka"},
    {"Толкование на Евангелие от Иоанна", "CommGospels", "_readIoann"},
    {"Толкование на Апокалипсис Сорвина", "CommRevelation", "_readSorv"},
    {"Толкование на Апокалипсис Тельмара", "CommRevelation", "_readTelm"},
    {"Паримии", "CommGeneral", "_readParem"},
    {"Родословие Иисуса, последовательность евангельских событий и др.", "CommGeneral", "_readPril"},
    {"Дидахе (Учение двенадцати апостолов)", "Appendix", "_readDidahe"},
    {"Хронология жизни апостола Павла", "Appendix", "_readHronPavel"},
    {"Указатель Евангельских и Апостольских чтений на каждый день года", "Appendix", "_readChteniya"},
    {"Толкование на Деяния святых апостолов", "CommGeneral", "_readDeyan"},
    {"Толкование на 1-е послание Иоанна", "CommGeneral", "_read1ioan"},
    {"Толкование на 2-е послание Иоанна", "CommGeneral", "_read2ioan"},
    {"Толкование на 3-е послание Иоанна", "CommGeneral", "_read3ioan"},
    {"Толкование на 1-е послание Петра", "CommGeneral", "_read1petr"},
    {"Толкование на 2-е послание Петра", "CommGeneral", "_read2petr"},
    {"Толкование на послание Иакова", "CommGeneral", "_readiak"},
    {"Толкование на послание Иуды", "CommGeneral", "_readiud"},
    {"Толкование на послание к Римлянам", "CommLetters", "_readrim"},
    {"Толкование на 1-е послание к Коринфянам", "CommLetters", "_readkor"},
    {"Толкование на 2-е послание к Коринфянам", "CommLetters", "_read2kor"},
    {"Толкование на послание к Галатам", "CommLetters", "_readgalat"},
    {"Толкование на послание к Ефесянам", "CommLetters", "_readEfes"},
    {"Толкование на послание к Филиппийцам", "CommLetters", "_readfilip"},
    {"Толкование на послание к Колоссянам", "CommLetters", "_readkoloss"},
    {"Толкование на 1-е послание к Фессалоникийцам", "CommLetters", "_readFessalon"},
    {"Толкование на 2-е послание к Фессалоникийцам", "CommLetters", "_read2Fessalon"},
    {"Толкование на 1-е послание к Тимофею", "CommLetters", "_read1tim"},
    {"Толкование на 2-е послание к Тимофею", "CommLetters", "_read2tim"},
    {"Толкование на послание к Титу", "CommLetters", "_readtit"},
    {"Толкование на послание к Евреям", "CommLetters", "_readEvr"},
};

constexpr const char* kMaps[][2] = {
    {"Древний Восток времен Ветхого Завета", "three"},
    {"Палестина времен Ветхого Завета", "one"},
    {"Палестина времен Нового Завета", "two"},
};

const std::vector<MapEntry>& mapTable() {
    static const std::vector<MapEntry> table = [] {
        std::vector<MapEntry> entries;
        for (const auto& map : kMaps) entries.push_back({cp1251::fromUtf8(map[0]), map[1]});
        return entries;
    }();
    return table;
}

const std::vector<TextEntry>& textTable() {
    static const std::vector<TextEntry> table = [] {
        std::vector<TextEntry> entries;
        for (const auto& text : kTexts) entries.push_back({cp1251::fromUtf8(text.label), text.module, text.exportName});
        return entries;
    }();
    return table;
}

template <typename Entries>
int placeOfLabel(const Entries& entries, std::string_view label) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].label == label) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

std::span<const MapEntry> maps() { return mapTable(); }
std::span<const TextEntry> texts() { return textTable(); }
int mapOfLabel(std::string_view label) { return placeOfLabel(mapTable(), label); }
int textOfLabel(std::string_view label) { return placeOfLabel(textTable(), label); }

std::vector<std::string> textExportsOf(std::string_view module) {
    std::vector<std::string> exports;
    for (const TextEntry& text : textTable())
        if (text.module == module) exports.push_back(text.exportName);
    return exports;
}

}  // namespace lexaro::commentary

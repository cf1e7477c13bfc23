#pragma once
// The widgets' side of the cp1251 boundary: core texts in, Qt strings out, and back.

#include <QString>
#include <string>
#include <string_view>

#include "text/cp1251.h"

namespace lexaro::ui {

inline QString toQString(std::string_view cp1251Text) {
    const std::u16string utf16 = cp1251::toUtf16(cp1251Text);
    return QString::fromUtf16(utf16.data(), static_cast<qsizetype>(utf16.size()));
}

inline std::string toCp1251(const QString& text) {
    return cp1251::fromUtf16(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())));
}

}  // namespace lexaro::ui

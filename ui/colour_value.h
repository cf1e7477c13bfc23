#pragma once
// Stored colour values and the platform's colours: 0x00BBGGRR for a colour of its own (red in
// the low byte), or 0x80000000 plus a system colour index, taken from the palette.

#include <QColor>
#include <QPalette>
#include <QWidget>
#include <cstdint>

namespace lexaro::ui {

QColor colourOf(std::uint32_t value, const QPalette& palette);
// A system colour: one that follows the palette (the stored defaults, never the colour dialog's).
constexpr bool isSystemColour(std::uint32_t value) { return (value & 0x80000000u) != 0; }
// A colour of its own (the colour dialog's kind).
std::uint32_t valueOf(const QColor& colour);

// Sets one colour role of a widget's palette.
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace lexaro::ui

#pragma once
// The six colours a verse can be highlighted in: their names as the menus say them and their
// shades in the theme shown now (ui/theme.h keeps one shade of each per theme).

#include <QColor>
#include <QIcon>
#include <QString>

namespace lexaro::marks {

inline constexpr int kHighlightColours = 6;

// "Жёлтый", "Зелёный", "Голубой", "Розовый", "Оранжевый", "Сиреневый"; colour from 0.
QString highlightName(int colour);
// The colour behind the verse in the theme shown now; invalid for a colour out of range.
QColor highlightShade(int colour);
// A small square of the shade, for the menus and the lists.
QIcon highlightIcon(int colour);

}  // namespace lexaro::marks

#pragma once
// The six highlight colours as the windows show them: their names as the menus say them and their
// shades in the theme shown now (ui/theme.h keeps one shade of each per theme, in study::kColours'
// order).

#include <QColor>
#include <QIcon>
#include <QString>

#include "study/mark.h"

namespace lexaro::marks {

// "Жёлтый" … "Фиолетовый": the store's name, as a menu item starts.
QString highlightName(study::Colour colour);
// The colour behind the verse in the theme shown now; invalid for None.
QColor highlightShade(study::Colour colour);
// A small square of the shade, for the menus and the lists.
QIcon highlightIcon(study::Colour colour);
// The note's sign, as the text's margin shows it.
QIcon noteIcon();

}  // namespace lexaro::marks

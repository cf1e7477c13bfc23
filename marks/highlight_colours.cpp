/*
 * Gives a mark's colour its menu name, its shade and its icon, and draws the note's sign. Shades
 * are read from the current theme at each call, so an icon keeps the look of the theme it was
 * drawn in until it is made again.
 */
#include "marks/highlight_colours.h"

#include <QPainter>
#include <QPixmap>

#include "ui/theme.h"

namespace lexaro::marks {
namespace {

// Counts from Yellow as 0, so the enumerators must run in the order of the theme's shades.
int indexOf(study::Colour colour) { return static_cast<int>(colour) - static_cast<int>(study::Colour::Yellow); }

}  // namespace

QString highlightName(study::Colour colour) {
    const std::string_view name = study::colourName(colour);
    QString shown = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (!shown.isEmpty()) shown[0] = shown[0].toUpper();
    return shown;
}

QColor highlightShade(study::Colour colour) {
    const auto& shades = ui::currentTheme().highlights;
    // Guards the number of shades only; their order is not checked.
    static_assert(std::tuple_size_v<std::decay_t<decltype(shades)>> == study::kColours.size());
    const int index = indexOf(colour);
    return index >= 0 && index < static_cast<int>(shades.size()) ? shades[static_cast<std::size_t>(index)] : QColor();
}

QIcon highlightIcon(study::Colour colour) {
    QPixmap square(16, 16);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setPen(ui::themePalette().color(QPalette::WindowText));
    painter.setBrush(highlightShade(colour));
    // The one-pixel outline reaches from pixel 1 to 14, leaving a clear edge in the 16-pixel
    // square.
    painter.drawRect(1, 1, 13, 13);
    return QIcon(square);
}

QIcon noteIcon() {
    QPixmap page(16, 16);
    page.fill(Qt::transparent);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = ui::currentTheme().accentText;
    painter.setPen(ink);
    painter.setBrush(ink);
    painter.drawPolygon(QPolygon({QPoint(3, 2), QPoint(10, 2), QPoint(13, 5), QPoint(13, 14), QPoint(3, 14)}));
    return QIcon(page);
}

}  // namespace lexaro::marks

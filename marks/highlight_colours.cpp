#include "marks/highlight_colours.h"

#include <QPainter>
#include <QPixmap>
#include <array>

#include "ui/theme.h"

namespace lexaro::marks {

QString highlightName(int colour) {
    static const std::array<QString, kHighlightColours> names = {
        QStringLiteral("Жёлтый"),  QStringLiteral("Зелёный"),   QStringLiteral("Голубой"),
        QStringLiteral("Розовый"), QStringLiteral("Оранжевый"), QStringLiteral("Сиреневый")};
    return colour >= 0 && colour < kHighlightColours ? names[static_cast<std::size_t>(colour)] : QString();
}

QColor highlightShade(int colour) {
    const auto& shades = ui::currentTheme().highlights;
    static_assert(std::tuple_size_v<std::decay_t<decltype(shades)>> == kHighlightColours);
    return colour >= 0 && colour < kHighlightColours ? shades[static_cast<std::size_t>(colour)] : QColor();
}

QIcon highlightIcon(int colour) {
    QPixmap square(16, 16);
    square.fill(Qt::transparent);
    QPainter painter(&square);
    painter.setPen(ui::themePalette().color(QPalette::WindowText));
    painter.setBrush(highlightShade(colour));
    painter.drawRect(1, 1, 13, 13);
    return QIcon(square);
}

}  // namespace lexaro::marks

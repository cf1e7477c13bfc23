/*
 * Draws the fixed panels over the map: title at the top left, scale bar at the bottom left,
 * sources at the bottom right. Each function measures its text, paints a translucent panel sized
 * to it, then the content on top, and returns the panel's rectangle. The painter is left with the
 * pen, brush and font last set, so later drawing must set its own.
 */
#include "modules/atlas/map_furniture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "modules/atlas/map_style.h"

namespace lexaro::atlas {
namespace {

constexpr double kMargin = 10;

QRectF drawPanel(QPainter& painter, const QRectF& area) {
    painter.setPen(QPen(style::kFrame, 1));
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRoundedRect(area, 3, 3);
    return area;
}

}  // namespace

QString attributionLine() {
    return QStringLiteral(
        "Берега, озёра, реки: GSHHG 2.3.7 (LGPL-3+) · Места: OpenBible.info (CC BY 4.0), "
        "© участники OpenStreetMap");
}

// For 37 km the power is 10: 50 is too long, 20 fits and is returned. The steps run from large to
// small so that the first fit is the largest.
double roundScaleLength(double kilometres) {
    // Written as a negation so that NaN also ends here, before the logarithm.
    if (!(kilometres > 0)) return 0;
    const double power = std::pow(10.0, std::floor(std::log10(kilometres)));
    for (double step : {5.0, 2.0, 1.0})
        if (step * power <= kilometres) return step * power;
    return power;
}

QRectF drawTitle(QPainter& painter, const QString& title) {
    const QFont font = style::font(16, true);
    const QFontMetricsF metrics(font);
    const QRectF text(kMargin + 8, kMargin + 5, metrics.horizontalAdvance(title), metrics.height());
    const QRectF panel = drawPanel(painter, text.adjusted(-8, -5, 8, 5));
    painter.setFont(font);
    painter.setPen(style::kPlace);
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, title);
    return panel;
}

QRectF drawScaleBar(QPainter& painter, double kilometresPerPixel, const QRectF& widget) {
    constexpr double kLongest = 130;  // pixels
    // At 0.4 km per pixel 130 pixels span 52 km, which rounds down to 50 km, a bar of 125 pixels.
    const double kilometres = roundScaleLength(kilometresPerPixel * kLongest);
    // Without a usable scale nothing is drawn, and the empty rectangle tells the caller that no
    // area is covered.
    if (kilometres <= 0) return {};
    const double length = kilometres / kilometresPerPixel;
    const QFont font = style::font(11);
    const QFontMetricsF metrics(font);
    const QString label = QStringLiteral("%1 км").arg(kilometres);
    // The panel fits the wider of bar and label, plus 10 pixels of padding on each side.
    const QRectF panel(kMargin, widget.bottom() - kMargin - 34, std::max(length, metrics.horizontalAdvance(label)) + 20,
                       34);
    drawPanel(painter, panel);
    const double y = panel.bottom() - 9;
    const double x = panel.left() + 10;
    painter.setPen(QPen(style::kPlace, 1.5));
    painter.drawLine(QPointF(x, y), QPointF(x + length, y));
    // The middle tick is 3 pixels high, the end ticks 5. The equality test holds because both
    // sides compute the same expression.
    for (double tick : {x, x + length / 2, x + length})
        painter.drawLine(QPointF(tick, y - (tick == x + length / 2 ? 3 : 5)), QPointF(tick, y));
    painter.setFont(font);
    painter.drawText(QRectF(x, panel.top() + 3, panel.width() - 20, metrics.height()), Qt::AlignLeft, label);
    return panel;
}

QRectF drawAttribution(QPainter& painter, const QRectF& widget) {
    const QFont font = style::font(10);
    const QFontMetricsF metrics(font);
    const double room = widget.width() - 2 * kMargin - 190;  // leaves the scale bar its corner
    // The floor of 40 pixels takes over in widgets narrower than 250, where the room left would
    // shrink towards zero or below.
    const QString line = metrics.elidedText(attributionLine(), Qt::ElideRight, std::max(room, 40.0));
    // Measured after shortening, so that the panel hugs the text really shown and ends at the
    // right margin.
    const double width = metrics.horizontalAdvance(line);
    const QRectF text(widget.right() - kMargin - 6 - width, widget.bottom() - kMargin - 3 - metrics.height(), width,
                      metrics.height());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 190));
    const QRectF panel = text.adjusted(-6, -3, 6, 3);
    painter.drawRect(panel);
    painter.setFont(font);
    painter.setPen(QColor(0x44, 0x44, 0x44));
    painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, line);
    return panel;
}

}  // namespace lexaro::atlas

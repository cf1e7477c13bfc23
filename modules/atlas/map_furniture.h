#pragma once
// What every map carries besides the land: its title, a scale bar and a line naming the sources.
// Each function draws in widget coordinates and returns the area it covered, which labels avoid.

#include <QRectF>
#include <QString>

class QPainter;

namespace lexaro::atlas {

// The short source line drawn on the map; the full credits are in the map window's "about".
QString attributionLine();

QRectF drawTitle(QPainter& painter, const QString& title);
// kilometresPerPixel: the map's scale at the window's centre.
QRectF drawScaleBar(QPainter& painter, double kilometresPerPixel, const QRectF& widget);
QRectF drawAttribution(QPainter& painter, const QRectF& widget);

// A scale bar length: the largest 1, 2 or 5 × 10^n kilometres that fits into at most the given kilometres.
double roundScaleLength(double kilometres);

}  // namespace lexaro::atlas

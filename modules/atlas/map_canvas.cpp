/*
 * Draws the map with its names and lets the reader drag, zoom and point at places. The view is
 * held as zoom_, a factor over the scale that fits the whole map, and centre_, the map point in
 * the middle of the widget; worldToScreen() derives the transform from them. Wheel, keys, dragging
 * and found places change the view through setView(), which keeps both within limits and asks for
 * a repaint. Painting lays the labels out anew and leaves the result in labels_, which the pointer
 * lookup and the tooltips read, so they answer for the picture last painted.
 */
#include "modules/atlas/map_canvas.h"

#include <QFontMetricsF>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPicture>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "modules/atlas/map_furniture.h"
#include "modules/atlas/map_labels.h"
#include "modules/atlas/map_style.h"

namespace lexaro::atlas {
namespace {

constexpr double kKilometresPerDegree = 111.32;
constexpr double kFitMargin = 8;
constexpr double kZoomStep = 1.5;
constexpr double kHitRadius = 7;
constexpr double kFoundPlaceZoom = 4;
constexpr double kFoundRegionZoom = 2;

// Text with a light halo, so that names stay readable over shore and rivers.
void drawLabel(QPainter& painter, const QRectF& area, const QFont& font, const QColor& colour,
               const QStringList& lines) {
    const QFontMetricsF metrics(font);
    QPainterPath path;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double left = area.left() + (area.width() - metrics.horizontalAdvance(lines[i])) / 2;
        path.addText(QPointF(left, area.top() + metrics.ascent() + i * metrics.height()), font, lines[i]);
    }
    // The halo is stroked first: its pen reaches 1.5 to either side of the outline, and the fill
    // then covers the inner half.
    painter.strokePath(path, QPen(style::kHalo, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
}

void drawDot(QPainter& painter, const QPointF& at, PlaceKind kind) {
    const double radius = style::dotRadius(kind);
    if (radius == 0) return;
    if (kind == PlaceKind::Mountain) {
        const QPolygonF peak{at + QPointF(0, -radius), at + QPointF(radius, radius * 0.8),
                             at + QPointF(-radius, radius * 0.8)};
        painter.setPen(QPen(Qt::white, 0.8));
        painter.setBrush(style::kMountain);
        painter.drawPolygon(peak);
        return;
    }
    painter.setPen(QPen(Qt::white, kind == PlaceKind::City ? 1.2 : 0.8));
    painter.setBrush(style::placeColour(kind));
    painter.drawEllipse(at, radius, radius);
}

// Dots are drawn towns first and cities last, so that a city lies on top of what crowds it.
int drawingLayer(PlaceKind kind) { return kind == PlaceKind::City ? 2 : kind == PlaceKind::Mountain ? 1 : 0; }

}  // namespace

// Members are set up in the order of their declaration, so map_ must be declared before centre_,
// which reads the box from it and not from the parameter already moved away.
MapCanvas::MapCanvas(MapData map, QWidget* parent) : QWidget(parent), map_(std::move(map)), centre_(map_.box.center()) {
    setObjectName(QStringLiteral("MapCanvas"));
    setAccessibleName(QStringLiteral("Карта"));
    setAccessibleDescription(QStringLiteral("Стрелки сдвигают карту, плюс и минус меняют масштаб"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(320, 240);
}

// Pixels per map unit at zoom 1, the smaller of the two ratios so that the whole box fits. A
// widget of 816 by 516 with a box of 40 by 20 gives min(800/40, 500/20) = 20. The floor of 1 keeps
// the scale positive when the widget is smaller than its margins.
double MapCanvas::fitScale() const {
    const double width = std::max(1.0, this->width() - 2 * kFitMargin);
    const double height = std::max(1.0, this->height() - 2 * kFitMargin);
    return std::min(width / map_.box.width(), height / map_.box.height());
}

QTransform MapCanvas::worldToScreen() const {
    const double scale = fitScale() * zoom_;
    QTransform transform;
    // Qt applies the last call first: a point is taken relative to centre_, scaled, then moved to
    // the middle of the widget. Neither axis is flipped, so map y grows downwards like screen y.
    transform.translate(width() / 2.0, height() / 2.0);
    transform.scale(scale, scale);
    transform.translate(-centre_.x(), -centre_.y());
    return transform;
}

void MapCanvas::setView(double zoom, QPointF centre) {
    zoom = std::clamp(zoom, 1.0, kLargestZoom);
    // The centre stays over the map, so that it cannot be dragged out of sight.
    centre.setX(std::clamp(centre.x(), map_.box.left(), map_.box.right()));
    centre.setY(std::clamp(centre.y(), map_.box.top(), map_.box.bottom()));
    // At zoom 1 the whole map is in view, so it snaps to the middle and panning has no effect.
    if (zoom == 1) centre = map_.box.center();
    const bool zoomed = zoom != zoom_;
    zoom_ = zoom;
    centre_ = centre;
    update();
    if (zoomed) emit zoomChanged(zoom_);
}

// Keeps the map point under the anchor in place, unless setView() has to hold the centre back at
// the map's edge. With fitScale() 20, zoom 1 and the centre at x 0, an anchor 100 pixels right of
// the middle lies over x 5; at zoom 2 the scale is 40, so the new centre is 5 - 100/40 = 2.5.
void MapCanvas::zoomBy(double factor, const QPointF& anchor) {
    const QPointF world = worldToScreen().inverted().map(anchor);
    // Clamped here as well as in setView(), because the new centre must be worked out with the
    // zoom that will really be used.
    const double zoom = std::clamp(zoom_ * factor, 1.0, kLargestZoom);
    const double scale = fitScale() * zoom;
    const QPointF offset = anchor - QPointF(width() / 2.0, height() / 2.0);
    setView(zoom, world - offset / scale);
}

void MapCanvas::zoomIn() { zoomBy(kZoomStep, QPointF(width() / 2.0, height() / 2.0)); }
void MapCanvas::zoomOut() { zoomBy(1 / kZoomStep, QPointF(width() / 2.0, height() / 2.0)); }
void MapCanvas::showWholeMap() {
    marked_ = {};
    setView(1, map_.box.center());
    update();
}

void MapCanvas::showFound(const FoundPlace& found) {
    if (!found) return;
    marked_ = found;
    // Close enough in for a town's name to show among its neighbours; a land keeps more around it.
    const bool place = found.kind == FoundPlace::Kind::Place;
    const QPointF at = place ? map_.places[found.index].at : map_.regions[found.index].at;
    // The larger zoom wins, so a reader already closer in is not moved back out.
    setView(std::max(zoom_, place ? kFoundPlaceZoom : kFoundRegionZoom), at);
    update();
}

// Needs labels_ of the current paint, so it must run after layOutLabels(). The ring is drawn
// twice, the halo 6 wide under the mark 3 wide, which leaves 1.5 of halo on either side.
void MapCanvas::paintMark(QPainter& painter, const QTransform& toScreen) {
    if (!marked_) return;
    const bool place = marked_.kind == FoundPlace::Kind::Place;
    const QPointF at = toScreen.map(place ? map_.places[marked_.index].at : map_.regions[marked_.index].at);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(style::kHalo, 6));
    painter.drawEllipse(at, 11, 11);
    painter.setPen(QPen(style::kMark, 3));
    painter.drawEllipse(at, 11, 11);
    // A place whose name gave way to its neighbours at this zoom is still named beside its mark.
    if (place && labels_.places[marked_.index].isEmpty()) {
        const Place& found = map_.places[marked_.index];
        const QFont font = style::placeFont(found.kind, labels_.textScale);
        const QSizeF size(QFontMetricsF(font).horizontalAdvance(found.name), QFontMetricsF(font).height());
        // The halo ring ends 14 pixels from the centre (11 plus half of 6), so the name starts at
        // 15.
        drawLabel(painter, QRectF(at + QPointF(15, -size.height() / 2), size), font, style::placeColour(found.kind),
                  {found.name});
    }
}

// Minus because the map follows the movement: to shift it right, the centre has to move left.
void MapCanvas::panBy(const QPointF& screenDelta) { setView(zoom_, centre_ - screenDelta / (fitScale() * zoom_)); }

void MapCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), palette().color(QPalette::Window));

    // Geometry in map coordinates; pens are cosmetic so lines keep their width at any zoom.
    painter.save();
    painter.setTransform(worldToScreen());
    painter.setClipRect(map_.box);
    painter.fillRect(map_.box, style::kSea);
    painter.fillPath(map_.land, style::kLand);
    painter.fillPath(map_.lakes, style::kSea);
    QPen shore(style::kShore, 1.1);
    shore.setCosmetic(true);
    shore.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(map_.shore, shore);
    painter.strokePath(map_.lakes, shore);
    QPen river(style::kRiver, zoom_ >= 4 ? 1.6 : 1.1);
    river.setCosmetic(true);
    river.setCapStyle(Qt::RoundCap);
    river.setJoinStyle(Qt::RoundJoin);
    painter.strokePath(map_.rivers, river);
    painter.restore();

    paintLabelsAndFurniture(painter);
}

void MapCanvas::paintLabelsAndFurniture(QPainter& painter) {
    const QTransform toScreen = worldToScreen();
    painter.setPen(QPen(style::kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toScreen.mapRect(map_.box));

    // The title, scale bar and sources go on top of everything; labels keep clear of them.
    const double kilometresPerPixel = kKilometresPerDegree / (fitScale() * zoom_);
    auto drawFurniture = [&](QPainter& onto) {
        return QVector<QRectF>{drawTitle(onto, map_.title), drawScaleBar(onto, kilometresPerPixel, QRectF(rect())),
                               drawAttribution(onto, QRectF(rect()))};
    };
    // The furniture is drawn twice: first into a picture that is never shown, to learn the
    // rectangles labels must avoid, and at the end onto the widget, over everything else.
    QPicture measure;
    QPainter measuring(&measure);
    const QVector<QRectF> furniture = drawFurniture(measuring);
    measuring.end();
    labels_ = layOutLabels(map_, toScreen, QRectF(rect()).adjusted(2, 2, -2, -2), furniture);

    // Dots first, cities over towns, then the names over them.
    QVector<int> drawing;
    for (int i = 0; i < map_.places.size(); ++i)
        if (labels_.dotShown[i]) drawing.append(i);
    // Stable, so places of one layer keep the map's order; placeAt() counts on the later one lying
    // on top.
    std::stable_sort(drawing.begin(), drawing.end(), [this](int a, int b) {
        return drawingLayer(map_.places[a].kind) < drawingLayer(map_.places[b].kind);
    });
    for (int i : drawing) drawDot(painter, toScreen.map(map_.places[i].at), map_.places[i].kind);
    paintMark(painter, toScreen);  // under the names, whose halo keeps them readable over it
    for (int i = 0; i < map_.regions.size(); ++i)
        if (!labels_.regions[i].isEmpty())
            drawLabel(painter, labels_.regions[i], style::regionFont(labels_.regionScales[i]), style::kRegion,
                      {map_.regions[i].name});
    for (int i = 0; i < map_.places.size(); ++i) {
        const PlaceKind kind = map_.places[i].kind;
        if (!labels_.places[i].isEmpty())
            drawLabel(painter, labels_.places[i], style::placeFont(kind, labels_.textScale), style::placeColour(kind),
                      labels_.lines[i]);
    }
    drawFurniture(painter);
}

int MapCanvas::placeAt(const QPointF& point) const {
    if (labels_.shownAs.size() != map_.places.size()) return -1;  // not painted yet
    const QTransform toScreen = worldToScreen();
    // A dot under the pointer, the topmost as the reader sees them.
    int under = -1;
    for (int i = 0; i < map_.places.size(); ++i) {
        const double radius = style::dotRadius(map_.places[i].kind);
        if (!labels_.dotShown[i] || QLineF(toScreen.map(map_.places[i].at), point).length() > radius + 1) continue;
        // The >= repeats the painting order: of two dots in the same layer the later one is on top
        // and wins.
        if (under < 0 || drawingLayer(map_.places[i].kind) >= drawingLayer(map_.places[under].kind)) under = i;
    }
    if (under >= 0) return under;
    // Then a name under the pointer, then the place nearest to it.
    for (int i = 0; i < map_.places.size(); ++i)
        if (labels_.places[i].contains(point)) return i;
    int nearest = -1;
    double best = kHitRadius;
    for (int i = 0; i < map_.places.size(); ++i) {
        const double distance = QLineF(toScreen.map(map_.places[i].at), point).length();
        // A place may be shown under another's dot, so the answer is shownAs[i] and not i; places
        // with a negative value there are passed over.
        if (labels_.shownAs[i] >= 0 && distance <= best) {
            best = distance;
            nearest = labels_.shownAs[i];
        }
    }
    return nearest;
}

QString MapCanvas::tooltipOf(int place) const {
    if (place < 0 || place >= map_.places.size()) return {};
    // A place and those sharing its dot, each with its references.
    QStringList entries;
    for (int i = 0; i < map_.places.size(); ++i) {
        // Before the first paint labels_ is empty; the size check then leaves just the place
        // itself.
        if (i != place && (i >= labels_.shownAs.size() || labels_.shownAs[i] != place)) continue;
        const Place& entry = map_.places[i];
        entries << (entry.refs.isEmpty() ? entry.name : entry.name + QLatin1Char('\n') + entry.refs);
    }
    return entries.join(QStringLiteral("\n\n"));
}

bool MapCanvas::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString text = tooltipOf(placeAt(help->pos()));
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this);
        return true;
    }
    return QWidget::event(event);
}

void MapCanvas::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one wheel notch, so 240 zooms by 1.25 squared, 1.5625, and a finer
    // device's 60 by about 1.118.
    const double notches = event->angleDelta().y() / 120.0;
    if (notches != 0) zoomBy(std::pow(1.25, notches), event->position());
    event->accept();
}

void MapCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    dragging_ = true;
    dragStart_ = event->pos();
    dragCentre_ = centre_;
    setCursor(Qt::ClosedHandCursor);
}

void MapCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) return QWidget::mouseMoveEvent(event);
    // Worked out from where the drag began and not from the previous move, so a centre held back
    // at the map's edge follows again once the pointer returns.
    setView(zoom_, dragCentre_ - QPointF(event->pos() - dragStart_) / (fitScale() * zoom_));
}

void MapCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    dragging_ = false;
    setCursor(Qt::OpenHandCursor);
}

void MapCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal: zoomIn(); break;
        case Qt::Key_Minus: zoomOut(); break;
        case Qt::Key_0:
        case Qt::Key_Home: showWholeMap(); break;
        case Qt::Key_Left: panBy(QPointF(60, 0)); break;
        case Qt::Key_Right: panBy(QPointF(-60, 0)); break;
        case Qt::Key_Up: panBy(QPointF(0, 60)); break;
        case Qt::Key_Down: panBy(QPointF(0, -60)); break;
        // The base class ignores a key it has no use for, which lets it go on to the parent
        // widget.
        default: QWidget::keyPressEvent(event);
    }
}

}  // namespace lexaro::atlas

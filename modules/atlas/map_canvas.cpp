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

#include "modules/atlas/label_layout.h"
#include "modules/atlas/map_furniture.h"
#include "modules/atlas/map_style.h"

namespace lexaro::atlas {
namespace {

constexpr double kKilometresPerDegree = 111.32;
constexpr double kFitMargin = 8;
constexpr double kZoomStep = 1.5;
constexpr double kHitRadius = 7;

// Lines of a label: a sea's bracketed second name goes on a line of its own.
QStringList labelLines(const Place& place) {
    const qsizetype bracket = place.name.indexOf(QStringLiteral(" ("));
    if (place.kind == PlaceKind::Sea && bracket > 0) return {place.name.left(bracket), place.name.mid(bracket + 1)};
    return {place.name};
}

QSizeF textSize(const QFont& font, const QStringList& lines) {
    const QFontMetricsF metrics(font);
    double width = 0;
    for (const QString& line : lines) width = std::max(width, metrics.horizontalAdvance(line));
    return {width, metrics.height() * lines.size()};
}

// Text with a light halo, so that names stay readable over shore and rivers.
void drawLabel(QPainter& painter, const QRectF& area, const QFont& font, const QColor& colour,
               const QStringList& lines) {
    const QFontMetricsF metrics(font);
    QPainterPath path;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const double left = area.left() + (area.width() - metrics.horizontalAdvance(lines[i])) / 2;
        path.addText(QPointF(left, area.top() + metrics.ascent() + i * metrics.height()), font, lines[i]);
    }
    painter.strokePath(path, QPen(style::kHalo, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.fillPath(path, colour);
}

double dotRadius(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::City: return 4;
        case PlaceKind::Town: return 2.5;
        case PlaceKind::Mountain: return 4;
        case PlaceKind::Sea:
        case PlaceKind::River: return 0;
    }
    return 0;
}

void drawDot(QPainter& painter, const QPointF& at, PlaceKind kind) {
    const double radius = dotRadius(kind);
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

// Where a label may go around its anchor, in order of preference.
QVector<QRectF> candidateSpots(const QPointF& at, const QSizeF& size, PlaceKind kind) {
    if (kind == PlaceKind::Sea || kind == PlaceKind::River) {
        const QRectF centred(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height());
        const double w = size.width() / 2 + 6, h = size.height() / 2 + 4;
        return {centred,
                centred.translated(0, -h),
                centred.translated(0, h),
                centred.translated(-w, 0),
                centred.translated(w, 0),
                centred.translated(-w, -h),
                centred.translated(w, h)};
    }
    const double gap = dotRadius(kind) + 3;
    const double w = size.width(), h = size.height();
    return {QRectF(at.x() + gap, at.y() - h / 2, w, h),
            QRectF(at.x() - gap - w, at.y() - h / 2, w, h),
            QRectF(at.x() - w / 2, at.y() - gap - h, w, h),
            QRectF(at.x() - w / 2, at.y() + gap, w, h),
            QRectF(at.x() + gap - 2, at.y() - gap - h + 2, w, h),
            QRectF(at.x() + gap - 2, at.y() + gap - 2, w, h),
            QRectF(at.x() - gap - w + 2, at.y() - gap - h + 2, w, h),
            QRectF(at.x() - gap - w + 2, at.y() + gap - 2, w, h)};
}

// Which labels claim their spot first: seas and cities, then lands, then the rest.
int priority(PlaceKind kind) {
    switch (kind) {
        case PlaceKind::Sea: return 0;
        case PlaceKind::City: return 1;
        case PlaceKind::Mountain: return 3;
        case PlaceKind::River: return 4;
        case PlaceKind::Town: return 5;
    }
    return 5;
}
constexpr int kRegionPriority = 2;

}  // namespace

MapCanvas::MapCanvas(MapData map, QWidget* parent) : QWidget(parent), map_(std::move(map)), centre_(map_.box.center()) {
    setObjectName(QStringLiteral("MapCanvas"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setMinimumSize(320, 240);
}

double MapCanvas::fitScale() const {
    const double width = std::max(1.0, this->width() - 2 * kFitMargin);
    const double height = std::max(1.0, this->height() - 2 * kFitMargin);
    return std::min(width / map_.box.width(), height / map_.box.height());
}

QTransform MapCanvas::worldToScreen() const {
    const double scale = fitScale() * zoom_;
    QTransform transform;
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
    if (zoom == 1) centre = map_.box.center();
    const bool zoomed = zoom != zoom_;
    zoom_ = zoom;
    centre_ = centre;
    update();
    if (zoomed) emit zoomChanged(zoom_);
}

void MapCanvas::zoomBy(double factor, const QPointF& anchor) {
    const QPointF world = worldToScreen().inverted().map(anchor);
    const double zoom = std::clamp(zoom_ * factor, 1.0, kLargestZoom);
    const double scale = fitScale() * zoom;
    const QPointF offset = anchor - QPointF(width() / 2.0, height() / 2.0);
    setView(zoom, world - offset / scale);
}

void MapCanvas::zoomIn() { zoomBy(kZoomStep, QPointF(width() / 2.0, height() / 2.0)); }
void MapCanvas::zoomOut() { zoomBy(1 / kZoomStep, QPointF(width() / 2.0, height() / 2.0)); }
void MapCanvas::showWholeMap() { setView(1, map_.box.center()); }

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
    const QRectF frame = toScreen.mapRect(map_.box).intersected(QRectF(rect()));
    painter.setPen(QPen(style::kFrame, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(toScreen.mapRect(map_.box));

    // The title, scale bar and sources go on top of everything; labels keep clear of them.
    const double kilometresPerPixel = kKilometresPerDegree / (fitScale() * zoom_);
    auto drawFurniture = [&](QPainter& onto) {
        return QVector<QRectF>{drawTitle(onto, map_.title), drawScaleBar(onto, kilometresPerPixel, QRectF(rect())),
                               drawAttribution(onto, QRectF(rect()))};
    };
    LabelLayout layout(frame);
    QPicture measure;
    QPainter measuring(&measure);
    for (const QRectF& area : drawFurniture(measuring)) layout.block(area);
    measuring.end();

    // Labels must not hide a place's dot. Seas and cities are named first, kept off the cities'
    // dots only; the towns' and mountains' dots are blocked before the remaining names.
    auto blockDots = [&](bool cities) {
        for (const Place& place : map_.places) {
            const double radius = dotRadius(place.kind);
            if (radius == 0 || (place.kind == PlaceKind::City) != cities) continue;
            const QPointF at = toScreen.map(place.at);
            layout.block(QRectF(at.x() - radius, at.y() - radius, 2 * radius, 2 * radius));
        }
    };
    for (const Place& place : map_.places) drawDot(painter, toScreen.map(place.at), place.kind);
    blockDots(true);
    bool otherDotsBlocked = false;

    struct Pending {
        int priority;
        int place;  // index into places, or -1 - region index
    };
    QVector<Pending> order;
    for (int i = 0; i < map_.places.size(); ++i) order.append({priority(map_.places[i].kind), i});
    for (int i = 0; i < map_.regions.size(); ++i) order.append({kRegionPriority, -1 - i});
    std::stable_sort(order.begin(), order.end(),
                     [](const Pending& a, const Pending& b) { return a.priority < b.priority; });

    placeLabels_ = QVector<QRectF>(map_.places.size());
    for (const Pending& pending : order) {
        if (!otherDotsBlocked && pending.priority > priority(PlaceKind::City)) {
            blockDots(false);
            otherDotsBlocked = true;
        }
        if (pending.place < 0) {
            const Region& region = map_.regions[-1 - pending.place];
            const QFont font = style::regionFont();
            const QSizeF size = textSize(font, {region.name});
            const QPointF at = toScreen.map(region.at);
            const QRectF spot = layout.place(
                {QRectF(at.x() - size.width() / 2, at.y() - size.height() / 2, size.width(), size.height())});
            if (!spot.isEmpty()) drawLabel(painter, spot, font, style::kRegion, {region.name});
            continue;
        }
        const Place& place = map_.places[pending.place];
        const QFont font = style::placeFont(place.kind);
        const QStringList lines = labelLines(place);
        const QRectF spot = layout.place(candidateSpots(toScreen.map(place.at), textSize(font, lines), place.kind));
        if (spot.isEmpty()) continue;
        placeLabels_[pending.place] = spot;
        drawLabel(painter, spot, font, style::placeColour(place.kind), lines);
    }
    drawFurniture(painter);
}

int MapCanvas::placeAt(const QPointF& point) const {
    const QTransform toScreen = worldToScreen();
    int nearest = -1;
    double best = kHitRadius * kHitRadius;
    for (int i = 0; i < map_.places.size(); ++i) {
        const QPointF delta = toScreen.map(map_.places[i].at) - point;
        const double distance = QPointF::dotProduct(delta, delta);
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    if (nearest >= 0) return nearest;
    for (int i = 0; i < placeLabels_.size(); ++i)
        if (placeLabels_[i].contains(point)) return i;
    return -1;
}

QString MapCanvas::tooltipOf(int place) const {
    if (place < 0 || place >= map_.places.size()) return {};
    const Place& entry = map_.places[place];
    return entry.refs.isEmpty() ? entry.name : entry.name + QLatin1Char('\n') + entry.refs;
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
        default: QWidget::keyPressEvent(event);
    }
}

}  // namespace lexaro::atlas

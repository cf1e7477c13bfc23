#pragma once
// Draws one map as vectors at any zoom: sea, land, shore, lakes, rivers, regions and places
// with labels that do not pile on each other, the title, a scale bar and the sources.
// The wheel and the buttons zoom, dragging pans, the tooltip names the place under the pointer
// with its references.

#include <QPainter>
#include <QPoint>
#include <QTransform>
#include <QVector>
#include <QWidget>

#include "modules/atlas/map_data.h"
#include "modules/atlas/map_labels.h"
#include "modules/atlas/place_search.h"

namespace lexaro::atlas {

class MapCanvas : public QWidget {
    Q_OBJECT
public:
    static constexpr double kLargestZoom = 64;

    explicit MapCanvas(MapData map, QWidget* parent = nullptr);

    const MapData& map() const { return map_; }
    double zoom() const { return zoom_; }       // 1: the whole map fits the window
    QPointF centre() const { return centre_; }  // the projected point at the window's centre
    QTransform worldToScreen() const;

    void zoomBy(double factor, const QPointF& anchor);  // anchor stays where it is on screen
    void zoomIn();
    void zoomOut();
    void showWholeMap();
    void panBy(const QPointF& screenDelta);
    // Centres the map on a place or a land, closer in if need be, and marks it until another is
    // shown or the whole map is.
    void showFound(const FoundPlace& found);
    const FoundPlace& marked() const { return marked_; }

    // The place whose dot or label is at a point of the widget, or -1.
    int placeAt(const QPointF& point) const;
    // The text of a place's tooltip: its name and its Bible references.
    QString tooltipOf(int place) const;
    // The dots and names of the last paint.
    const MapLabels& labels() const { return labels_; }
    const QVector<QRectF>& placeLabels() const { return labels_.places; }

signals:
    void zoomChanged(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool event(QEvent* event) override;

private:
    double fitScale() const;
    void setView(double zoom, QPointF centre);
    void paintLabelsAndFurniture(QPainter& painter);

    MapData map_;
    double zoom_ = 1;
    QPointF centre_;
    bool dragging_ = false;
    QPoint dragStart_;
    QPointF dragCentre_;
    void paintMark(QPainter& painter, const QTransform& toScreen);

    MapLabels labels_;
    FoundPlace marked_;
};

}  // namespace lexaro::atlas

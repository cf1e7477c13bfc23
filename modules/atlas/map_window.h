#pragma once
// The window of one map: zoom buttons, the credits, and the map itself. One window per map,
// owned by the reader's main window; opening a map again brings its window forward.

#include <QWidget>

#include "modules/atlas/map_data.h"

class QToolButton;

namespace lexaro::atlas {

class MapCanvas;

class MapWindow : public QWidget {
    Q_OBJECT
public:
    MapWindow(MapData map, QWidget* owner);
    MapCanvas* canvas() const { return canvas_; }

private:
    void showCredits();

    MapCanvas* canvas_ = nullptr;
    QToolButton* zoomIn_ = nullptr;
    QToolButton* zoomOut_ = nullptr;
    QToolButton* whole_ = nullptr;
};

// Shows the named map ("one", "two", "three"), building its window the first time.
// Returns the window, or nullptr when there is no such map.
MapWindow* showMap(const QString& name, QWidget* owner);

// The full credits of the map data, as their licences ask them to be shown.
QString mapCredits();

// Where a window of the wanted client size goes on first showing: as large as fits, centred, its
// frame inside the available area of the screen.
QRect fittedWindow(const QRect& available, const QSize& wanted);

}  // namespace lexaro::atlas

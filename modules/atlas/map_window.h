#pragma once
// The window of one map: zoom buttons, the credits, and the map itself. One window per map,
// owned by the reader's main window; opening a map again brings its window forward.

#include <QWidget>

#include "modules/atlas/map_data.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace lexaro::atlas {

class MapCanvas;

class MapWindow : public QWidget {
    Q_OBJECT
public:
    MapWindow(MapData map, QWidget* owner);
    MapCanvas* canvas() const { return canvas_; }

    // "На карте нет места «…»."
    static QString notFoundNotice(const QString& typed);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showCredits();
    void findTypedPlace();
    void keepFrameOnScreen();

    QLineEdit* placeSearch_ = nullptr;
    QLabel* searchNotice_ = nullptr;
    bool fittedToFrame_ = false;  // the frame the window manager gave has been fitted once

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

// A window's geometry (client area) moved, and cut down if need be, so that with its frame's
// margins it lies inside the available area; unchanged when it already does.
QRect keptInside(const QRect& available, const QRect& client, const QMargins& frame);

}  // namespace lexaro::atlas

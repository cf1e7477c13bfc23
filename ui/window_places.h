#pragma once
// Where a secondary window first goes on the screen: inside the room it is given and clear of
// another window it must not cover. All rectangles are window frames in screen coordinates.

#include <QMargins>
#include <QRect>

class QWidget;

namespace lexaro::ui {

// The frame around a window's client area: the window manager's once the window has been
// shown, else a usual one, so that a first place leaves room for the title bar.
QMargins frameMargins(const QWidget* window);
// The window's frame on the screen (its geometry grown by frameMargins).
QRect frameOf(const QWidget* window);

// Wanted itself when it lies within area and clear of obstacle; else the nearest place of the
// same size within area beside the obstacle; else, with mayShrink, wanted cut down to the
// largest part of area beside the obstacle. Failing all that, wanted moved into area.
QRect placeClear(const QRect& wanted, const QRect& area, const QRect& obstacle, bool mayShrink);

// Moves (with mayShrink, also cuts down) a window by placeClear within its screen's available
// area; for a window's first show.
void placeClearOf(QWidget* window, const QRect& obstacle, bool mayShrink);

// The width a window needs for its caption to be read whole in the title bar, with the room the
// window manager takes for the icon and the buttons beside it.
// The room for the window manager's icon and buttons is the usual one, or what the caller knows.
int captionWidth(const QString& caption, int buttonsRoom = 120);

}  // namespace lexaro::ui

#pragma once
// Zooming the text: Ctrl with the wheel, Ctrl+= / Ctrl++ / Ctrl+- one point at a time between
// 6 and 72, and Ctrl+0 back to the size last chosen in the size box (or stored). The size box
// follows every step; the window lays the text out again and keeps the reader's place.

#include <QObject>

#include "ui/zoom_range.h"

class QAction;
class QWidget;

namespace lexaro::reader {

class FontSizeBox;

class TextZoom : public QObject {
    Q_OBJECT
public:
    static constexpr int kSmallest = ui::kSmallestTextSize;
    static constexpr int kLargest = ui::kLargestTextSize;

    // The actions live on window, so their keys work wherever the focus is in it.
    TextZoom(FontSizeBox* box, QWidget* window);

    QAction* zoomIn() const { return zoomIn_; }
    QAction* zoomOut() const { return zoomOut_; }
    QAction* zoomReset() const { return zoomReset_; }

    // The size box's own choice (a pick from its list, or the stored size at start).
    void rememberChosenSize();

public slots:
    void zoomBy(int steps);
    void resetZoom();

signals:
    // The box now shows the size to lay the text out in.
    void sizeChanged();

private:
    void showSize(int size);

    FontSizeBox* box_;
    int chosenSize_;
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* zoomReset_ = nullptr;
};

}  // namespace lexaro::reader

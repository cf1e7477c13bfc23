#pragma once
// Where a window was when the reader last left it: kept in the preferences under "layout/…" and
// given back at its first show of the next run, on one of the screens that exist then.

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace lexaro::ui {

// A window frame moved (and if need be cut down) onto the screen it overlaps most; a frame off
// every screen comes back in the middle of the primary screen. Rectangles are available areas.
QRect clampToScreens(const QRect& frame, const QList<QRect>& screens, const QRect& primary);
// The same over the screens there are now.
QRect clampToScreensNow(const QRect& frame);

// A window's geometry (without its frame) put on the screens there are now.
QRect geometryOnScreensNow(const QWidget* window, const QRect& geometry);

class RememberedPlace : public QObject {
public:
    // The place is kept under key ("layout/…"); a window of fixed size keeps only its position.
    RememberedPlace(QWidget* window, QString key);

    // Keeps where the window is, if it was shown in this run.
    void store();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();

    QWidget* window_;
    QString key_;
    bool shown_ = false;  // the first show takes the stored place, later ones keep the window's own
};

}  // namespace lexaro::ui

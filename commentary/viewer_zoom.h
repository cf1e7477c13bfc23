#pragma once
// The commentary viewer's own text size. Ctrl with the wheel over the text, Ctrl+= / Ctrl++,
// Ctrl+− and Ctrl+0 (back to the Bible text's size) change it in the viewer alone; until then
// the viewer follows the Bible text's size. The chosen size is kept with the preferences.

#include <QFont>
#include <QObject>

class QTextEdit;
class QWidget;

namespace lexaro::commentary {

class ViewerZoom : public QObject {
    Q_OBJECT
public:
    // The keys live on window, so they work wherever the focus is in it.
    ViewerZoom(QTextEdit* text, QWidget* window);

    // The Bible text's font: the size the viewer shows while it has none of its own.
    void follow(const QFont& like);
    // The viewer's own size in points, 0 while it follows the Bible text.
    int ownSize() const { return ownSize_; }

public slots:
    void zoomBy(int steps);
    void reset();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void apply();
    void setOwnSize(int points);

    QTextEdit* text_;
    QFont followed_;
    int ownSize_ = 0;
    int wheelDelta_ = 0;  // wheel movement with Ctrl not yet a whole step
};

}  // namespace lexaro::commentary

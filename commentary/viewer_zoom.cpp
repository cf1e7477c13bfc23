/*
 * Decides between two font sizes for the viewer: its own, kept in ownSize_, or that of the
 * followed font while ownSize_ is 0. Keys and Ctrl with the wheel lead to zoomBy, and reset
 * returns to 0; both go through setOwnSize, which stores the size and calls apply. follow also
 * ends in apply, so a new followed font takes effect at once unless the viewer has its own size.
 */
#include "commentary/viewer_zoom.h"

#include <QAction>
#include <QFontInfo>
#include <QTextEdit>
#include <QWheelEvent>
#include <algorithm>

#include "ui/preferences.h"
#include "ui/zoom_range.h"

namespace lexaro::commentary {
namespace {

const QString kSizeKey = QStringLiteral("viewer/textSize");

}  // namespace

ViewerZoom::ViewerZoom(QTextEdit* text, QWidget* window) : QObject(window), text_(text), followed_(text->font()) {
    setObjectName(QStringLiteral("ViewerZoom"));
    // Actions added to the window carry the shortcuts without needing a menu or button.
    auto action = [this, window](const char* name, QList<QKeySequence> keys) {
        auto* made = new QAction(this);
        made->setObjectName(QString::fromLatin1(name));
        made->setShortcuts(keys);
        made->setShortcutContext(Qt::WindowShortcut);
        window->addAction(made);
        return made;
    };
    connect(action("ViewerZoomIn", {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)}),
            &QAction::triggered, this, [this] { zoomBy(1); });
    connect(
        action("ViewerZoomOut", {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Underscore)}),
        &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(action("ViewerZoomReset", {QKeySequence(Qt::CTRL | Qt::Key_0)}), &QAction::triggered, this,
            &ViewerZoom::reset);
    // The filter sits on the viewport because a scroll area's wheel events arrive there, not at
    // the text edit itself.
    text_->viewport()->installEventFilter(this);
    const int stored = ui::preferences().value(kSizeKey, 0).toInt();
    // A stored value outside the allowed range is ignored, and the viewer then follows the other
    // font.
    if (stored >= ui::kSmallestTextSize && stored <= ui::kLargestTextSize) ownSize_ = stored;
    apply();
}

void ViewerZoom::follow(const QFont& like) {
    followed_ = like;
    apply();
}

void ViewerZoom::zoomBy(int steps) {
    // The first zoom starts from the size now on screen. QFontInfo gives it in points even when
    // the font was set in pixels, where the font's own point size would be -1.
    const int current = ownSize_ > 0 ? ownSize_ : qRound(QFontInfo(text_->font()).pointSizeF());
    setOwnSize(std::clamp(current + steps, ui::kSmallestTextSize, ui::kLargestTextSize));
}

void ViewerZoom::reset() { setOwnSize(0); }

void ViewerZoom::setOwnSize(int points) {
    // At either limit the clamped size equals the present one, so nothing is stored or redrawn.
    if (points == ownSize_) return;
    ownSize_ = points;
    ui::preferences().setValue(kSizeKey, ownSize_);
    apply();
}

void ViewerZoom::apply() {
    QFont textFont = text_->font();
    // A font holds its size in pixels or in points, and pixelSize() is -1 for the latter, so the
    // followed size is copied in the unit it was set in.
    if (ownSize_ > 0)
        textFont.setPointSize(ownSize_);
    else if (followed_.pixelSize() > 0)
        textFont.setPixelSize(followed_.pixelSize());
    else
        textFont.setPointSizeF(followed_.pointSizeF());
    text_->setFont(textFont);  // the document's default font, which the texts' headings scale from
}

bool ViewerZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            wheelDelta_ += wheel->angleDelta().y();
            // A step is 120 units, and fine wheels send less. Three events of 50 add up to 150,
            // which gives one step and leaves 30 for the next; division truncates toward zero, so
            // -150 likewise gives -1 and leaves -30.
            const int steps = wheelDelta_ / QWheelEvent::DefaultDeltasPerStep;
            wheelDelta_ -= steps * QWheelEvent::DefaultDeltasPerStep;
            if (steps != 0) zoomBy(steps);
            return true;  // never the text edit's own zoom, which knows no bounds
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace lexaro::commentary

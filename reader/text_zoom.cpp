/*
 * Changes the text size through the size box, which holds the current size, while chosenSize_
 * keeps the one to return to. Keys and callers of the slots meet in showSize(), which updates the
 * box and then signals.
 */
#include "reader/text_zoom.h"

#include <QAction>
#include <QWidget>
#include <algorithm>

#include "reader/font_size_box.h"

namespace lexaro::reader {

TextZoom::TextZoom(FontSizeBox* box, QWidget* window) : QObject(window), box_(box), chosenSize_(box->size()) {
    setObjectName(QStringLiteral("TextZoom"));
    auto action = [window](const char* name, const QString& text, QList<QKeySequence> keys) {
        auto* made = new QAction(text, window);
        made->setObjectName(QString::fromLatin1(name));
        made->setShortcuts(keys);
        made->setShortcutContext(Qt::WindowShortcut);
        window->addAction(made);
        return made;
    };
    zoomIn_ = action("ZoomIn", QStringLiteral("Крупнее"),
                     {QKeySequence(Qt::CTRL | Qt::Key_Equal), QKeySequence(Qt::CTRL | Qt::Key_Plus)});
    zoomOut_ = action("ZoomOut", QStringLiteral("Мельче"),
                      {QKeySequence(Qt::CTRL | Qt::Key_Minus), QKeySequence(Qt::CTRL | Qt::Key_Underscore)});
    zoomReset_ = action("ZoomReset", QStringLiteral("Обычный размер"), {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(zoomIn_, &QAction::triggered, this, [this] { zoomBy(1); });
    connect(zoomOut_, &QAction::triggered, this, [this] { zoomBy(-1); });
    connect(zoomReset_, &QAction::triggered, this, &TextZoom::resetZoom);
}

// Zoom steps never come here, so with 14 remembered, three steps up show 17 and a reset returns to
// 14.
void TextZoom::rememberChosenSize() { chosenSize_ = box_->size(); }

// Large steps stop at the limit: 70 and 5 steps give 72.
void TextZoom::zoomBy(int steps) { showSize(std::clamp(box_->size() + steps, kSmallest, kLargest)); }

void TextZoom::resetZoom() { showSize(chosenSize_); }

void TextZoom::showSize(int size) {
    // At a limit nothing changes, so no new layout is asked for.
    if (size == box_->size()) return;
    // The box must change before the signal, as listeners take the size from it.
    box_->showStoredSize(size);
    emit sizeChanged();
}

}  // namespace lexaro::reader

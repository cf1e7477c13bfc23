/*
 * Gives a window an Esc shortcut that calls its close slot; the window owns the shortcut and
 * deletes it.
 */
#include "ui/window_keys.h"

#include <QShortcut>
#include <QWidget>

namespace lexaro::ui {

void closeOnEscape(QWidget* window) {
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    close->setObjectName(QStringLiteral("CloseOnEscape"));
    close->setContext(Qt::WindowShortcut);
    QObject::connect(close, &QShortcut::activated, window, &QWidget::close);
}

}  // namespace lexaro::ui

/*
 * Turns an icon's enum value into a QIcon: the value gives an SVG resource path, the SVG is drawn
 * into pixmaps of three sizes, and the result goes into a cache that answers later calls. The
 * splash picture bypasses the cache and is loaded anew on each call. Pixmaps need a running
 * QGuiApplication, so nothing that returns one may be called before it exists.
 */
#include "forms/icons.h"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

namespace lexaro::forms {
namespace {

QString sourceOf(Icon which) {
    switch (which) {
        case Icon::Undo: return QStringLiteral(":/forms/icons/undo.svg");
        case Icon::Redo: return QStringLiteral(":/forms/icons/redo.svg");
        case Icon::BookClosed: return QStringLiteral(":/forms/icons/book-closed.svg");
        case Icon::BookOpen: return QStringLiteral(":/forms/icons/book-open.svg");
        case Icon::Map: return QStringLiteral(":/forms/icons/map.svg");
        case Icon::Program: return QStringLiteral(":/forms/icons/lexaro.svg");
        case Icon::GoTo: return QStringLiteral(":/forms/icons/goto.svg");
        case Icon::PreviousChapter: return QStringLiteral(":/forms/icons/chapter-previous.svg");
        case Icon::NextChapter: return QStringLiteral(":/forms/icons/chapter-next.svg");
        case Icon::Find: return QStringLiteral(":/forms/icons/binoculars.svg");
        case Icon::Parallel: return QStringLiteral(":/forms/icons/parallel.svg");
        case Icon::Bookmarks: return QStringLiteral(":/forms/icons/bookmarks.svg");
        case Icon::Copy: return QStringLiteral(":/forms/icons/copy.svg");
        case Icon::Help: return QStringLiteral(":/forms/icons/help.svg");
        case Icon::Exit: return QStringLiteral(":/forms/icons/exit.svg");
        case Icon::Settings: return QStringLiteral(":/forms/icons/settings.svg");
        case Icon::SetBookmark: return QStringLiteral(":/forms/icons/bookmark-add.svg");
        case Icon::Readings: return QStringLiteral(":/forms/icons/readings.svg");
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler can warn
    // when a new icon has no path here.
    return {};
}

QIcon render(Icon which) {
    QSvgRenderer renderer(sourceOf(which));
    QIcon result;
    for (int size : {16, 32, 64}) {
        QPixmap pixmap(size, size);
        // A new pixmap's pixels are uninitialised; without this, noise would show wherever the
        // drawing leaves gaps.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        // The painter must let go of the pixmap before the icon takes it.
        painter.end();
        result.addPixmap(pixmap);
    }
    return result;
}

}  // namespace

QIcon icon(Icon which) {
    // Rendered once each: the tree swaps images on every caret move into another book.
    static QHash<int, QIcon> cache;
    auto found = cache.find(static_cast<int>(which));
    if (found == cache.end()) found = cache.insert(static_cast<int>(which), render(which));
    return *found;
}

QPixmap splashPicture() { return QPixmap(QStringLiteral(":/forms/splash.jpg")); }

}  // namespace lexaro::forms

#pragma once
// The program's own pictures: tool-bar and tree images, the program icon, the splash picture.

#include <QIcon>
#include <QPixmap>

namespace lexaro::forms {

enum class Icon {
    Undo,
    Redo,
    BookClosed,
    BookOpen,
    Map,
    Program,
    GoTo,
    PreviousChapter,
    NextChapter,
    Find,
    Parallel,
    Bookmarks,
    Copy,
    Help,
    Exit,
    Settings,
    SetBookmark,
    Readings
};

// Drawn from the SVG sources for the 16 × 16 tool bar and tree, and larger for the window.
QIcon icon(Icon which);

QPixmap splashPicture();

}  // namespace lexaro::forms

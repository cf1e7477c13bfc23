#pragma once
// The program's own pictures: tool-bar and tree images, the program icon, the splash picture.

#include <QColor>
#include <QIcon>
#include <QImage>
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
    Readings,
    ParallelTexts
};

// Drawn from the SVG sources for the 16 × 16 tool bar and tree, and larger for the window.
QIcon icon(Icon which);
// The same picture for a background of a theme: in its own colours where its outline shows on
// that background, else with the colours that merge into it moved in lightness away from it.
QIcon icon(Icon which, const QColor& background);

// The contrast a picture's parts need against their background to be seen (WCAG 1.4.11).
inline constexpr double kPictureContrast = 3.0;
// How much of a picture's outline stands out from a background: the share of its edge pixels
// that have, within two pixels inside the figure, a pixel of kPictureContrast against it.
double outlineVisibility(const QImage& picture, const QColor& background);
// The share of the outline an icon must show to be legible.
inline constexpr double kLegibleOutline = 0.9;

QPixmap splashPicture();

}  // namespace lexaro::forms

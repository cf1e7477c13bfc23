#pragma once
// The program's themes: one table of colours for the palette and for the few marks that no
// palette role names (the found word, the landing shade, the word-search marks, the window's
// grey). "Классическая" keeps the desktop's own palette and the program's first colours;
// "Как в системе" is the light or the dark one, as the desktop's palette is light or dark.
// The reader's own background and text colours (Settings.dat) stay on top of any theme.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <array>
#include <functional>
#include <vector>

class QWidget;

namespace lexaro::ui {

struct Theme {
    QString key;              // as stored in the preferences
    QString title;            // as the preferences window lists it
    bool ownPalette = false;  // false: the desktop's palette, as it is
    // The palette, when the theme has its own. Paper is the text's background (the 3-D light
    // colour, the reader's default background).
    QColor window, windowText, button, buttonText, base, text, paper, light, mid, dark, shadow, highlight,
        highlightedText, toolTipBase, toolTipText, placeholderText, link;
    // Beyond the palette.
    QColor frame;                               // the main window's own background around its panels
    QColor mark;                                // the found word in the text
    QColor landing;                             // the verse a jump lands on
    QColor foundMarkBackground, foundMarkText;  // the matched words in the word-search list
    QColor accentText;                          // a button's text that asks to be seen ("Найти")
    // The reader's six highlight colours behind a verse, in the order the study lists them
    // (yellow, green, blue, pink, orange, violet): the theme's text reads on each.
    std::array<QColor, 6> highlights;
};

inline const QString kThemeKey = QStringLiteral("appearance/theme");
inline const QString kClassicTheme = QStringLiteral("classic");
inline const QString kSystemTheme = QStringLiteral("system");

// Every theme the reader can choose, the classic one first.
const std::vector<Theme>& themes();
// The theme of a stored key; the classic one for an unknown key.
const Theme& themeOf(const QString& key);
// The light or dark theme that stands for "Как в системе" with this desktop palette.
const Theme& systemThemeFor(const QPalette& desktop);
// The palette a theme with its own colours gives the application.
QPalette paletteOf(const Theme& theme);

// The theme shown now (never the "system" entry itself, but what it stands for), and its key
// as chosen.
const Theme& currentTheme();
QString chosenThemeKey();
// Sets the application palette and tells every window to take the theme's colours.
void applyTheme(const QString& key);
// The stored choice, applied once at start; then "Как в системе" follows the desktop.
void applyStoredTheme();
// Runs recolour now and after every change of theme, while context lives.
void followTheme(QObject* context, const std::function<void()>& recolour);
// The palette of the theme shown now. A window takes a new application palette only as its
// events arrive, some after applyTheme returns: a recolouring reads this, never its widget's
// own palette, or it would pin a colour of the theme before.
QPalette themePalette();
// Keeps a widget's colour role at a role of the theme's palette (a list's base at the 3-D light
// colour, say), now and after every change of theme.
void followThemeColour(QWidget* widget, QPalette::ColorRole role, QPalette::ColorRole source);

// The WCAG contrast ratio of two colours, 1 (alike) to 21 (black on white).
double contrastRatio(const QColor& first, const QColor& second);
// The least contrast that body text needs (WCAG AA).
inline constexpr double kLegibleContrast = 4.5;
// A quieter shade of ink (between it and the paper) for a note beside the text, that still reads
// at kLegibleContrast on the paper; the ink itself where no shade between does.
QColor quietInk(const QColor& ink, const QColor& paper);

}  // namespace lexaro::ui

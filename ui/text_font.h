#pragma once
// The reader's choice of the text's face beyond its size (which Settings.dat keeps): the family,
// bold as the program always showed it or regular, and the line spacing. Kept in the preferences
// under "font/".

#include <QFont>
#include <QString>

class QTextDocument;
class QWidget;

namespace lexaro::ui {

inline constexpr int kSingleSpacing = 100;  // per cent of the font's own line height
inline constexpr int kLargestSpacing = 200;

struct TextFontChoice {
    QString family;  // empty: the program's own
    bool bold = true;
    int spacing = kSingleSpacing;
    bool operator==(const TextFontChoice&) const = default;
};

TextFontChoice storedTextFont();
void storeTextFont(const TextFontChoice& choice);

// font with the chosen family (when one is chosen) and weight; its size stays.
QFont withChoice(QFont font, const TextFontChoice& choice);
// A list or tree that follows the text's family and keeps its own size and weight.
void followFamily(QWidget* widget, const TextFontChoice& choice);
// Spaces every paragraph of a rich-text document's lines by spacing per cent.
void spaceLines(QTextDocument* document, int spacing);

}  // namespace lexaro::ui

#pragma once
// Widths that show a control's texts whole in the control's own font. The design's pixel sizes
// are minimums: this platform's fonts may run wider than those the design was drawn with.

#include <QString>
#include <QStringList>

class QFont;
class QFontMetricsF;
class QLabel;
class QListWidget;

namespace lexaro::ui {

// The widest of texts as metrics draws them (the first of equals; empty for none).
QString widestText(const QFontMetricsF& metrics, const QStringList& texts);

// "1" to "last", as number lists offer them.
QStringList numberTexts(int last);

// The width at which a label, with its frame and indent, shows text whole.
int labelWidthFor(const QLabel& label, const QString& text);

// The width of letters average letters of font: what a text needs to stay readable in lines of words.
int lettersWidth(const QFont& font, int letters);

// The width at which a list box shows an item with text whole beside its vertical scroll bar.
int listWidthFor(const QListWidget& list, const QString& text);

}  // namespace lexaro::ui

#pragma once
// "О тексте": what a text says of itself, its terms and its source, in a window whose text can be
// selected and copied: where the program credits the texts it shows.

#include <QString>

#include "text/bible_text.h"

class QWidget;

namespace lexaro::texts {

// The credit as rich text: name, description, language and numbering, about, licence, source.
QString creditsHtml(const text::TextInfo& info);
// Opens the window over parent; it goes when closed.
void showTextCredits(QWidget* parent, const text::TextInfo& info);

}  // namespace lexaro::texts

#pragma once
// A ring in the theme's highlight colour around the text view, the contents tree and every other
// scrolled list while it has the keyboard focus: the style marks a focused field, but such a
// view shows its focus by nothing more than a thin caret or a current row, the same when the
// focus is elsewhere.

class QApplication;

namespace lexaro::ui {

// Once, before the first window.
void showFocusRings(QApplication& application);

}  // namespace lexaro::ui

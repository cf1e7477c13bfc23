#pragma once
// Keys every secondary window of the reader answers to.

class QWidget;

namespace lexaro::ui {

// Esc closes (hides) the window, wherever the focus is in it.
void closeOnEscape(QWidget* window);

}  // namespace lexaro::ui

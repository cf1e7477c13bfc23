#pragma once
// The text view as a screen reader reads it. The view lays verses out with tab characters and
// line separators, which a reader would hear; here they read as blanks and line breaks, each one
// character as before, so every offset stays the view's own. A line is a text line: moving the
// caret by a line reads the verse, its number and its text, however it wraps on the screen.

class QAccessibleInterface;
class QObject;
class QString;

namespace lexaro::reader {

// Gives every TextView this reading; installed once, by the first view.
void installTextViewReading();

}  // namespace lexaro::reader

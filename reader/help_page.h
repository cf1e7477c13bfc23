#pragma once
// "О программе": the help page Lexaro.html in the current folder, or else beside the program.

#include <QString>
#include <functional>

class QWidget;

namespace lexaro::reader {

using OpenHelpFile = std::function<bool(const QString& path)>;

// The desktop's handler for the page.
bool openWithDesktop(const QString& path);

// Opens the page with open, or tells the reader it is missing.
void openHelpPage(QWidget* parent, const OpenHelpFile& open);

}  // namespace lexaro::reader

#pragma once
// "О программе": the help page Lexaro.html in the current folder, or else beside the program,
// shown in the program's own help window.

#include <QString>
#include <QTextBrowser>
#include <functional>

class QWidget;

namespace lexaro::reader {

using OpenHelpFile = std::function<void(const QString& path)>;

// The help window "HelpPage": the page, read only; the page's own links are followed in it and
// outside links go to the desktop.
class HelpPage : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpPage(QWidget* owner);

    // Shows the page at path and brings the window forward.
    void showPage(const QString& path);
};

// Shows the page in owner's help window, which the first call makes.
void showInHelpWindow(QWidget* owner, const QString& path);

// Opens the page with open, or tells the reader it is missing.
void openHelpPage(QWidget* parent, const OpenHelpFile& open);

}  // namespace lexaro::reader

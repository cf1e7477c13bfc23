#pragma once
// "О программе": the help page Lexaro.html in the current folder, or else beside the program,
// shown in the program's own help window.

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>
#include <functional>

class QWidget;

namespace lexaro::reader {

using OpenHelpFile = std::function<void(const QString& path)>;

// The largest file the help window reads: a page or a picture of its own is far smaller.
inline constexpr qint64 kLargestHelpResource = 4 * 1024 * 1024;

// What the help window may show for url (relative ones taken in folder): the bytes of a regular
// file inside folder (links resolved first) of at most kLargestHelpResource bytes, opened without
// blocking; nothing for anything else, so that /dev/zero or a FIFO named in a page someone left
// in the current folder can neither exhaust the memory nor stall the window.
QByteArray helpResource(const QString& folder, const QUrl& url);

// The help window "HelpPage": the page, read only; the page's own links are followed in it and
// outside links go to the desktop.
class HelpPage : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpPage(QWidget* owner);

    // Shows the page at path and brings the window forward.
    void showPage(const QString& path);

    // Every page and picture comes through here: only helpResource's files of the page's folder.
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString folder_;  // the shown page's own
};

// Shows the page in owner's help window, which the first call makes.
void showInHelpWindow(QWidget* owner, const QString& path);

// Opens the page with open, or tells the reader it is missing.
void openHelpPage(QWidget* parent, const OpenHelpFile& open);

}  // namespace lexaro::reader

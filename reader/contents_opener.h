#pragma once
// What a node of the contents tree opens: a book in the view (recorded in the history), an
// atlas map, or a commentary or supplement text from the modules in the program's folder.

#include <QColor>
#include <functional>
#include <string>

#include "navigation/contents.h"
#include "text/scripture.h"

class QWidget;

namespace lexaro::commentary {
class TolkovForm;
}

namespace lexaro::reader {

class ContentsTree;
class Navigator;
class TextView;

class ContentsOpener {
public:
    ContentsOpener(const text::Scripture& scripture, ContentsTree* tree, TextView* view, Navigator* navigator);

    // Opens the tree's current node (a double-click or Enter on it).
    void TDblClick();

    // Where the modules are: the program's own folder unless a test says otherwise.
    void setModuleDirectory(std::string directory);
    // Where texts open; it reads them from our module folder.
    void attachViewer(commentary::TolkovForm* viewer);
    // Shows the readings of the day; the view stays where it is.
    std::function<void()> showReadings;

private:
    // Opens a map or a text; false for any other choice. A module that cannot be loaded is
    // named in a message.
    bool openModule(const navigation::ContentsChoice& choice);
    // Where the text a tree title opens comes from (its module's own words); empty for others.
    QString originOf(const QString& title) const;

    // An opened commentary on book shows the caret's verse when the caret is in that book.
    void showCaretVerse(int book);

    const text::Scripture& scripture_;
    ContentsTree* tree_;
    TextView* view_;
    Navigator* navigator_;
    std::string moduleDirectory_;
    commentary::TolkovForm* viewer_ = nullptr;
};

}  // namespace lexaro::reader

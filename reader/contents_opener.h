#pragma once
// What the contents tree opens besides books: the atlas's maps and the commentary and
// supplement texts, from the modules in the program's folder.

#include <QColor>
#include <string>

#include "navigation/contents.h"

class QWidget;

namespace lexaro::commentary {
class TolkovForm;
}

namespace lexaro::reader {

class ContentsOpener {
public:
    ContentsOpener();

    // Where the modules are: the program's own folder unless a test says otherwise.
    void setModuleDirectory(std::string directory);
    // Where texts open; it reads them from our module folder.
    void attachViewer(commentary::TolkovForm* viewer);

    // Opens a map or a text; false for any other choice. A module that cannot be loaded is
    // named in a message.
    bool open(const navigation::ContentsChoice& choice, QWidget* window, const QColor& paper);

private:
    std::string moduleDirectory_;
    commentary::TolkovForm* viewer_ = nullptr;
};

}  // namespace lexaro::reader

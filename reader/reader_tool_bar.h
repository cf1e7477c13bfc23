#pragma once
// The main window's tool bar "ToolBar1": its buttons, the font-size box and the settings
// button with the colour menu. The window connects them to its handlers.

#include <QKeySequence>
#include <QList>
#include <QToolBar>
#include <utility>
#include <vector>

#include "forms/icons.h"

class QAction;
class QMenu;
class QToolButton;

namespace lexaro::go {
class ReferenceBox;
}

namespace lexaro::reader {

class FontSizeBox;

class ReaderToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit ReaderToolBar(QWidget* parent);

    QAction* Undo = nullptr;
    QAction* Redo = nullptr;
    QAction* ToolButton1 = nullptr;   // find
    QAction* ToolButton11 = nullptr;  // go to
    QAction* ToolButton2 = nullptr;   // previous chapter
    QAction* ToolButton4 = nullptr;   // next chapter
    QAction* ToolButton6 = nullptr;   // bookmarks
    QAction* ToolButton8 = nullptr;   // copy
    FontSizeBox* FontSize = nullptr;
    QMenu* PopupMenu4 = nullptr;  // the colours
    QAction* N3 = nullptr;        // background colour
    QAction* N10 = nullptr;       // text colour
    QToolButton* ToolButton13 = nullptr;
    QAction* ParalBut = nullptr;
    QAction* ParallelTexts = nullptr;  // the parallel texts' columns
    QAction* Readings = nullptr;       // the readings of the day
    QAction* ToolButton3 = nullptr;    // about
    QAction* ToolButton5 = nullptr;    // exit

    // Puts the reference box after the chapter steps, with Ctrl+L to reach it.
    void addReferenceBox(go::ReferenceBox* box);
    // Adds its key to each button's hint: a button's own shortcut, the hot keys, and the keys
    // given for the buttons whose command lives elsewhere (copy, font size, preferences).
    struct ElsewhereKeys {
        QKeySequence copy;
        QList<QKeySequence> fontSize;
        QKeySequence preferences;
    };
    void nameKeys(const ElsewhereKeys& keys);
    QAction* focusReferenceBox = nullptr;

private:
    QAction* afterChapterSteps_ = nullptr;
    std::vector<std::pair<QAction*, forms::Icon>> pictures_;
};

}  // namespace lexaro::reader

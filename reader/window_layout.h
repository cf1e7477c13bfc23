#pragma once
// The main window's layout as the reader left it: its place, maximised or not, the tree's width
// and the bookmark strip, kept in the preferences under "layout/" (the parallel panel stays in
// Settings.dat). With nothing stored, the window opens maximised and the tree shows its titles
// whole, up to a quarter of the window.

class QMainWindow;
class QSplitter;
class QWidget;

namespace lexaro::reader {

class ContentsTree;

class WindowLayout {
public:
    WindowLayout(QMainWindow* window, QSplitter* splitter, ContentsTree* tree, QWidget* strip);

    // Puts back the stored place, tree width and strip; before the window is shown.
    void restore();
    bool opensMaximised() const { return maximised_; }
    // At the window's first show: the stored tree width, or the first one.
    void firstShow();
    void save() const;

private:
    QMainWindow* window_;
    QSplitter* splitter_;
    ContentsTree* tree_;
    QWidget* strip_;
    bool maximised_ = true;
    int treeWidth_ = 0;  // 0 while none is stored
};

}  // namespace lexaro::reader

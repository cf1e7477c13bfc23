/*
 * Looks up widgets, actions and helper objects in a MainForm's object tree by type and object
 * name. A test calls parts(form) and then the method for the part it needs; nearly all of them end
 * in find, which stops the test run when the part is missing. Nothing is cached, so each call sees
 * the tree as it stands at that moment.
 */
#pragma once
// The main window's parts as a test finds them: by their object names, the way the window
// itself names them, instead of accessors the window would keep for tests only.

#include <QAction>
#include <QMenu>
#include <QString>

#include "goto/reference_box.h"
#include "reader/bookmark_bar.h"
#include "reader/bookmark_strip.h"
#include "reader/contents_tree.h"
#include "reader/font_size_box.h"
#include "reader/main_form.h"
#include "reader/navigator.h"
#include "reader/parallel_panel.h"
#include "reader/reader_colours.h"
#include "reader/reader_tool_bar.h"
#include "reader/settings_keeper.h"
#include "reader/status_panels.h"
#include "reader/text_menu.h"
#include "reader/text_view.h"
#include "reader/window_switcher.h"

namespace lexaro::reader::test {

// Searches children at any depth, and both the type and the case-sensitive name must match. The
// result is not null, since qFatal ends the process, so callers use it unchecked. The object stays
// owned by the tree.
template <typename Part>
Part* find(const QObject& root, const char* name) {
    Part* found = root.findChild<Part*>(QString::fromLatin1(name));
    if (!found) qFatal("The window has no part named %s", name);
    return found;
}

// Holds just a reference, so the form must outlive it. The pointers it gives out do not depend on
// it and may be kept after a temporary Parts is gone, as long as the window keeps the object.
class Parts {
public:
    explicit Parts(const MainForm& form) : form_(form) {}

    TextView* r() const { return find<TextView>(form_, "r"); }
    ContentsTree* T() const { return find<ContentsTree>(form_, "T"); }
    StatusPanels* SB() const { return find<StatusPanels>(form_, "SB"); }
    ParallelPanel* Prl() const { return find<ParallelPanel>(form_, "Prl"); }
    BookmarkStrip* Zakl() const { return find<BookmarkStrip>(form_, "Zakl"); }
    FontSizeBox* FontSize() const { return find<FontSizeBox>(form_, "FontSize"); }
    ReaderToolBar* ToolBar1() const { return find<ReaderToolBar>(form_, "ToolBar1"); }
    go::ReferenceBox* referenceBox() const { return find<go::ReferenceBox>(form_, "ReferenceBox"); }
    // An action is found through its QObject parents, not through the menu or bar that shows it.
    QAction* action(const char* name) const { return find<QAction>(form_, name); }
    QAction* ParalBut() const { return action("ParalBut"); }
    QAction* ToolButton2() const { return action("ToolButton2"); }
    QAction* ToolButton4() const { return action("ToolButton4"); }
    QAction* ToolButton8() const { return action("ToolButton8"); }
    QAction* DelZakl() const { return action("DelZakl"); }
    QMenu* PopupMenu1() const { return find<QMenu>(form_, "PopupMenu1"); }
    QMenu* PopupMenu3() const { return find<QMenu>(form_, "PopupMenu3"); }
    // Searches below PopupMenu1 alone, so an action of the same name elsewhere in the window is
    // not picked up.
    QAction* menuItem(const char* name) const { return find<QAction>(*PopupMenu1(), name); }

    Navigator* navigator() const { return find<Navigator>(form_, "Navigator"); }
    // Const, so a test can read the history here but not change it.
    const navigation::History& history() const { return navigator()->history(); }
    TextMenu* textMenu() const { return find<TextMenu>(form_, "TextMenu"); }
    BookmarkBar* bookmarkBar() const { return find<BookmarkBar>(form_, "BookmarkBar"); }
    const storage::BookmarkStore& bookmarks() const { return bookmarkBar()->bookmarks(); }
    ReaderColours* colours() const { return find<ReaderColours>(form_, "ReaderColours"); }
    WindowSwitcher* switcher() const { return find<WindowSwitcher>(form_, "WindowSwitcher"); }

private:
    const MainForm& form_;
};

inline Parts parts(const MainForm& form) { return Parts(form); }

}  // namespace lexaro::reader::test

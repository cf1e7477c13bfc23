#pragma once
// The main window: tool bar, contents tree, text view and status bar, and the handlers
// that move the reader through the text.

#include <QMainWindow>

#include <QColor>
#include <functional>
#include <memory>
#include <optional>

#include "parallel/parallel_lookup.h"
#include "platform/global_hotkeys.h"
#include "navigation/history.h"
#include "storage/bookmark_store.h"
#include "storage/settings_file.h"
#include "text/reference.h"
#include "text/scripture.h"

class QAction;
class QListWidget;
class QMenu;
class QSystemTrayIcon;
class QToolButton;
class QTimer;
class QToolBar;

namespace lexaro::commentary {
class TolkovForm;
}

namespace lexaro::reader {

class BookmarkStrip;
class ContentsTree;
class FontSizeBox;
class StatusPanels;
class TextView;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kSplashTicks = 2;  // the splash goes on the tick after this many

    // Builds the window and loads the whole text (the window's creation).
    explicit MainForm(QWidget* parent = nullptr);

    // The splash screen to remove on the timer's third tick.
    void attachSplash(QWidget* splash);

    // The two position operations: move the view, then show where the caret is.
    void ScrollToOffset(text::Offset start, text::Offset end);
    void ShowPosition();

    TextView* r() const { return r_; }
    ContentsTree* T() const { return T_; }
    StatusPanels* SB() const { return SB_; }
    FontSizeBox* FontSize() const { return FontSize_; }
    QAction* Undo() const { return Undo_; }
    QAction* Redo() const { return Redo_; }
    QAction* ToolButton1() const { return ToolButton1_; }
    QAction* ToolButton11() const { return ToolButton11_; }
    QAction* ToolButton2() const { return ToolButton2_; }
    QAction* ToolButton4() const { return ToolButton4_; }
    QAction* ParalBut() const { return ParalBut_; }
    QAction* ToolButton6() const { return ToolButton6_; }
    QAction* ToolButton8() const { return ToolButton8_; }
    QAction* ToolButton3() const { return ToolButton3_; }
    QAction* ToolButton5() const { return ToolButton5_; }
    QToolButton* ToolButton13() const { return ToolButton13_; }
    QMenu* PopupMenu1() const { return PopupMenu1_; }
    QMenu* PopupMenu3() const { return PopupMenu3_; }
    QMenu* PopupMenu4() const { return PopupMenu4_; }
    QAction* menuItem(const char* name) const;  // an item of the text view's menu by its name
    QAction* DelZakl() const { return DelZakl_; }
    BookmarkStrip* Zakl() const { return Zakl_; }
    const storage::BookmarkStore& bookmarks() const { return bookmarks_; }
    const storage::SettingsRecord& settings() const { return settings_; }
    QListWidget* Prl() const { return Prl_; }
    const std::vector<parallel::VerseEntry>& ParallelEntries() const { return ParallelEntries_; }
    QToolBar* ToolBar1() const { return ToolBar1_; }
    const navigation::History& history() const { return history_; }
    const text::ReferenceState& reference() const { return reference_; }
    text::Offset ClickOffset() const { return ClickOffset_; }
    std::string_view TextCopy() const { return scripture_.text(); }

    text::Offset MarkPos() const { return MarkPos_; }
    int MarkLen() const { return MarkLen_; }

    // The secondary windows that hide and come back with the main window, in the order
    // found-word list, find dialog, go-to dialog, commentary viewer.
    void setSecondaryWindows(std::vector<QWidget*> windows) { secondaryWindows_ = std::move(windows); }
    // Where the tree opens commentaries and supplements; it reads them from our module folder.
    void attachCommentaryViewer(commentary::TolkovForm* viewer);
    // Where the modules are, for the maps and the attached viewer: the program's own folder
    // unless a test says otherwise.
    void setModuleDirectory(std::string directory);
    // How a colour is picked (the shared colour dialog by default) and how help is opened.
    std::function<std::optional<QColor>(const QColor& initial)> pickColour;
    std::function<bool(const QString& path)> openHelpFile;

signals:
    void gotoDialogRequested();
    void findDialogRequested();
    void findWordRequested(const QString& word);
    void windowClosed();

public slots:
    // Verse addressing: "." + chapter and then TAB + verse, searched from startOffset.
    void GoToChapterVerse(const std::string& chapterText, const std::string& verseText, int startOffset);
    void FindClick();
    void ToolButton11Click();
    // A line of the found-word list was chosen: show, mark and record the hit.
    void showFoundHit(int offset, int length);
    void setClickOffset(int offset) { ClickOffset_ = offset; }
    void ToolButton2Click();
    void ToolButton4Click();
    void ParalButClick();
    void PrlClick();
    // Moves to the passage of a parallel-list item; the list and the current reference stay.
    void ShowParallelEntry(int index);
    void PopupMenu1Popup();
    void FindWordClick();
    void Copy_Click();
    void N11Click();
    void AboutClick();
    void N3Click();
    void N10Click();
    // Hides the main window with its secondary windows, or brings them back.
    void minimiseCommand();
    void onHotKey(lexaro::platform::HotKey key);
    void ZakladkaClick();
    void HideZaklClick();
    void ToolButton6Click() { HideZaklClick(); }
    void DelZaklClick();
    void UndoClick();
    void RedoClick();
    void FontSizeChange();
    void TDblClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Closing writes the bookmarks, then the settings, and is never refused.
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildToolBar();
    void buildPanels();
    void ReadMat(text::Offset target);
    void rMouseDown();
    void TmTimer();
    void refreshStatusBar();
    void ParallelLookup(const std::string& bookText, const std::string& chapterText, const std::string& verseText);
    void loadSettings();
    void loadBookmarks();
    void saveBookmarks();
    void saveSettings();
    void applyFontSize(int size);
    void goToBookmark();
    void buildContextMenu();
    void buildTrayIcon();
    void hideWithSecondaryWindows();
    void showWithSecondaryWindows();
    std::optional<QColor> pickWithColourDialog(const QColor& initial);

    const text::Scripture& scripture_;
    navigation::History history_;
    text::ReferenceState reference_;
    text::Offset ClickOffset_ = 0;
    text::Offset MarkPos_ = 0;
    int MarkLen_ = 0;
    bool paralOn_ = false;
    std::vector<parallel::VerseEntry> ParallelEntries_;
    storage::BookmarkStore bookmarks_;
    bool bookmarksUnreadable_ = false;  // a file we could not read is kept unless the reader changes bookmarks
    bool bookmarksChanged_ = false;
    storage::SettingsRecord settings_;  // the text colour lives here for the whole run
    std::uint32_t backgroundValue_ = storage::k3DLightColour;
    // What the context menu's preparation found.
    std::string wordToFind_;
    std::string verseBody_;
    std::string verseReference_;
    QColor lastColour_ = Qt::black;  // the colour dialog opens with the last confirmed colour
    std::vector<QWidget*> secondaryWindows_;
    std::vector<bool> secondaryWereVisible_;
    bool switching_ = false;  // the window itself is hiding or showing
    bool closed_ = false;
    std::unique_ptr<platform::GlobalHotKeys> hotKeys_;
    int SplashTicks_ = 0;
    bool shown_ = false;

    QToolBar* ToolBar1_ = nullptr;
    QAction* Undo_ = nullptr;
    QAction* Redo_ = nullptr;
    QAction* ToolButton1_ = nullptr;
    QAction* ToolButton11_ = nullptr;
    QAction* ToolButton2_ = nullptr;
    QAction* ToolButton4_ = nullptr;
    FontSizeBox* FontSize_ = nullptr;
    QAction* ParalBut_ = nullptr;
    QListWidget* Prl_ = nullptr;
    QAction* ToolButton6_ = nullptr;
    QAction* ToolButton8_ = nullptr;
    QAction* ToolButton3_ = nullptr;
    QAction* ToolButton5_ = nullptr;
    QToolButton* ToolButton13_ = nullptr;
    QMenu* PopupMenu1_ = nullptr;
    QMenu* PopupMenu3_ = nullptr;
    QMenu* PopupMenu4_ = nullptr;
    QAction* N3_ = nullptr;
    QAction* N10_ = nullptr;
    QAction* N1_ = nullptr;
    QSystemTrayIcon* trayIcon_ = nullptr;
    commentary::TolkovForm* TolkovForm_ = nullptr;
    std::string moduleDirectory_;
    BookmarkStrip* Zakl_ = nullptr;
    QMenu* PopupMenu2_ = nullptr;
    QAction* DelZakl_ = nullptr;
    ContentsTree* T_ = nullptr;
    TextView* r_ = nullptr;
    StatusPanels* SB_ = nullptr;
    QTimer* Tm_ = nullptr;
    QWidget* splash_ = nullptr;
};

}  // namespace lexaro::reader

#pragma once
// The main window: tool bar, contents tree, text view, parallel-passages panel, bookmark strip
// and status bar, wired together; the handlers that move the reader through the text.

#include <QMainWindow>
#include <QSplitter>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "reader/help_page.h"
#include "text/reference.h"
#include "text/scripture.h"

namespace lexaro {
class ProgramData;
}
#include "ui/text_font.h"

namespace lexaro::commentary {
class CommentaryPanel;
class TolkovForm;
}  // namespace lexaro::commentary
namespace lexaro::search {
class WordSearchPanel;
}

namespace lexaro::go {
class ReferenceBox;
}

namespace lexaro::print {
class PassagePrinter;
}

namespace lexaro::storage {
class FolderLock;
}

namespace lexaro::marks {
class NoteEditor;
class NoteKeeper;
class PanelKeeper;
class StudyDesk;
class StudyMenu;
class StudyPanel;
}  // namespace lexaro::marks
namespace lexaro::texts {
class ParallelTextsPanel;
class TextShelf;
}  // namespace lexaro::texts

namespace lexaro::reader {

class BookmarkBar;
class ContentsOpener;
class ContentsTree;
class Navigator;
class ParallelPanel;
class ParallelTextsLink;
class ReaderColours;
class ReaderPlace;
class ReaderToolBar;
class ReadingMode;
class TextZoom;
class UndoKeys;
class SettingsKeeper;
class SplashTimer;
class StatusPanels;
class TextMenu;
class TextView;
class WindowLayout;
class WindowSwitcher;

class MainForm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr char16_t kSecondReaderNotice[] =
        u"Программа уже запущена в этой папке: закладки и настройки этого сеанса не будут сохранены.";

    // Builds the window over the program's data and loads the whole text (the window's creation).
    explicit MainForm(const ProgramData& data, QWidget* parent = nullptr);
    ~MainForm() override;

    // The splash screen to remove on the timer's third tick.
    void attachSplash(QWidget* splash);

    // Moves the view and keeps the history; the go-to dialog and the hit list drive it.
    Navigator* navigator() const { return navigator_; }
    const text::ReferenceState& reference() const;
    // Writes both files as closing does, but silently and only if the window has not closed:
    // for a program that ends without its display, where no message can be shown.
    void saveBeforeExit();
    // A termination signal (SIGTERM, SIGHUP): closes as the reader would, but what cannot be
    // saved goes to the log and once to the notification area, never to a box that waits for
    // someone; a second signal ends the program at once.
    void closeOnSignal();
    // The text view's place on the screen: room for a tool window that covers neither the
    // tool bar, the bookmarks nor the status bar.
    QRect textArea() const;
    // Where the caret was after the last mouse press in the text: where a bookmark is set.
    text::Offset ClickOffset() const { return ClickOffset_; }

    // The secondary windows that hide and come back with the main window, in the order
    // found-word list, find dialog, go-to dialog, commentary viewer.
    void setSecondaryWindows(std::vector<QWidget*> windows);
    // Where the tree opens commentaries and supplements; it reads them from our module folder.
    void attachCommentaryViewer(commentary::TolkovForm* viewer);
    // Where the modules are, for the maps and the attached viewer: the program's own folder
    // unless a test says otherwise.
    void setModuleDirectory(std::string directory);
    // Docks the word search's panel: Ctrl+Shift+F and the text menu open it, its verses show here.
    void attachWordSearchPanel(search::WordSearchPanel* panel);
    // Docks the panel "Толкование": Ctrl+Shift+T and the text menu show or hide it, it follows the
    // caret, and its references show here.
    void attachCommentaryPanel(commentary::CommentaryPanel* panel);
    // The texts the reader may set beside the Synodal: "Параллельные тексты" (Ctrl+Shift+E, the
    // tool bar and the text menu) shows them in columns, "Сравнить стих" shows the caret's verse in
    // all of them. The shelf is asked nothing until one of them is used.
    void attachTextShelf(texts::TextShelf& shelf);
    // Printing and PDF of the chapter, the selection or the search results; the windows that show
    // search results tell it theirs.
    print::PassagePrinter& passagePrinter() const { return *printer_; }
    // Whether the window opens maximised: as it was left, and so without a stored layout.
    bool opensMaximised() const;
    // The text's family, weight and spacing shown now.
    const ui::TextFontChoice& textFont() const { return textFont_; }
    // The reader's marks: the parallel columns shade their verses through it (shadeOf).
    marks::StudyDesk& studyDesk() const { return *study_; }
    // How help is shown: in the window's own help window.
    OpenHelpFile openHelpFile = [this](const QString& path) { showInHelpWindow(this, path); };

signals:
    // The go-to dialog, opened on the caret's verse (chapter and verse 1 on a heading).
    void gotoDialogRequested(int book, int chapter, int verse);
    void findDialogRequested();
    void findWordRequested(const QString& word);
    // The readings of the day: from the tool bar, Ctrl+D or the contents tree.
    void readingsRequested();
    // The Bible text's font changed size: the commentary viewer's text follows it.
    void textFontChanged(const QFont& font);
    // The text's family, weight or spacing changed: the viewer and the lists follow.
    void textFontChosen(const lexaro::ui::TextFontChoice& choice);
    void windowClosed();

public slots:
    void FindClick();
    void ToolButton11Click();
    void setClickOffset(int offset) { ClickOffset_ = offset; }
    void ParalButClick();
    // Shows or hides the parallel texts' columns; the choice is kept in the preferences.
    void ParallelTextsClick();
    void CompareVerseClick();
    void ZakladkaClick();
    void AboutClick();
    void FontSizeChange();
    // The preferences window, over this one.
    void ParametryClick();
    // Shows the text in the chosen face; the reader's place stays.
    void applyTextFont(const lexaro::ui::TextFontChoice& choice);

protected:
    void showEvent(QShowEvent* event) override;
    // Closing writes the bookmarks, then the settings, and is never refused.
    void closeEvent(QCloseEvent* event) override;

private:
    // A reference of a commentary was clicked: its verses shown here, one place of the history.
    void goToLink(int caret, int selectionEnd);
    void buildPanels();
    void wireParts();
    // Under the settings button: the preferences window and the bookmarks' export and import.
    void addPreferencesItems();
    void loadSettings();
    void reportFileProblems();
    enum class Telling { Message, LogOnly, Notification };
    // Writes both files; failures are always logged, and told in a message or a notification.
    void saveAll(Telling telling = Telling::Message);
    void showParallelTexts(bool open);
    void shareTextsRoom();
    void rMouseDown();
    void attachPrinting();
    // The reader's highlights, notes and labels: the text shows them, the text menu makes them.
    void attachStudy();
    void showStudyInText();

    const ProgramData& data_;
    const text::Scripture& scripture_;
    text::Offset ClickOffset_ = 0;
    bool closed_ = false;
    bool signalled_ = false;  // the close comes from a termination signal
    bool shown_ = false;

    ReaderPlace* place_ = nullptr;
    Navigator* navigator_ = nullptr;
    std::unique_ptr<storage::FolderLock> folderLock_;  // held while this window keeps the folder's files
    std::unique_ptr<SettingsKeeper> settings_;
    std::unique_ptr<ContentsOpener> opener_;
    ReaderToolBar* ToolBar1_ = nullptr;
    ContentsTree* T_ = nullptr;
    ParallelPanel* Prl_ = nullptr;
    TextView* r_ = nullptr;
    BookmarkBar* bookmarks_ = nullptr;
    StatusPanels* SB_ = nullptr;
    ReaderColours* colours_ = nullptr;
    TextMenu* textMenu_ = nullptr;
    WindowSwitcher* switcher_ = nullptr;
    SplashTimer* splashTimer_ = nullptr;
    TextZoom* zoom_ = nullptr;
    ReadingMode* readingMode_ = nullptr;
    go::ReferenceBox* referenceBox_ = nullptr;
    print::PassagePrinter* printer_ = nullptr;
    std::unique_ptr<WindowLayout> layout_;
    ui::TextFontChoice textFont_;
    commentary::CommentaryPanel* commentaryPanel_ = nullptr;
    marks::StudyDesk* study_ = nullptr;
    marks::NoteEditor* noteEditor_ = nullptr;
    marks::NoteKeeper* noteKeeper_ = nullptr;
    marks::StudyPanel* studyPanel_ = nullptr;
    marks::PanelKeeper* panelKeeper_ = nullptr;
    marks::StudyMenu* studyMenu_ = nullptr;
    UndoKeys* undoKeys_ = nullptr;
    QSplitter* textsSplitter_ = nullptr;  // the text view and the parallel texts beside it
    texts::TextShelf* shelf_ = nullptr;
    texts::ParallelTextsPanel* textsPanel_ = nullptr;
    ParallelTextsLink* textsLink_ = nullptr;
    QAction* compareVerse_ = nullptr;
};

}  // namespace lexaro::reader

/*
 * Builds the reader's main window and joins its parts, which mostly do not know one another. The
 * constructor makes the parts, wires their signals, then loads the settings, the bookmarks and the
 * text, in that order. Caret moves, clicks and jumps go to navigator_; place_ announces the
 * resulting place in placeChanged, and the status bar, tree, window title and side panels take
 * what they need from it. The attach methods add the optional parts later, each first given the
 * present state and then connected to its changes. Closing the window, a termination signal and
 * exit() all end in saveAll, with closed_ keeping it to one run.
 */
#include "reader/main_form.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

#include "commentary/commentary_page.h"
#include "commentary/commentary_panel.h"
#include "commentary/tolkov_form.h"
#include "forms/icons.h"
#include "goto/reference_box.h"
#include "marks/highlight_colours.h"
#include "marks/note_editor.h"
#include "marks/note_keeper.h"
#include "marks/panel_keeper.h"
#include "marks/study_desk.h"
#include "marks/study_menu.h"
#include "marks/study_panel.h"
#include "navigation/citation.h"
#include "navigation/contents.h"
#include "navigation/verse_line.h"
#include "preferences/citation_choice.h"
#include "preferences/preferences_form.h"
#include "print/passage_printer.h"
#include "print/printed_passage.h"
#include "program/program_data.h"
#include "reader/bookmark_bar.h"
#include "reader/bookmark_exchange.h"
#include "reader/bookmark_strip.h"
#include "reader/contents_opener.h"
#include "reader/contents_tree.h"
#include "reader/font_size_box.h"
#include "reader/help_page.h"
#include "reader/navigator.h"
#include "reader/parallel_panel.h"
#include "reader/parallel_texts_link.h"
#include "reader/reader_colours.h"
#include "reader/reader_place.h"
#include "reader/reader_tool_bar.h"
#include "reader/reading_mode.h"
#include "reader/settings_keeper.h"
#include "reader/splash_screen.h"
#include "reader/status_panels.h"
#include "reader/text_menu.h"
#include "reader/text_view.h"
#include "reader/text_zoom.h"
#include "reader/undo_keys.h"
#include "reader/undo_notice.h"
#include "reader/window_layout.h"
#include "reader/window_switcher.h"
#include "search/word_search_panel.h"
#include "storage/bookmark_file.h"
#include "storage/file_io.h"
#include "storage/folder_lock.h"
#include "storage/settings_file.h"
#include "text/reference.h"
#include "text/view_position.h"
#include "texts/compare_verse_dialog.h"
#include "texts/parallel_texts_panel.h"
#include "texts/text_shelf.h"
#include "ui/colour_value.h"
#include "ui/log.h"
#include "ui/message_box.h"
#include "ui/preferences.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

constexpr QSize kRestoredSize(652, 492);
constexpr int kLeftPanelWidth = 155;
// Handed to the status bar when it is made, and shown again by FontSizeChange while the text is
// laid out anew.
constexpr auto kFormattingNote = cp1251::literal("Идет форматирование текста");
// Written only when the reader toggles the columns, in ParallelTextsClick; attachTextShelf reads
// it to open them again at the next start.
const QString kParallelTextsOpenKey = QStringLiteral("parallelTexts/open");

}  // namespace

// The order of the steps matters. The panels come first, because the navigator, opener, colours
// and text menu are given r_, T_, Prl_ and bookmarks_ as they are made. attachStudy and
// attachPrinting both insert their items just before "N9" in the text's menu, so the study items
// stand above the printing ones, and whatever is attached later comes below both.
MainForm::MainForm(const ProgramData& data, QWidget* parent)
    : QMainWindow(parent), data_(data), scripture_(data.scripture()), settings_(std::make_unique<SettingsKeeper>()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Священные книги Ветхого и Нового Завета"));
    setWindowIcon(forms::icon(forms::Icon::Program));
    ui::followTheme(this, [this] { ui::setColour(this, QPalette::Window, ui::currentTheme().frame); });

    place_ = new ReaderPlace(scripture_, this);
    place_->setObjectName(QStringLiteral("ReaderPlace"));
    ToolBar1_ = new ReaderToolBar(this);
    addToolBar(Qt::TopToolBarArea, ToolBar1_);
    buildPanels();
    navigator_ = new Navigator(scripture_, r_, *place_, this);
    opener_ = std::make_unique<ContentsOpener>(scripture_, T_, r_, navigator_);
    colours_ = new ReaderColours(*settings_, r_, T_, Prl_, this);
    switcher_ = new WindowSwitcher(this);
    textMenu_ = new TextMenu(scripture_, data_.synodalText(), r_, *place_, bookmarks_->Zakl(),
                             {[this] { FindClick(); }, [this] { ToolButton11Click(); }, [this] { ZakladkaClick(); },
                              [this] { bookmarks_->HideZaklClick(); }, [this] { AboutClick(); }});
    referenceBox_ = new go::ReferenceBox(scripture_, ToolBar1_);
    ToolBar1_->addReferenceBox(referenceBox_);
    zoom_ = new TextZoom(ToolBar1_->FontSize, this);
    // The parent of T_ is Panel2, the whole left column, so the tree and the parallel list under
    // it are handed over as one part.
    readingMode_ = new ReadingMode(this, {ToolBar1_, T_->parentWidget(), bookmarks_->Zakl(), SB_});
    wireParts();
    attachStudy();
    attachPrinting();
    // Has to follow wireParts, where addPreferencesItems makes the "Parametry" action. Before
    // that, findChild would return null and the call to shortcut() would go through a null
    // pointer.
    ToolBar1_->nameKeys({textMenu_->menuItem("Copy_")->shortcut(),
                         {zoom_->zoomIn()->shortcut(), zoom_->zoomOut()->shortcut()},
                         findChild<QAction*>(QStringLiteral("Parametry"))->shortcut()});

    // Restored, the window is 652 × 492 in the middle of the desktop; it opens maximised.
    resize(kRestoredSize);
    // The resize comes first because rect() is measured here: the window's centre is laid on the
    // screen's centre. Without a primary screen the window stays where the system puts it.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    splashTimer_ = new SplashTimer(this);

    // The window's creation, in order.
    bookmarks_->Zakl()->hide();
    // A second reader here reads the files and leaves them to the first, which would write over its work.
    folderLock_ = std::make_unique<storage::FolderLock>();
    // Only the holder of the lock clears these away. For a second reader such a file may be one
    // that the first is writing at this moment.
    if (folderLock_->held())
        for (const char* file : {storage::kSettingsFileName, storage::kBookmarksFileName})
            storage::removeStaleTemporaries(file);  // left by a save that was killed before its rename
    // Runs before loadScripture, so the stored size and colours are already set on the view when
    // the text is put into it.
    loadSettings();
    // The cast holds because buildPanels made the central widget a QSplitter; a different central
    // widget would need this line changed as well.
    layout_ = std::make_unique<WindowLayout>(this, static_cast<QSplitter*>(centralWidget()), T_, bookmarks_->Zakl());
    layout_->restore();
    applyTextFont(ui::storedTextFont());
    zoom_->rememberChosenSize();  // Ctrl+0 comes back to the stored size
    bookmarks_->loadBookmarks(folderLock_->held());
    reportFileProblems();
    r_->loadScripture();
    switcher_->registerHotKeys();
    // Needs the text loaded just above, since the stored caret is an offset into it.
    navigator_->startAt(settings_->settings().caret);  // 0, the start of Genesis, without a settings file
    showStudyInText();                                 // the marks of the chapters on the screen only
}

// Defaulted here, where the included headers make the types behind the unique_ptr members
// complete, as deleting them requires.
MainForm::~MainForm() = default;

// Makes two columns side by side: the tree over the parallel list, and the texts over the bookmark
// strip and its undo notice. The widgets get parents as they are made or laid out, so Qt deletes
// them with the window and the members are plain pointers.
void MainForm::buildPanels() {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);

    // A column of the splitter: its parts one above the other, edge to edge.
    auto column = [splitter](const char* name) {
        auto* panel = new QWidget(splitter);
        panel->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(panel);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        return std::pair{panel, layout};
    };
    const auto [panel2, leftLayout] = column("Panel2");
    T_ = new ContentsTree(panel2);
    leftLayout->addWidget(T_);
    Prl_ = new ParallelPanel(data_, panel2);
    addAction(Prl_->firstWordsAction());  // the key works wherever the focus is in the window
    leftLayout->addWidget(Prl_);
    const auto [panel1, rightLayout] = column("Panel1");
    // Holds the text view alone at first; attachTextShelf adds the columns of parallel texts as
    // its second part. Code that addresses its parts by index counts on the view being 0 and the
    // columns 1.
    textsSplitter_ = new QSplitter(Qt::Horizontal, panel1);
    textsSplitter_->setObjectName(QStringLiteral("TextsSplitter"));
    textsSplitter_->setHandleWidth(3);
    textsSplitter_->setChildrenCollapsible(false);
    r_ = new TextView(scripture_, textsSplitter_);
    textsSplitter_->addWidget(r_);
    rightLayout->addWidget(textsSplitter_);
    bookmarks_ = new BookmarkBar(scripture_, panel1);
    rightLayout->addWidget(bookmarks_->Zakl());
    rightLayout->addWidget(bookmarks_->undoNotice());

    // A splitter already takes in the children made with it as parent. addWidget moves each to the
    // end, which settles the order as tree then text, and the indexes below rely on that.
    splitter->addWidget(panel2);
    splitter->addWidget(panel1);
    // With factors 0 and 1, a window that grows gives the added width to the text, and the tree
    // keeps its own.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    // The starting widths: 155 for the tree and 652 - 155 = 497 for the text.
    splitter->setSizes({kLeftPanelWidth, kRestoredSize.width() - kLeftPanelWidth});
    setCentralWidget(splitter);

    SB_ = new StatusPanels(scripture_.books(), {ui::toQString(kFormattingNote.view())}, this);
    setStatusBar(SB_);
}

// Connects parts that must all exist by now, referenceBox_, zoom_, textMenu_ and switcher_
// included, so the constructor calls it after making them. The panels attached later make their
// own connections.
void MainForm::wireParts() {
    ReaderToolBar& bar = *ToolBar1_;
    connect(bar.Undo, &QAction::triggered, navigator_, &Navigator::UndoClick);
    connect(bar.Redo, &QAction::triggered, navigator_, &Navigator::RedoClick);
    connect(bar.ToolButton1, &QAction::triggered, this, &MainForm::FindClick);
    connect(bar.ToolButton11, &QAction::triggered, this, &MainForm::ToolButton11Click);
    connect(referenceBox_, &go::ReferenceBox::placeChosen, navigator_, &Navigator::goToPlace);
    connect(bar.ToolButton2, &QAction::triggered, navigator_, &Navigator::ToolButton2Click);
    connect(bar.ToolButton4, &QAction::triggered, navigator_, &Navigator::ToolButton4Click);
    connect(bar.ToolButton6, &QAction::triggered, bookmarks_, &BookmarkBar::HideZaklClick);
    connect(bar.ToolButton8, &QAction::triggered, textMenu_, &TextMenu::Copy_Click);
    // A pick from the list reformats the text; setting the box from code does not. Zooming
    // sets the box and reformats.
    connect(bar.FontSize, &QComboBox::activated, this, &MainForm::FontSizeChange);
    // A picked size becomes the one Ctrl+0 returns to, while a zoom step reaches only
    // FontSizeChange through sizeChanged. After picking 14 and zooming to 18, Ctrl+0 goes back to
    // 14.
    connect(bar.FontSize, &QComboBox::activated, zoom_, &TextZoom::rememberChosenSize);
    connect(zoom_, &TextZoom::sizeChanged, this, &MainForm::FontSizeChange);
    connect(r_, &TextView::zoomWheel, zoom_, &TextZoom::zoomBy);
    connect(r_, &TextView::historyBack, navigator_, &Navigator::UndoClick);
    connect(r_, &TextView::historyForward, navigator_, &Navigator::RedoClick);
    connect(bar.N3, &QAction::triggered, colours_, &ReaderColours::N3Click);
    connect(bar.N10, &QAction::triggered, colours_, &ReaderColours::N10Click);
    addPreferencesItems();
    connect(bar.ParalBut, &QAction::triggered, this, &MainForm::ParalButClick);
    connect(bar.ToolButton3, &QAction::triggered, this, &MainForm::AboutClick);
    connect(bar.ToolButton5, &QAction::triggered, this, &QWidget::close);

    // The place is announced once; each part shows what it needs of it.
    connect(place_, &ReaderPlace::placeChanged, SB_, &StatusPanels::showPlace);
    connect(place_, &ReaderPlace::placeChanged, T_, &ContentsTree::followPlace);
    connect(place_, &ReaderPlace::placeChanged, this, [this](const PlaceChange& change) {
        // With no book at the place (0 or less), the title and the spoken description keep the
        // last book's place.
        if (change.book <= 0) return;
        setWindowTitle(ui::toQString(change.title));
        // A screen reader speaks the focused view's new description: the reader hears where they are.
        // Qt tells the bus of every setting, so only a new place is set.
        const QString spoken = ui::toQString(text::spokenPlace(change.title, *change.state));
        if (r_->accessibleDescription() != spoken) r_->setAccessibleDescription(spoken);
    });
    connect(place_, &ReaderPlace::placeChanged, Prl_, &ParallelPanel::followPlace);

    connect(T_, &ContentsTree::nodeActivated, this, [this] { opener_->TDblClick(); });
    // The tree's opener and the tool bar's button end in the same signal, so whoever shows the
    // readings connects once.
    opener_->showReadings = [this] { emit readingsRequested(); };
    connect(bar.Readings, &QAction::triggered, this, &MainForm::readingsRequested);
    connect(r_, &TextView::keyDown, navigator_, &Navigator::ShowPosition);
    connect(r_, &TextView::keyUp, navigator_, &Navigator::ShowPosition);
    connect(r_, &TextView::caretChangedByReader, navigator_, &Navigator::ShowPosition);
    // A press goes through rMouseDown instead of straight to ShowPosition, because the clicked
    // offset has to be kept for ZakladkaClick too.
    connect(r_, &TextView::mousePressed, this, &MainForm::rMouseDown);
    connect(Prl_, &ParallelPanel::PrlClick, this, [this](int row) {
        // A row that leads nowhere gives no visit, and the click then does nothing.
        if (const auto visit = Prl_->visit(row)) navigator_->visitPassage(*visit);
    });
    connect(bookmarks_, &BookmarkBar::goTo, navigator_, &Navigator::goToBookmark);
    connect(textMenu_, &TextMenu::findWordRequested, this, &MainForm::findWordRequested);
    connect(switcher_, &WindowSwitcher::aboutRequested, this, &MainForm::AboutClick);
    connect(switcher_, &WindowSwitcher::closeRequested, this, &QWidget::close);
    connect(switcher_, &WindowSwitcher::copyVerseRequested, textMenu_, &TextMenu::copyCaretVerse);
    connect(switcher_, &WindowSwitcher::findRequested, this, &MainForm::FindClick);
    connect(switcher_, &WindowSwitcher::gotoRequested, this, &MainForm::ToolButton11Click);
}

void MainForm::addPreferencesItems() {
    QMenu* menu = ToolBar1_->PopupMenu4;
    menu->addSeparator();
    QAction* preferences = menu->addAction(QStringLiteral("Параметры…"), this, &MainForm::ParametryClick);
    // The constructor finds the action by this name to read its shortcut, so the name must change
    // in both places together.
    preferences->setObjectName(QStringLiteral("Parametry"));
    preferences->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    addAction(preferences);  // the key works wherever the focus is in the window
    menu->addSeparator();
    menu->addAction(bookmarks_->exchange()->exportAction());
    menu->addAction(bookmarks_->exchange()->importAction());
}

// open() returns at once while the form stays up, so the form lives on the heap and deletes itself
// when closed. Its choices come back through the signals: applied has the hot keys registered
// anew, textFontShown changes the fonts on the spot.
void MainForm::ParametryClick() {
    auto* form = new preferences::PreferencesForm(scripture_, data_.synodalText(), this);
    form->setAttribute(Qt::WA_DeleteOnClose);
    connect(form, &preferences::PreferencesForm::applied, switcher_, &WindowSwitcher::registerHotKeys);
    connect(form, &preferences::PreferencesForm::textFontShown, this, &MainForm::applyTextFont);
    form->open();
}

void MainForm::attachSplash(QWidget* splash) { splashTimer_->attach(splash); }

void MainForm::setSecondaryWindows(std::vector<QWidget*> windows) {
    switcher_->setSecondaryWindows(std::move(windows));
}

// A null viewer is passed on to the opener, and nothing is connected. Otherwise the viewer first
// gets the present font and then follows its changes, since the signals fire only at the next
// change. There are two of them: textFontChanged carries the view's QFont after a change of size,
// textFontChosen the reader's choice of font.
void MainForm::attachCommentaryViewer(commentary::TolkovForm* viewer) {
    opener_->attachViewer(viewer);
    if (!viewer) return;
    viewer->setTextSize(r_->font());
    connect(this, &MainForm::textFontChanged, viewer, &commentary::TolkovForm::setTextSize);
    viewer->setTextFont(textFont_);
    connect(this, &MainForm::textFontChosen, viewer, &commentary::TolkovForm::setTextFont);
    if (viewer->page()) connect(viewer->page(), &commentary::CommentaryPage::placeChosen, this, &MainForm::goToLink);
}

void MainForm::goToLink(int caret, int selectionEnd) {
    // A link may be clicked while another window has the keys, so this one is activated before the
    // text moves.
    activateWindow();
    navigator_->goToPlace(caret, selectionEnd);
}

// Call it before setModuleDirectory, which tells the panel of the directory only if the panel is
// already attached. The dock starts hidden, and its own toggle action serves both the key and the
// text's menu.
void MainForm::attachCommentaryPanel(commentary::CommentaryPanel* panel) {
    commentaryPanel_ = panel;
    addDockWidget(Qt::RightDockWidgetArea, panel);
    panel->hide();
    panel->setTextFont(textFont_);
    connect(this, &MainForm::textFontChosen, panel, &commentary::CommentaryPanel::setTextFont);
    QAction* toggle = panel->toggleViewAction();
    toggle->setObjectName(QStringLiteral("ShowCommentaryPanel"));
    toggle->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));
    addAction(toggle);  // the key works wherever the focus is in the window
    textMenu_->PopupMenu1()->insertAction(textMenu_->menuItem("N9"), toggle);
    connect(panel->page(), &commentary::CommentaryPage::placeChosen, this, &MainForm::goToLink);
    // The caret's verse, once its reference is shown to the end (not on a heading).
    auto follow = [panel](const PlaceChange& change) {
        if (change.source != PlaceChange::Source::Caret || !change.ranToEnd || change.book == 0) return;
        const auto& current = change.state->current();
        // atoi turns an empty or non-numeric chapter or verse into 0. The test below refuses that,
        // and the panel is left as it was.
        const int chapter = std::atoi(current.chapter.c_str());
        const int verse = std::atoi(current.verse.c_str());
        if (chapter > 0 && verse > 0) panel->followVerse(change.book, chapter, verse);
    };
    connect(place_, &ReaderPlace::placeChanged, panel, follow);
}

// Keeps the address of shelf, which therefore has to outlive its use by this window. It also
// relies on study_, made by attachStudy in the constructor, for the highlights behind the verses.
void MainForm::attachTextShelf(texts::TextShelf& shelf) {
    shelf_ = &shelf;
    textsPanel_ = new texts::ParallelTextsPanel(shelf, scripture_.books(), textsSplitter_);
    textsPanel_->hide();
    textsSplitter_->addWidget(textsPanel_);
    // Two fifths for the text view, three for the columns, as the window grows too.
    textsSplitter_->setStretchFactor(0, 2);
    textsSplitter_->setStretchFactor(1, 3);
    textsPanel_->setReaderFont(r_->font());
    textsPanel_->setCitationFormat([] { return preferences::chosenCitationFormat(); });
    textsPanel_->setWheelTarget(r_->viewport());
    textsPanel_->setPaper(r_);  // the reader's own background and text colours too
    connect(this, &MainForm::textFontChanged, textsPanel_, &texts::ParallelTextsPanel::setReaderFont);
    // textFontChosen carries the choice, but the panel takes a QFont. applyTextFont changes r_
    // before it emits, so the view's font is read here after the change.
    connect(this, &MainForm::textFontChosen, textsPanel_, [this] { textsPanel_->setReaderFont(r_->font()); });
    // The reader's highlights show behind the same verses in every column.
    textsPanel_->setShade([this](const text::VerseAddress& address) -> std::optional<QColor> {
        // An invalid colour stands for a verse without a highlight and becomes nullopt, so no
        // shade is given for that verse.
        const QColor shade = study_->shadeOf(address);
        return shade.isValid() ? std::optional<QColor>(shade) : std::nullopt;
    });
    connect(study_, &marks::StudyDesk::marksChanged, textsPanel_, &texts::ParallelTextsPanel::refreshShades);
    textsLink_ = new ParallelTextsLink(scripture_, r_, textsPanel_, this);
    connect(place_, &ReaderPlace::placeChanged, textsLink_, &ParallelTextsLink::followPlace);
    // A verse clicked in a column: the main view's caret there, one place of the history.
    connect(textsPanel_, &texts::ParallelTextsPanel::verseChosen, navigator_, &Navigator::GoToChapterVerse);

    QAction* toggle = ToolBar1_->ParallelTexts;
    // Enabled once there is a panel to open; without one ParallelTextsClick returns at once.
    toggle->setEnabled(true);
    connect(toggle, &QAction::triggered, this, &MainForm::ParallelTextsClick);
    compareVerse_ = new QAction(QStringLiteral("Сравнить стих"), this);
    compareVerse_->setObjectName(QStringLiteral("CompareVerse"));
    compareVerse_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K));
    addAction(compareVerse_);  // the key works wherever the focus is in the window
    connect(compareVerse_, &QAction::triggered, this, &MainForm::CompareVerseClick);
    QMenu* menu = textMenu_->PopupMenu1();
    QAction* before = textMenu_->menuItem("N9");
    menu->insertActions(before, {toggle, compareVerse_});
    // The item is greyed only while the menu is up and the caret is on no verse. It is enabled
    // again on hiding because a disabled action's shortcut does not fire, and CompareVerseClick
    // could then not tell the reader to put the caret on a verse.
    connect(menu, &QMenu::aboutToShow, compareVerse_,
            [this] { compareVerse_->setEnabled(scripture_.addressAt(r_->selectionStartOffset()).has_value()); });
    connect(menu, &QMenu::aboutToHide, compareVerse_, [this] { compareVerse_->setEnabled(true); });
    // Opens the panel directly instead of through ParallelTextsClick, so the stored choice is not
    // written again and the focus is not taken. The window may not have its width yet; showEvent
    // shares out the room at the first showing.
    if (ui::preferences().value(kParallelTextsOpenKey, false).toBool()) showParallelTexts(true);
}

void MainForm::ParallelTextsClick() {
    if (!textsPanel_) return;
    // isVisibleTo asks whether the panel would show if the window did, so the answer is right even
    // while the window itself is hidden. Plain isVisible() would then say closed for an open
    // panel.
    const bool open = !textsPanel_->isVisibleTo(this);
    showParallelTexts(open);
    ui::preferences().setValue(kParallelTextsOpenKey, open);
    // Opened without a text, the panel asks for one: the choice takes the keys.
    if (open && textsPanel_->columns().empty()) textsPanel_->focusChoice();
}

// textsPanel_ and textsLink_ must exist; the callers see to that. Unlike ParallelTextsClick it
// stores nothing, so it also serves for opening the panel at the start.
void MainForm::showParallelTexts(bool open) {
    textsPanel_->setVisible(open);
    // The room is shared out anew only when the columns have less than a quarter of it. In a
    // splitter 1000 wide, columns of 200 are widened, but 300 set by the reader's own dragging is
    // kept.
    if (open && textsSplitter_->sizes().value(1) < textsSplitter_->width() / 4) shareTextsRoom();
    if (!open && textsPanel_->isAncestorOf(QApplication::focusWidget())) r_->setFocus();
    // setChecked emits toggled but not triggered, so it does not lead back into
    // ParallelTextsClick.
    ToolBar1_->ParallelTexts->setChecked(open);
    if (open) textsLink_->follow();
}

void MainForm::shareTextsRoom() {
    // The columns take three fifths of the room beside the tree, the text view the rest; their
    // own size hint would take them all.
    const int room = textsSplitter_->width() - textsSplitter_->handleWidth();
    // The second share is the remainder, so rounding loses no pixel: a room of 1001 gives 1001 * 2
    // / 5 = 400 to the text and 601 to the columns.
    textsSplitter_->setSizes({room * 2 / 5, room - room * 2 / 5});
}

// Gathers the verse at the start of the selection from the Synodal text and from the shelf. The
// dialog owns the gathered verses, so it does not depend on the caret staying where it is.
void MainForm::CompareVerseClick() {
    const auto address = scripture_.addressAt(r_->selectionStartOffset());
    if (!shelf_ || !address) {
        ui::showMessage(this, QStringLiteral("Поставьте курсор на стих, чтобы сравнить его в разных текстах."));
        return;
    }
    std::vector<texts::ComparedVerse> verses;
    const auto line =
        navigation::verseLine(scripture_, data_.synodalText(), address->book, address->chapter, address->verse);
    const QString reference = line ? ui::toQString(line->reference) : QString();
    // The Synodal verse stands first, before those of the shelf. If that text has no line for the
    // address, the dialog opens with the shelf's verses alone and an empty reference.
    if (line)
        verses.push_back({QStringLiteral("Синодальный"), reference, ui::toQString(line->body), QStringLiteral("ru")});
    for (texts::ComparedVerse& verse : texts::compareVerse(*shelf_, scripture_.books(), *address))
        verses.push_back(std::move(verse));
    auto* dialog = new texts::CompareVerseDialog(reference, std::move(verses), r_->font(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MainForm::setModuleDirectory(std::string directory) {
    // The panel is told first, while directory still has its value; the opener's call moves the
    // string away.
    if (commentaryPanel_) commentaryPanel_->setModuleDirectory(directory);
    opener_->setModuleDirectory(std::move(directory));
}

// Uses printer_, which attachPrinting made in the constructor. The panel's place is restored here
// and stored again when windowClosed is emitted.
void MainForm::attachWordSearchPanel(search::WordSearchPanel* panel) {
    panel->restorePlace(this);
    connect(this, &MainForm::windowClosed, panel, &search::WordSearchPanel::storePlace);
    panel->addListActions({printer_->printAction(), printer_->pdfAction()});
    auto* open = new QAction(QStringLiteral("Поиск по словам"), this);
    open->setObjectName(QStringLiteral("OpenWordSearch"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    addAction(open);
    connect(open, &QAction::triggered, panel, &search::WordSearchPanel::open);
    textMenu_->offerWordSearch();
    connect(textMenu_, &TextMenu::findAllFormsRequested, panel, &search::WordSearchPanel::findWord);
    // Gives the panel its first book, since placeChanged brings one only at the next change. After
    // that, a place in no book leaves the last book standing.
    panel->setCurrentBook(scripture_.books().bookOfOffset(r_->selectionStartOffset()));
    connect(place_, &ReaderPlace::placeChanged, panel, [panel](const PlaceChange& change) {
        if (change.book > 0) panel->setCurrentBook(change.book);
    });
    // A verse chosen and a verse opened take the same way to the text; only the last argument
    // tells showVerse which it was.
    connect(panel, &search::WordSearchPanel::verseChosen, navigator_,
            [this](int offset, int length) { navigator_->showVerse(offset, length, false); });
    connect(panel, &search::WordSearchPanel::verseOpened, navigator_,
            [this](int offset, int length) { navigator_->showVerse(offset, length, true); });
}

const text::ReferenceState& MainForm::reference() const { return place_->reference(); }

QRect MainForm::textArea() const { return QRect(r_->mapToGlobal(QPoint(0, 0)), r_->size()); }

void MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Show events come again each time a hidden window returns. What follows belongs to the first
    // one only, or a return would undo the reader's own layout and move the focus.
    if (shown_) return;
    shown_ = true;
    layout_->firstShow();
    if (textsPanel_ && textsPanel_->isVisibleTo(this))
        shareTextsRoom();  // opened at start, before the window had its width
    r_->setFocus();
    navigator_->ShowPosition();
}

void MainForm::closeEvent(QCloseEvent* event) {
    if (!closed_) {  // every way of closing comes here; the files are written once
        // Set before saveAll, whose messages may let other events run. A second close or a signal
        // arriving meanwhile then finds the work already taken on.
        closed_ = true;
        saveAll(signalled_ ? Telling::Notification : Telling::Message);
        // Comes after saveAll, which may still have the switcher send a notification. windowClosed
        // is last, as it is what makes main end the program.
        switcher_->hideTrayIcon();
        emit windowClosed();
    }
    event->accept();
}

// Offers the caret's place as the dialog's starting values, each at least 1. At chapter 3, verse 5
// of book 2 it sends 2, 3, 5; on a heading or in a preface of that book 2, 1, 1; outside any book
// 1, 1, 1.
void MainForm::ToolButton11Click() {
    const text::CaretReference caret = text::referenceAt(scripture_, r_->selectionStartOffset());
    const auto number = [](const std::string& digits) { return std::atoi(digits.c_str()); };  // 0 when none
    const bool verseKnown = !caret.onHeading && !caret.inPreface;
    emit gotoDialogRequested(std::max(caret.book, 1), verseKnown ? std::max(number(caret.chapter), 1) : 1,
                             verseKnown ? std::max(number(caret.verse), 1) : 1);
}

void MainForm::FindClick() { emit findDialogRequested(); }

// Turns the parallel panel over from its own state and makes the button agree with it, so it works
// for a click and for loadSettings alike. ShowPosition then has the present place shown with the
// panel in its new state.
void MainForm::ParalButClick() {
    Prl_->setOn(!Prl_->isOn(), r_->palette().color(QPalette::Base));
    ToolBar1_->ParalBut->setChecked(Prl_->isOn());
    navigator_->ShowPosition();
}

// Works on the offset of the last mouse press in the text, which may differ from where the keys
// have since taken the caret.
void MainForm::ZakladkaClick() { bookmarks_->ZakladkaClick(ClickOffset_, *place_); }

// Lays the text out in the size now in the box. It is called explicitly after the box is set from
// code, as setting it emits no activated signal. textFontChanged goes out last, with the view's
// new font, for the viewer and the columns.
void MainForm::FontSizeChange() {
    place_->setNote(kFormattingNote.str());
    SB_->repaint();                                 // the note shows before the text is laid out again
    r_->setPointSize(ToolBar1_->FontSize->size());  // the reader's place stays
    // Painted at once, not at the next turn of the event loop, so the note is not withdrawn before
    // the new text is on the screen.
    r_->viewport()->repaint();
    place_->setNote({});
    emit textFontChanged(r_->font());
}

// Keeps the choice in textFont_ for the commentary parts attached later. The signal comes last
// because a listener reads r_->font() when it hears it.
void MainForm::applyTextFont(const ui::TextFontChoice& choice) {
    textFont_ = choice;
    r_->setTextFont(choice);
    // The type is spelled out because the three pointers are of different classes, and a bare
    // braced list would give the loop no common type.
    for (QWidget* list : std::initializer_list<QWidget*>{T_, Prl_, bookmarks_->Zakl()}) ui::followFamily(list, choice);
    emit textFontChosen(choice);
}

bool MainForm::opensMaximised() const { return layout_->opensMaximised(); }

// Without a settings record everything keeps its built-in state. The background comes first, since
// ParalButClick hands the view's base colour on to the parallel panel. FontSizeChange comes last,
// because showStoredSize only changes the box and not the text.
void MainForm::loadSettings() {
    const auto record = settings_->load(folderLock_->held());
    if (!record) return;
    colours_->applyBackground(record->background);
    ToolBar1_->FontSize->showStoredSize(record->fontSize);
    colours_->applyTextColourToLists(settings_->textColourToShow());
    // ParalButClick toggles, so this opens the panel only because it is still closed at the start.
    // Either branch ends in ShowPosition.
    if (record->parallelPanel == 1)
        ParalButClick();
    else
        navigator_->ShowPosition();
    colours_->applyTextColourToView(settings_->textColourToShow());
    FontSizeChange();
}

// Runs after the settings and the bookmarks are loaded, as it collects the notices those loads
// leave. All of them go into one message, a line each.
void MainForm::reportFileProblems() {
    QStringList problems;
    if (!folderLock_->held()) problems << QString::fromUtf16(kSecondReaderNotice);
    for (const std::u16string& notice : {settings_->startNotice(), bookmarks_->startNotice()})
        if (!notice.empty()) problems << QString::fromStdU16String(notice);
    if (const QString notice = ui::preferences().problemNotice(); !notice.isEmpty()) problems << notice;
    // Told once the window is up, not from inside its creation.
    if (!problems.isEmpty())
        QTimer::singleShot(0, this, [this, text = problems.join(u'\n')] { ui::showMessage(this, text); });
    // A choice that cannot be saved is told once, while the reader goes on; at the close only the
    // log hears of it.
    ui::preferences().onSaveFailure([window = QPointer<MainForm>(this)](const QString& notice) {
        qCWarning(ui::logStorage).noquote() << notice;
        if (window && !window->closed_) ui::showNotice(window, notice);
    });
}

// For an exit() that never went through closeEvent. The event loop can no longer be relied on
// there, so problems go to the log and no box is opened. After an ordinary close it does nothing.
void MainForm::saveBeforeExit() {
    if (closed_) return;
    closed_ = true;
    saveAll(Telling::LogOnly);
}

void MainForm::closeOnSignal() {
    if (closed_) {  // still running after the close: nothing more is waited for
        QCoreApplication::quit();
        return;
    }
    // Makes closeEvent report problems by notification: a message box would wait for an answer
    // while the system wants the program to end.
    signalled_ = true;
    close();
}

// Tries each part even when an earlier one failed, so a failed bookmark file does not cost the
// settings. Each problem is logged; telling decides only whether and how the reader hears of it
// too.
void MainForm::saveAll(Telling telling) {
    QStringList problems;
    noteEditor_->saveNow();                      // the keys typed in the last pause before the close
    if (!readingMode_->isOn()) layout_->save();  // full-screen reading is no layout to come back to
    if (!bookmarks_->saveBookmarks()) problems << QStringLiteral("Не удается записать информацию о закладках");
    bool isNumber = false;
    // Converted here and not through size(), which gives 0 for text that is no number. In that
    // case save is not called, the settings file keeps its earlier values and the failure is
    // reported.
    const int size = ToolBar1_->FontSize->currentText().toInt(&isNumber);
    if (!isNumber || !settings_->save(size, ToolBar1_->ParalBut->isChecked(), r_->selectionStartOffset()))
        problems << QStringLiteral("Не удается записать информацию о настройках");
    for (const QString& problem : problems) qCWarning(ui::logStorage).noquote() << problem;
    if (problems.isEmpty() || telling == Telling::LogOnly) return;
    if (telling == Telling::Notification)
        switcher_->notify(problems.join(u'\n'));
    else
        for (const QString& problem : problems) ui::showMessage(this, problem);
}

void MainForm::rMouseDown() {
    navigator_->ShowPosition();
    // Kept for ZakladkaClick, which may come later from the menu, when the caret could have moved.
    ClickOffset_ = r_->caretOffset();
}

// The sources are functions, asked when something is printed, so they give the chapter, selection,
// font and colour of that moment and not those of the window's creation.
void MainForm::attachPrinting() {
    using Verses = std::vector<navigation::VerseRange>;
    print::PassagePrinter::Sources sources;
    sources.chapter = [this] { return print::chapterAround(scripture_, r_->selectionStartOffset()); };
    sources.selection = [this]() -> Verses {
        const QTextCursor cursor = r_->textCursor();
        if (!cursor.hasSelection()) return {};
        // The cursor counts in positions of the view, while the verses are found by offsets in the
        // scripture, so the end is converted first.
        const auto end = text::offsetOfViewPosition(scripture_, cursor.selectionEnd());
        const auto verses = navigation::selectedVerses(scripture_, r_->selectionStartOffset(), end);
        // A selection that covers no verse gives an empty list, the same answer as no selection at
        // all.
        return verses ? Verses{*verses} : Verses{};
    };
    sources.style = [this] { return print::PageStyle{r_->font(), r_->palette().color(QPalette::Text)}; };
    printer_ = new print::PassagePrinter(data_.synodalText(), scripture_.books(), this, std::move(sources));
    // Window-wide keys, and in the text's menu, above "О программе", where the reader looks for them.
    addActions({printer_->printAction(), printer_->pdfAction()});
    QMenu* menu = textMenu_->PopupMenu1();
    QAction* before = textMenu_->menuItem("N9");
    menu->insertSeparator(before)->setObjectName(QStringLiteral("PrintSeparator"));
    menu->insertActions(before, {printer_->printAction(), printer_->pdfAction()});
}

// The desk is opened first, since the keepers and the menu all work on it. The note editor and the
// study panel are docks on the right that start hidden.
void MainForm::attachStudy() {
    study_ = new marks::StudyDesk(scripture_, data_.synodalText(), this);
    study_->open();
    noteEditor_ = new marks::NoteEditor(this);
    addDockWidget(Qt::RightDockWidgetArea, noteEditor_);
    noteEditor_->hide();
    connect(noteEditor_, &marks::NoteEditor::leftByKey, r_, [this] { r_->setFocus(); });
    noteKeeper_ = new marks::NoteKeeper(*study_, noteEditor_);
    studyPanel_ = new marks::StudyPanel(this);
    addDockWidget(Qt::RightDockWidgetArea, studyPanel_);
    studyPanel_->hide();
    panelKeeper_ = new marks::PanelKeeper(*study_, studyPanel_, this);
    // A mark chosen in the panel: its first verse, one place of the history, with the landing shade.
    connect(panelKeeper_, &marks::PanelKeeper::versesChosen, navigator_,
            [this](const study::Mark& mark) { navigator_->GoToChapterVerse(mark.first); });

    studyMenu_ = new marks::StudyMenu(
        *study_, *noteKeeper_,
        [this] { return navigation::selectedVerses(scripture_, r_->selectionStartOffset(), r_->selectionEndOffset()); },
        this);
    QMenu* menu = textMenu_->PopupMenu1();
    QAction* before = textMenu_->menuItem("N9");
    menu->insertSeparator(before)->setObjectName(QStringLiteral("StudySeparator"));
    studyMenu_->addTo(menu, before);
    QAction* togglePanel = studyPanel_->toggleViewAction();
    togglePanel->setObjectName(QStringLiteral("ShowStudyPanel"));
    togglePanel->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    addAction(togglePanel);  // the key works wherever the focus is in the window
    menu->insertActions(before, {togglePanel, study_->undoAction()});
    connect(menu, &QMenu::aboutToShow, studyMenu_, &marks::StudyMenu::prepare);
    // triggered comes only from the reader's own use of the action. A dock shown from code changes
    // the check mark through toggled and does not run open().
    connect(togglePanel, &QAction::triggered, studyPanel_, [this](bool on) {
        if (on) studyPanel_->open();
    });

    // Ctrl+Z undoes the last change, a bookmark's deletion or a change of the marks.
    undoKeys_ = new UndoKeys(this);
    // Looked up by object name, so the action must already exist under the window and keep this
    // name; otherwise a null pointer is handed to undoKeys_.
    auto* bookmarkUndo = findChild<QAction*>(QStringLiteral("UndoDelZakl"));
    undoKeys_->add(bookmarkUndo);
    undoKeys_->add(study_->undoAction());
    // Each undoable change of the marks passes the key to the study's undo, so Ctrl+Z takes back
    // the marks and not an older bookmark deletion.
    connect(study_, &marks::StudyDesk::undoableDone, undoKeys_, [this] { undoKeys_->take(study_->undoAction()); });
}

// Gives the text view functions to ask for note tips and for the marks of one chapter at a time,
// so marks need not be worked out for the whole text at the start.
void MainForm::showStudyInText() {
    r_->noteTip = [this](const text::VerseAddress& address) { return study_->noteTip(address); };
    r_->setChapterDecorations([this](int book, int chapter) {
        std::vector<TextView::VerseDecoration> shown;
        for (const auto& verse : study_->chapterMarks(book, chapter))
            shown.push_back({verse.verse, marks::highlightShade(verse.colour), verse.note});
        return shown;
    });
    connect(study_, &marks::StudyDesk::marksChanged, r_, &TextView::refreshDecorations);
    ui::followTheme(r_, [this] { r_->refreshDecorations(); });  // the shades are the theme's
    connect(r_, &TextView::noteMarkerClicked, this, [this](const text::VerseAddress& address) {
        const auto notes = study_->notesAt(address);
        // A verse may carry several notes, and a click opens the first. The list can also be
        // empty, and then nothing opens.
        if (!notes.empty()) noteKeeper_->openNote(notes.front().id);
    });
    // Told once the window is up, with the question it may need.
    QTimer::singleShot(0, study_, [this] { study_->tellStartProblem(); });
}

void MainForm::AboutClick() { openHelpPage(this, openHelpFile); }

}  // namespace lexaro::reader

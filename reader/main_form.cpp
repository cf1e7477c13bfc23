#include "reader/main_form.h"

#include <QApplication>
#include <QDesktopServices>
#include <QUrl>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "commentary/module_loader.h"
#include "commentary/module_table.h"
#include "commentary/tolkov_form.h"
#include "forms/icons.h"
#include "goto/chapter_step.h"
#include "goto/verse_address.h"
#include "parallel/bible_parallels.h"
#include "ui/choosing_list.h"
#include "reader/bookmark_strip.h"
#include "reader/contents_tree.h"
#include "reader/font_size_box.h"
#include "ui/message_box.h"
#include "ui/qt_text.h"
#include "reader/status_panels.h"
#include "reader/text_view.h"

namespace lexaro::reader {
namespace {

constexpr QSize kRestoredSize(652, 492);
constexpr int kLeftPanelWidth = 155;
constexpr int kLabelLength = 255;  // tree labels are compared up to this length

QWidget* spacer(const char* name, int width, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFixedWidth(width);
    return label;
}

}  // namespace

MainForm::MainForm(QWidget* parent) : QMainWindow(parent), scripture_(text::Scripture::bible()) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Священные книги Ветхого и Нового Завета"));
    setWindowIcon(forms::icon(forms::Icon::Program));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);

    buildToolBar();
    buildPanels();
    buildContextMenu();
    buildTrayIcon();
    moduleDirectory_ = commentary::programDirectory();
    pickColour = [this](const QColor& initial) { return pickWithColourDialog(initial); };
    openHelpFile = [](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };

    // Restored, the window is 652 × 492 in the middle of the desktop; it opens maximised.
    resize(kRestoredSize);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    Tm_ = new QTimer(this);
    Tm_->setObjectName(QStringLiteral("Tm"));
    Tm_->setInterval(1000);
    connect(Tm_, &QTimer::timeout, this, &MainForm::TmTimer);
    Tm_->start();

    // The window's creation, in order.
    SplashTicks_ = 0;
    history_.clear();
    QApplication::processEvents();  // let the splash screen paint while the rest loads
    Zakl_->hide();
    loadSettings();
    loadBookmarks();
    r_->loadScripture();
    QFont statusFont = SB_->font();
    statusFont.setPointSize(10);
    statusFont.setBold(true);
    SB_->setFont(statusFont);
    hotKeys_ = platform::GlobalHotKeys::registerFor(this);
    connect(hotKeys_.get(), &platform::GlobalHotKeys::pressed, this, &MainForm::onHotKey);
    const text::Offset startOffset = settings_.caret;  // 0, the start of Genesis, without a settings file
    ScrollToOffset(startOffset, startOffset);
    history_.setStart(startOffset);
}

void MainForm::buildToolBar() {
    ToolBar1_ = new QToolBar(this);
    ToolBar1_->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1_->setMovable(false);
    ToolBar1_->setFloatable(false);
    ToolBar1_->setIconSize(QSize(16, 16));
    ToolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QFont barFont = ToolBar1_->font();
    barFont.setPixelSize(11);
    ToolBar1_->setFont(barFont);
    addToolBar(Qt::TopToolBarArea, ToolBar1_);

    auto button = [this](const char* name, forms::Icon image, const QString& hint, auto handler) {
        QAction* action = ToolBar1_->addAction(forms::icon(image), hint, this, handler);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    Undo_ = button("Undo", forms::Icon::Undo, QStringLiteral("Назад"), &MainForm::UndoClick);
    Redo_ = button("Redo", forms::Icon::Redo, QStringLiteral("Вперед"), &MainForm::RedoClick);
    ToolBar1_->addWidget(spacer("Label1", 24, ToolBar1_));
    ToolButton1_ = button("ToolButton1", forms::Icon::Find, QStringLiteral("Найти текст"), &MainForm::FindClick);
    ToolBar1_->addWidget(spacer("Label3", 24, ToolBar1_));
    ToolButton11_ = button("ToolButton11", forms::Icon::GoTo, QStringLiteral("Перейти к стиху"), &MainForm::ToolButton11Click);
    ToolButton2_ = button("ToolButton2", forms::Icon::PreviousChapter, QStringLiteral("предыдущая глава"),
                          &MainForm::ToolButton2Click);
    ToolButton4_ = button("ToolButton4", forms::Icon::NextChapter, QStringLiteral("следующая глава"),
                          &MainForm::ToolButton4Click);
    ToolBar1_->addWidget(spacer("Label5", 24, ToolBar1_));
    ToolButton6_ = button("ToolButton6", forms::Icon::Bookmarks, QStringLiteral("Закладки"), &MainForm::ToolButton6Click);
    ToolButton8_ = button("ToolButton8", forms::Icon::Copy, QStringLiteral("Копировать выделенный\nфрагмент в буфер"),
                          &MainForm::Copy_Click);

    FontSize_ = new FontSizeBox(ToolBar1_);
    ToolBar1_->addWidget(FontSize_);
    // A pick from the list reformats the text; setting the box from code does not.
    connect(FontSize_, &QComboBox::activated, this, &MainForm::FontSizeChange);

    // "Настройки": its arrow opens the colour menu; pressing the button itself does nothing.
    PopupMenu4_ = new QMenu(this);
    PopupMenu4_->setObjectName(QStringLiteral("PopupMenu4"));
    N3_ = PopupMenu4_->addAction(QStringLiteral("Цвет фона"), this, &MainForm::N3Click);
    N3_->setObjectName(QStringLiteral("N3"));
    N10_ = PopupMenu4_->addAction(QStringLiteral("Цвет шрифта"), this, &MainForm::N10Click);
    N10_->setObjectName(QStringLiteral("N10"));
    ToolButton13_ = new QToolButton(ToolBar1_);
    ToolButton13_->setObjectName(QStringLiteral("ToolButton13"));
    ToolButton13_->setIcon(forms::icon(forms::Icon::Settings));
    ToolButton13_->setToolTip(QStringLiteral("Настройки"));
    ToolButton13_->setMenu(PopupMenu4_);
    ToolButton13_->setPopupMode(QToolButton::MenuButtonPopup);
    ToolBar1_->addWidget(ToolButton13_);

    ParalBut_ = button("ParalBut", forms::Icon::Parallel, QStringLiteral("Параллельные места"), &MainForm::ParalButClick);
    ParalBut_->setCheckable(true);
    ToolBar1_->addWidget(spacer("Label6", 10, ToolBar1_));
    ToolButton3_ = button("ToolButton3", forms::Icon::Help, QStringLiteral("О программе"), &MainForm::AboutClick);
    ToolBar1_->addWidget(spacer("Label2", 10, ToolBar1_));
    ToolButton5_ = button("ToolButton5", forms::Icon::Exit, QStringLiteral("Выход из программы"), &QWidget::close);
}

void MainForm::buildPanels() {
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("Splitter1"));
    splitter->setHandleWidth(3);
    splitter->setChildrenCollapsible(false);

    auto* panel2 = new QWidget(splitter);
    panel2->setObjectName(QStringLiteral("Panel2"));
    auto* leftLayout = new QVBoxLayout(panel2);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(0);
    T_ = new ContentsTree(panel2);
    leftLayout->addWidget(T_);
    auto* parallels = new ui::ChoosingList<QListWidget>(panel2);
    parallels->onKeyStep = [this] { PrlClick(); };
    Prl_ = parallels;
    Prl_->setObjectName(QStringLiteral("Prl"));
    Prl_->setFixedHeight(165);
    Prl_->setSelectionMode(QAbstractItemView::SingleSelection);
    Prl_->setUniformItemSizes(true);
    QFont listFont = Prl_->font();
    listFont.setPixelSize(12);
    listFont.setBold(true);
    Prl_->setFont(listFont);
    QPalette listColours = Prl_->palette();
    listColours.setColor(QPalette::Base, listColours.color(QPalette::Midlight));
    Prl_->setPalette(listColours);
    Prl_->hide();
    leftLayout->addWidget(Prl_);
    connect(Prl_, &QListWidget::clicked, this, &MainForm::PrlClick);

    auto* panel1 = new QWidget(splitter);
    panel1->setObjectName(QStringLiteral("Panel1"));
    auto* rightLayout = new QVBoxLayout(panel1);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->setSpacing(0);
    r_ = new TextView(scripture_, panel1);
    rightLayout->addWidget(r_);
    Zakl_ = new BookmarkStrip(panel1);
    rightLayout->addWidget(Zakl_);
    PopupMenu2_ = new QMenu(Zakl_);
    PopupMenu2_->setObjectName(QStringLiteral("PopupMenu2"));
    DelZakl_ = PopupMenu2_->addAction(QStringLiteral("Удалить закладку"), this, &MainForm::DelZaklClick);
    DelZakl_->setObjectName(QStringLiteral("DelZakl"));
    connect(Zakl_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu2_->popup(Zakl_->mapToGlobal(at)); });
    connect(Zakl_, &BookmarkStrip::ZaklChange, this, [this] {
        if (Zakl_->count() >= 2) goToBookmark();
    });
    connect(Zakl_, &BookmarkStrip::ZaklMouseDown, this, [this](Qt::MouseButton button) {
        if (button != Qt::RightButton && Zakl_->count() == 1) goToBookmark();
    });

    splitter->addWidget(panel2);
    splitter->addWidget(panel1);
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({kLeftPanelWidth, kRestoredSize.width() - kLeftPanelWidth});
    setCentralWidget(splitter);

    SB_ = new StatusPanels(this);
    setStatusBar(SB_);

    connect(T_, &ContentsTree::nodeActivated, this, &MainForm::TDblClick);
    connect(r_, &TextView::keyDown, this, &MainForm::ShowPosition);
    connect(r_, &TextView::keyUp, this, &MainForm::ShowPosition);
    connect(r_, &TextView::mousePressed, this, &MainForm::rMouseDown);
}

void MainForm::attachSplash(QWidget* splash) { splash_ = splash; }

void MainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (shown_) return;
    shown_ = true;
    r_->setFocus();
    ShowPosition();
}

void MainForm::ScrollToOffset(text::Offset start, text::Offset end) { r_->scrollToOffset(start, end); }

void MainForm::ShowPosition() {
    const auto reference = text::referenceAt(scripture_, r_->selectionStartOffset());
    if (reference.book > 0) {
        const auto& title = scripture_.books().book(reference.book).title;
        T_->markBook(title);
        setWindowTitle(ui::toQString(title));
    }
    const bool ranToEnd = reference_.show(reference, scripture_.books());
    refreshStatusBar();
    if (ranToEnd && ParalBut_->isChecked()) {
        auto trimmed = [](const std::string& text) {
            const auto first = text.find_first_not_of(' ');
            return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
        };
        ParallelLookup(std::to_string(reference.book), trimmed(reference_.current().chapter),
                       trimmed(reference_.current().verse));
    }
}

void MainForm::refreshStatusBar() {
    using Panel = text::ReferenceState::Panel;
    for (Panel panel : {Panel::BookPanel, Panel::ChapterPanel, Panel::VersePanel, Panel::NotePanel})
        SB_->setPanelText(panel, ui::toQString(reference_.panel(panel)));
}

void MainForm::GoToChapterVerse(const std::string& chapterText, const std::string& verseText, int startOffset) {
    const auto hits = go::findChapterVerse(TextCopy(), chapterText, verseText, startOffset);
    if (!hits) return;  // nothing found: nothing moves and nothing is recorded
    ScrollToOffset(hits->chapter, hits->chapter);
    ScrollToOffset(hits->verse, hits->verse);
    ShowPosition();
    history_.resetDepth();
    history_.push(r_->selectionStartOffset());
}

void MainForm::ToolButton11Click() { emit gotoDialogRequested(); }

void MainForm::FindClick() { emit findDialogRequested(); }

void MainForm::showFoundHit(int offset, int length) {
    r_->clearMark();  // the hit marked before goes back to the normal look
    ScrollToOffset(offset, offset + length);
    r_->setMark(offset, offset + length);
    r_->setFocus();
    MarkPos_ = offset;
    MarkLen_ = length;
    ShowPosition();
    history_.push(r_->selectionStartOffset());
}

void MainForm::ToolButton2Click() {
    if (const auto target = go::previousChapter(reference_.current(), scripture_.books()))
        GoToChapterVerse(go::chapterText(target->chapter), go::verseText(1), scripture_.books().start(target->book));
}

void MainForm::ToolButton4Click() {
    if (const auto target = go::nextChapter(reference_.current(), scripture_.books()))
        GoToChapterVerse(go::chapterText(target->chapter), go::verseText(1), scripture_.books().start(target->book));
}

void MainForm::UndoClick() {
    if (auto offset = history_.back()) {
        ScrollToOffset(*offset, *offset);
        ShowPosition();
    }
}

void MainForm::RedoClick() {
    if (auto offset = history_.forward()) {
        ScrollToOffset(*offset, *offset);
        ShowPosition();
    }
}

void MainForm::FontSizeChange() {
    r_->hide();
    reference_.setNote(cp1251::literal("Идет форматирование текста").str());
    refreshStatusBar();
    QApplication::processEvents();  // let the note show
    r_->setPointSize(FontSize_->size());
    r_->show();
    r_->placeCaret(0);
    r_->ensureCursorVisible();
    r_->repaint();
    reference_.setNote({});
    refreshStatusBar();
}

void MainForm::attachCommentaryViewer(commentary::TolkovForm* viewer) {
    TolkovForm_ = viewer;
    if (TolkovForm_) TolkovForm_->setModuleDirectory(moduleDirectory_);
}

void MainForm::setModuleDirectory(std::string directory) {
    moduleDirectory_ = std::move(directory);
    if (TolkovForm_) TolkovForm_->setModuleDirectory(moduleDirectory_);
}

void MainForm::TDblClick() {
    QTreeWidgetItem* item = T_->currentItem();
    const int index = item ? T_->indexOf(item) : -1;
    const std::string label = item ? ui::toCp1251(item->text(0)).substr(0, kLabelLength) : std::string();
    const navigation::ContentsChoice choice = navigation::chooseContents(label, index, scripture_.books());
    // A failure while a node is opened is dropped without a word, the window left as it is.
    try {
        switch (choice.action) {
            case navigation::ContentsAction::Nothing:
                return;
            case navigation::ContentsAction::ShowMap: {  // the modules show maps and texts; the view stays
                std::string moduleFile;
                if (!commentary::showMap(moduleDirectory_, commentary::maps()[choice.index - 1].name, this, moduleFile))
                    ui::showMessage(this, QStringLiteral("Невозможно загрузить ") + QString::fromStdString(moduleFile));
                return;
            }
            case navigation::ContentsAction::OpenText:
                if (TolkovForm_) {
                    const auto& entry = commentary::texts()[choice.index - 1];
                    TolkovForm_->openText(ui::toQString(entry.label), entry.module, entry.exportName,
                                          r_->palette().color(QPalette::Base));
                }
                return;
            case navigation::ContentsAction::OpenBook:
                ReadMat(scripture_.books().start(choice.index));
                break;
            case navigation::ContentsAction::StayAndPush:
                break;
        }
        history_.resetDepth();
        history_.push(r_->selectionStartOffset());
    } catch (...) {
    }
}

void MainForm::ReadMat(text::Offset target) {
    ScrollToOffset(target, target);
    r_->setFocus();
    ShowPosition();
    QApplication::processEvents();  // repaint the view at once
}

void MainForm::rMouseDown() {
    ShowPosition();
    ClickOffset_ = r_->caretOffset();
}

void MainForm::TmTimer() {
    if (++SplashTicks_ <= kSplashTicks) return;
    if (splash_) {
        splash_->hide();
        splash_->deleteLater();
        splash_ = nullptr;
    }
    Tm_->stop();
    Tm_->deleteLater();
    Tm_ = nullptr;
}

}  // namespace lexaro::reader

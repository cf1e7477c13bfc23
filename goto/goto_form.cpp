/*
 * Runs the dialog in which the reader picks a book, chapter and verse from three lists. Choosing a
 * book refills the chapters and verses, choosing a chapter refills the verses, and OK emits the
 * three numbers and hides the window. Lists are filled with their signals blocked, so code that
 * changes one list must also refill those that depend on it. Rows count from 0 while books,
 * chapters and verses count from 1, hence the +1 and -1 throughout. The layout starts from fixed
 * design rectangles and only ever widens them.
 */
#include "goto/goto_form.h"

#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "ui/accessibility.h"
#include "ui/qt_text.h"
#include "ui/text_fit.h"
#include "ui/theme.h"

namespace lexaro::go {
namespace {

constexpr QSize kClientSize(355, 230);
constexpr QPoint kDesignPosition(244, 166);
constexpr int kItemHeight = 16;

// One of the three columns as designed: its heading, the sunken frame below it and the list
// inside the frame (in the frame's coordinates).
struct ColumnDesign {
    QRect heading;
    QRect frame;
    QRect list;
};
// The three frames touch: 5 + 217 = 222 and 222 + 61 = 283. A column that grows must therefore
// push the later ones to the right.
constexpr ColumnDesign kBookColumn{{6, 4, 214, 24}, {5, 30, 217, 160}, {1, 9, 208, 143}};
constexpr ColumnDesign kChapterColumn{{223, 4, 56, 24}, {222, 30, 61, 160}, {2, 10, 52, 142}};
constexpr ColumnDesign kVerseColumn{{284, 4, 60, 24}, {283, 30, 63, 160}, {2, 10, 53, 143}};
constexpr QRect kGoButton(7, 195, 99, 28);
constexpr QRect kCancelButton(112, 195, 96, 28);

QFrame* panel(QWidget* parent, QFrame::Shadow shadow) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(shadow);
    return frame;
}

QLabel* heading(const QString& caption, QWidget* parent, const char* name) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    QFont font = label->font();
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The list is a direct child of its frame; place() relies on this to reach the frame through
// parentWidget().
QListWidget* list(QFrame* frame, const char* name) {
    auto* box = new QListWidget(frame);
    box->setObjectName(QString::fromLatin1(name));
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setUniformItemSizes(true);
    ui::followThemeColour(box, QPalette::Base, QPalette::ToolTipBase);
    ui::followThemeColour(box, QPalette::Text, QPalette::ToolTipText);
    QFont font = box->font();
    font.setPixelSize(15);
    font.setBold(true);
    box->setFont(font);
    return box;
}

void addItem(QListWidget* box, const QString& text) {
    // Passing the box to the constructor appends the item and makes the box its owner.
    auto* item = new QListWidgetItem(text, box);
    // Rows keep the designed 16 pixels unless the font is taller: a font 19 pixels high gives 19.
    item->setSizeHint(QSize(0, std::max(kItemHeight, box->fontMetrics().height())));
}

// Fills a list with "1" to count and selects the first, without it counting as a click.
void fillNumbers(QListWidget* box, int count) {
    // Without the blocker, clearing and selecting would emit currentRowChanged and run the click
    // handlers in the middle of the refill. With a count of 0 the list stays empty and has no
    // current row.
    const QSignalBlocker quiet(box);
    box->clear();
    for (int n = 1; n <= count; ++n) addItem(box, QString::number(n));
    box->setCurrentRow(0);
}

// How much wider than designed a column must be for its heading and its widest entry.
int widening(const ColumnDesign& design, const QLabel& caption, const QListWidget& box, const QStringList& entries) {
    const QString widest = ui::widestText(QFontMetricsF(box.font()), entries);
    // Measured without the trailing spaces that pad some headings, which would otherwise widen the
    // column for nothing.
    const int forHeading = ui::labelWidthFor(caption, caption.text().trimmed()) - design.heading.width();
    const int forList = ui::listWidthFor(box, widest) - design.list.width();
    // A chapter heading needing 70 pixels against 56 gives 14, a list needing 50 against 52 gives
    // -2, and the column grows by 14. The 0 keeps a column from becoming narrower than designed.
    return std::max({0, forHeading, forList});
}

void place(const ColumnDesign& design, int shift, int widening, QLabel* caption, QListWidget* box) {
    // Heading and frame share the inner panel's coordinates, so both take the shift. The list lies
    // in its frame's coordinates and moves with it, so it is only widened.
    caption->setGeometry(design.heading.translated(shift, 0).adjusted(0, 0, widening, 0));
    box->parentWidget()->setGeometry(design.frame.translated(shift, 0).adjusted(0, 0, widening, 0));
    box->setGeometry(design.list.adjusted(0, 0, widening, 0));
}

}  // namespace

GotoForm::GotoForm(const GotoTables& tables, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint), tables_(tables) {
    setObjectName(QStringLiteral("GotoForm"));
    setWindowTitle(QStringLiteral("Перейти к ..."));
    setModal(false);
    move(kDesignPosition);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);
    buildControls();
    // Can run before the lists are filled, because it measures the entries from the tables and not
    // from the items.
    layOutControls();

    // The window's creation: Genesis with its 50 chapters and the 31 verses of chapter 1.
    {
        // The click handlers are connected by now; blocked, the book list does not trigger a
        // refill, and the two calls below fill the other lists once.
        const QSignalBlocker quiet(kniga_);
        for (const auto& name : tables_.names()) addItem(kniga_, ui::toQString(name));
        kniga_->setCurrentRow(0);
    }
    fillNumbers(glava_, tables_.chapters(1));
    fillNumbers(stih_, tables_.verses(1, 1));
}

void GotoForm::buildControls() {
    outer_ = panel(this, QFrame::Sunken);
    outer_->setObjectName(QStringLiteral("Panel1"));
    outer_->setLineWidth(1);
    inner_ = panel(outer_, QFrame::Sunken);
    inner_->setObjectName(QStringLiteral("Panel2"));
    inner_->setAutoFillBackground(true);
    ui::followThemeColour(inner_, QPalette::Window, QPalette::Midlight);

    bookHeading_ = heading(QStringLiteral("Книга                                "), inner_, "StaticText2");
    chapterHeading_ = heading(QStringLiteral("Глава"), inner_, "StaticText1");
    verseHeading_ = heading(QStringLiteral("Стих   "), inner_, "StaticText3");

    kniga_ = list(panel(inner_, QFrame::Sunken), "kniga");
    glava_ = list(panel(inner_, QFrame::Sunken), "glava");
    stih_ = list(panel(inner_, QFrame::Sunken), "stih");

    GO_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), inner_);
    GO_->setObjectName(QStringLiteral("GO"));
    // Enter acts as OK. Cancel has autoDefault off below, so it does not take over as the default
    // button when it gets the focus.
    GO_->setDefault(true);
    BitBtn2_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), inner_);
    BitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2_->setAutoDefault(false);

    // Each list is named by its heading; the headings' padding is for the eye only.
    for (auto [label, box] : {std::pair{bookHeading_, kniga_}, {chapterHeading_, glava_}, {verseHeading_, stih_}}) {
        label->setBuddy(box);
        label->setAccessibleName(label->text().trimmed());
        ui::nameForReaders(box, label->accessibleName());
    }

    // Each call places the second widget after the first, so the pairs must stay in this order to
    // form the chain from OK through the lists to Cancel.
    setTabOrder(GO_, kniga_);
    setTabOrder(kniga_, glava_);
    setTabOrder(glava_, stih_);
    setTabOrder(stih_, BitBtn2_);

    // A click, or a move of the selection with the keys, counts as choosing.
    connect(kniga_, &QListWidget::currentRowChanged, this, &GotoForm::knigaClick);
    // A click on the row already current does not change the row, so itemClicked is needed too:
    // clicking the same book again returns to chapter 1, verse 1. A click on a new row runs the
    // handler twice with the same result.
    connect(kniga_, &QListWidget::itemClicked, this, &GotoForm::knigaClick);
    connect(glava_, &QListWidget::currentRowChanged, this, &GotoForm::glavaClick);
    connect(glava_, &QListWidget::itemClicked, this, &GotoForm::glavaClick);
    // The first click of a double-click has already reset the dependent lists, so double-clicking
    // a book goes to its chapter 1, verse 1.
    for (QListWidget* box : {kniga_, glava_, stih_})
        connect(box, &QListWidget::itemDoubleClicked, this, &GotoForm::GOClick);
    connect(GO_, &QPushButton::clicked, this, &GotoForm::GOClick);
    connect(BitBtn2_, &QPushButton::clicked, this, &GotoForm::BitBtn2Click);
}

void GotoForm::layOutControls() {
    // The design's places, each column widened as far as its heading and its widest entry need
    // ("150" chapters of the Psalms, "176" verses of Psalm 118) and the columns after it moved on.
    QStringList books;
    int chapters = 0;
    int verses = 0;
    for (int book = 1; book <= tables_.bookCount(); ++book) {
        // names() is indexed from 0, whereas chapters() and verses() take the book's number from
        // 1.
        books << ui::toQString(tables_.names()[book - 1]);
        chapters = std::max(chapters, tables_.chapters(book));
        for (int chapter = 1; chapter <= tables_.chapters(book); ++chapter)
            verses = std::max(verses, tables_.verses(book, chapter));
    }
    const int bookWidening = widening(kBookColumn, *bookHeading_, *kniga_, books);
    const int chapterWidening = widening(kChapterColumn, *chapterHeading_, *glava_, ui::numberTexts(chapters));
    const int verseWidening = widening(kVerseColumn, *verseHeading_, *stih_, ui::numberTexts(verses));
    place(kBookColumn, 0, bookWidening, bookHeading_, kniga_);
    place(kChapterColumn, bookWidening, chapterWidening, chapterHeading_, glava_);
    // The last column moves by the growth of both columns before it.
    place(kVerseColumn, bookWidening + chapterWidening, verseWidening, verseHeading_, stih_);

    // Buttons grow but do not shrink. If OK needs 110 pixels instead of 99, Cancel moves 11 to the
    // right, from 112 to 123.
    const QRect go = kGoButton.adjusted(0, 0, std::max(0, GO_->sizeHint().width() - kGoButton.width()), 0);
    GO_->setGeometry(go);
    const int cancelWidth = std::max(kCancelButton.width(), BitBtn2_->sizeHint().width());
    BitBtn2_->setGeometry(QRect(kCancelButton.topLeft() + QPoint(go.width() - kGoButton.width(), 0),
                                QSize(cancelWidth, kCancelButton.height())));

    // Must come before the panels are placed, since rect() below has to be the final client area.
    // Widenings of 4, 12 and 0 make the width 355 + 16 = 371.
    setFixedSize(kClientSize + QSize(bookWidening + chapterWidening + verseWidening, 0));
    outer_->setGeometry(rect());
    inner_->setGeometry(outer_->rect().adjusted(1, 1, -1, -1));
}

void GotoForm::showDialog() {
    // show() does nothing for a dialog that is already open, so the next two calls bring it to the
    // front.
    show();
    raise();
    activateWindow();
}

void GotoForm::showAt(int book, int chapter, int verse) {
    // The order matters, as each limit depends on the number already clamped above it: chapter 99
    // of Genesis becomes 50, and the verse is then limited by chapter 50. The tables must give at
    // least 1 each time, because std::clamp requires an upper bound not below the lower.
    book = std::clamp(book, 1, tables_.bookCount());
    chapter = std::clamp(chapter, 1, tables_.chapters(book));
    verse = std::clamp(verse, 1, tables_.verses(book, chapter));
    // Both lists must hold the right number of rows before the rows are selected; fillNumbers
    // leaves each on its first row.
    fillNumbers(glava_, tables_.chapters(book));
    fillNumbers(stih_, tables_.verses(book, chapter));
    const std::pair<QListWidget*, int> rows[] = {{kniga_, book}, {glava_, chapter}, {stih_, verse}};
    for (const auto& [box, number] : rows) {
        // A signal from kniga_ here would run knigaClick, which refills the other two lists and
        // would lose the requested chapter.
        const QSignalBlocker quiet(box);  // the lists are set together, not chosen one by one
        box->setCurrentRow(number - 1);
        box->scrollToItem(box->currentItem());
    }
    showDialog();
    kniga_->setFocus(Qt::ActiveWindowFocusReason);
}

// Without a current row this gives book 1, so the result can be used as a book number.
int GotoForm::selectedBook() const { return std::max(kniga_->currentRow(), 0) + 1; }

void GotoForm::knigaClick() {
    const int book = selectedBook();
    fillNumbers(glava_, tables_.chapters(book));
    // fillNumbers selects chapter 1 silently, so glavaClick does not run and the verses have to be
    // filled here.
    fillNumbers(stih_, tables_.verses(book, 1));
}

void GotoForm::glavaClick() {
    // With no current row there is no chapter to look up, and the verses stay as they are.
    if (glava_->currentRow() < 0) return;
    fillNumbers(stih_, tables_.verses(selectedBook(), glava_->currentRow() + 1));
}

void GotoForm::GOClick() {
    // Rows 2, 4 and 0 are sent as book 3, chapter 5, verse 1. The signal goes out before the
    // window hides, so directly connected slots run while it is still visible.
    emit goToChapterVerse({selectedBook(), glava_->currentRow() + 1, stih_->currentRow() + 1});
    hide();
}

// Hides without emitting; the selection remains in the lists, and showDialog brings it back
// unchanged.
void GotoForm::BitBtn2Click() { hide(); }

}  // namespace lexaro::go

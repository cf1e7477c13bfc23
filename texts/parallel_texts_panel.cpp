/*
 * Keeps a row of text columns level with another view. columns_ and the splitter row_ hold the
 * boxes in the same order, and the names in that order are what the preferences store. follow
 * records the anchor verse, its screen height and the caret; alignColumns replays them to the
 * columns, and so can run again when their geometry changes. Font, shade, paper, wheel target and
 * citation format are kept here too, so that a column added later gets what the earlier ones have.
 * Adding, removing and moving find columns by name and store the choice afterwards.
 */
#include "texts/parallel_texts_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "texts/text_credits.h"
#include "texts/text_shelf.h"
#include "ui/accessibility.h"
#include "ui/preferences.h"
#include "ui/text_fit.h"

namespace lexaro::texts {
namespace {

QString fromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// A text's name under its column, cut with "…" where the column is narrow.
class NameLabel : public QLabel {
public:
    NameLabel(const QString& name, QWidget* parent) : QLabel(parent), name_(name) {
        // With the width ignored, a long name does not hold the column wide, and setting a shorter
        // text does not feed back into the layout's width.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        setAccessibleName(name);
        setText(name);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QLabel::resizeEvent(event);
        // Cut from name_, not from the text shown, so the full name returns when the column
        // widens.
        setText(fontMetrics().elidedText(name_, Qt::ElideRight, contentsRect().width()));
    }

private:
    QString name_;
};

QToolButton* headerButton(const QString& shown, const QString& name, const QString& hint, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(shown);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::StrongFocus);  // reached with Tab like every other control
    ui::nameForReaders(button, name);
    return button;
}

}  // namespace

ParallelTextsPanel::ParallelTextsPanel(TextShelf& shelf, const text::BookTable& books, QWidget* parent)
    : QWidget(parent), shelf_(shelf), books_(books), readerFont_(font()) {
    setObjectName(QStringLiteral("ParallelTexts"));
    ui::nameForReaders(this, QStringLiteral("Параллельные тексты"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* choosing = new QHBoxLayout;
    choosing->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(QStringLiteral("Текст:"), this);
    offer_ = new QComboBox(this);
    offer_->setObjectName(QStringLiteral("ParallelTextOffer"));
    offer_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    offer_->setMinimumContentsLength(10);
    ui::nameForReaders(offer_, QStringLiteral("Текст, который добавить"));
    label->setBuddy(offer_);
    add_ = new QPushButton(QStringLiteral("Добавить"), this);
    add_->setObjectName(QStringLiteral("AddParallelText"));
    ui::nameForReaders(add_, QStringLiteral("Добавить текст"));
    // The item's data is the bare name, while its visible text may add the description. With
    // nothing to offer the data is empty and addText refuses it.
    connect(add_, &QPushButton::clicked, this, [this] { addText(offer_->currentData().toString()); });
    choosing->addWidget(label);
    choosing->addWidget(offer_, 1);
    choosing->addWidget(add_);

    hint_ = new QLabel(this);
    hint_->setObjectName(QStringLiteral("ParallelTextsHint"));
    hint_->setWordWrap(true);
    hint_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    hint_->setMargin(4);
    // The hint and the column area take the same stretch; refreshOffer shows one of the two.
    layout->addWidget(hint_, 1);

    // The columns' pages start where the main view's does, so that every verse of its page can
    // stand level there; the names and the controls go under them.
    rowArea_ = new QScrollArea(this);
    rowArea_->setObjectName(QStringLiteral("ParallelTextsScroll"));
    // The row fills the area until the boxes' minimum widths exceed it: three of 150 with two
    // handles of 3 need 456, so an area 400 wide scrolls sideways.
    rowArea_->setWidgetResizable(true);
    rowArea_->setFrameShape(QFrame::NoFrame);
    rowArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // the columns scroll on their own
    rowArea_->setFocusPolicy(Qt::NoFocus);  // Tab goes through the columns, which the area keeps in sight
    ui::nameForReaders(rowArea_, QStringLiteral("Столбцы параллельных текстов"));
    row_ = new QSplitter(Qt::Horizontal, rowArea_);
    row_->setObjectName(QStringLiteral("ParallelTextsRow"));
    row_->setChildrenCollapsible(false);
    row_->setHandleWidth(3);
    // A new width wraps the verses anew and moves their tops.
    connect(row_, &QSplitter::splitterMoved, this, &ParallelTextsPanel::alignSoon);
    rowArea_->setWidget(row_);
    layout->addWidget(rowArea_, 1);
    layout->addLayout(choosing);
}

void ParallelTextsPanel::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    loadChoice();
}

void ParallelTextsPanel::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    alignSoon();
}

// Several requests before the event loop runs again make one alignment, done once the layout has
// had the chance to settle. The timer has the panel as its context, so it does not fire for a
// destroyed one.
void ParallelTextsPanel::alignSoon() {
    if (alignQueued_) return;
    alignQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before aligning, so that a request made meanwhile is queued and not lost.
        alignQueued_ = false;
        alignColumns();
    });
}

void ParallelTextsPanel::loadChoice() {
    if (loaded_) return;
    loaded_ = true;
    // The loop needs this copy: each addText stores the list built so far, so after the first of
    // three names the preferences hold just one.
    const QStringList stored = ui::preferences().value(kChosenKey).toStringList();
    for (const QString& name : stored) addText(name);  // a text no longer installed is left out
    if (chosen() != stored) storeChoice();
    // With no stored names addText has not run, and the offer would still be empty.
    refreshOffer();
}

std::vector<ParallelColumn*> ParallelTextsPanel::columns() const {
    std::vector<ParallelColumn*> views;
    for (const Column& column : columns_) views.push_back(column.view);
    return views;
}

QStringList ParallelTextsPanel::chosen() const {
    QStringList names;
    for (const Column& column : columns_) names << column.name;
    return names;
}

QWidget* ParallelTextsPanel::columnHeader(const QString& name, const text::TextInfo& info, QWidget* parent) {
    // The name on a line of its own, the buttons under it: a narrow column keeps its name legible.
    auto* header = new QWidget(parent);
    auto* lines = new QVBoxLayout(header);
    lines->setContentsMargins(2, 0, 0, 0);
    lines->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    auto* title = new NameLabel(name, header);
    title->setObjectName(QStringLiteral("ParallelTextName"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setToolTip(name + QStringLiteral(": ") + fromUtf8(info.description));
    lines->addWidget(title);
    lines->addLayout(row);
    row->addStretch(1);
    QToolButton* left = headerButton(QStringLiteral("◀"), QStringLiteral("Переместить левее: ") + name,
                                     QStringLiteral("Переместить левее"), header);
    left->setObjectName(QStringLiteral("MoveTextLeft"));
    // The buttons keep the name, not an index, as moving and removing shift the indices.
    connect(left, &QToolButton::clicked, this, [this, name] { moveText(name, -1); });
    QToolButton* right = headerButton(QStringLiteral("▶"), QStringLiteral("Переместить правее: ") + name,
                                      QStringLiteral("Переместить правее"), header);
    right->setObjectName(QStringLiteral("MoveTextRight"));
    connect(right, &QToolButton::clicked, this, [this, name] { moveText(name, 1); });
    QToolButton* about =
        headerButton(QStringLiteral("?"), QStringLiteral("О тексте ") + name, QStringLiteral("О тексте"), header);
    about->setObjectName(QStringLiteral("AboutText"));
    // info is captured by value: the parameter is a reference that need not outlive this call.
    connect(about, &QToolButton::clicked, this, [this, info] { showTextCredits(this, info); });
    QToolButton* remove = headerButton(QStringLiteral("✕"), QStringLiteral("Убрать текст ") + name,
                                       QStringLiteral("Убрать текст"), header);
    remove->setObjectName(QStringLiteral("RemoveText"));
    connect(remove, &QToolButton::clicked, this, [this, name] { removeText(name); });
    for (QToolButton* button : {left, right, about, remove}) row->addWidget(button);
    return header;
}

bool ParallelTextsPanel::addText(const QString& name) {
    // Names stay unique in columns_, so moveText and removeText can take the first match.
    if (name.isEmpty() || chosen().contains(name)) return false;
    // The column keeps a reference to this text, so the shelf must keep it in place while the
    // column exists.
    const text::BibleText* text = shelf_.text(name.toStdString());
    if (!text) return false;
    loaded_ = true;  // a text added before the first show joins the stored ones, never replaces them
    Column column;
    column.name = name;
    column.box = new QWidget(row_);
    column.box->setObjectName(QStringLiteral("ParallelTextBox"));
    auto* layout = new QVBoxLayout(column.box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    column.box->setMinimumWidth(columnWidth());
    column.view = new ParallelColumn(*text, books_, column.box);
    column.view->setReaderFont(readerFont_);
    if (shade_) column.view->setShade(shade_);
    // The column starts with a working default; an empty function in its place would throw at the
    // first citation.
    if (format_) column.view->setCitationFormat(format_);
    column.view->setWheelTarget(wheelTarget_);
    column.view->setPaper(paper_);
    connect(column.view, &ParallelColumn::verseChosen, this, &ParallelTextsPanel::verseChosen);
    layout->addWidget(column.view, 1);
    layout->addWidget(columnHeader(name, text->info(), column.box));
    row_->addWidget(column.box);
    // Appended to both row_ and columns_, so that an index in one is the index in the other, as
    // moveText needs.
    columns_.push_back(column);
    storeChoice();
    refreshOffer();
    // A new column is blank until an alignment gives it a chapter; before the first follow there
    // is no anchor and it stays blank.
    alignColumns();
    return true;
}

void ParallelTextsPanel::removeText(const QString& name) {
    const auto found =
        std::find_if(columns_.begin(), columns_.end(), [&](const Column& column) { return column.name == name; });
    if (found == columns_.end()) return;
    // Taken before the erase for the focus below: of three columns, removing index 2 focuses index
    // 1, and removing index 0 focuses the new index 0.
    const int index = int(found - columns_.begin());
    // Its own button asked for it: the box goes once the click is over.
    found->box->hide();
    found->box->deleteLater();
    // Forgotten at once, though the box lives until the event loop deletes it, so no later
    // alignment or setting reaches it.
    columns_.erase(found);
    storeChoice();
    refreshOffer();
    // The focus goes to the next column's controls, or to the choice of a text.
    if (!columns_.empty())
        columns_[std::min<std::size_t>(index, columns_.size() - 1)].view->setFocus();
    else
        offer_->setFocus();
}

void ParallelTextsPanel::moveText(const QString& name, int steps) {
    const auto found =
        std::find_if(columns_.begin(), columns_.end(), [&](const Column& column) { return column.name == name; });
    if (found == columns_.end()) return;
    const int from = int(found - columns_.begin());
    // The last of three columns moved right gives 3, clamped to 2, and nothing happens.
    const int to = std::clamp(from + steps, 0, int(columns_.size()) - 1);
    if (from == to) return;
    // Copied, because the erase invalidates found.
    const Column moved = *found;
    columns_.erase(found);
    // The index to counts places after the erase: A, B, C with A moved one step right becomes B, C
    // and then B, A, C.
    columns_.insert(columns_.begin() + to, moved);
    // insertWidget moves a box that is already in the splitter instead of adding it twice.
    row_->insertWidget(to, moved.box);
    storeChoice();
}

void ParallelTextsPanel::storeChoice() const { ui::preferences().setValue(kChosenKey, chosen()); }

void ParallelTextsPanel::refreshOffer() {
    offer_->clear();
    const QStringList shown = chosen();
    for (const text::TextInfo& info : shelf_.texts()) {
        const QString name = fromUtf8(info.name);
        // Texts in columns are not offered again, so adding and removing must call this; moving
        // need not.
        if (shown.contains(name)) continue;
        offer_->addItem(info.description.empty() ? name : name + QStringLiteral(" — ") + fromUtf8(info.description),
                        name);
    }
    const bool any = offer_->count() > 0;
    offer_->setEnabled(any);
    add_->setEnabled(any);
    if (columns_.empty())
        hint_->setText(shown.isEmpty() && !any
                           ? QStringLiteral("Не найдено ни одного текста Библии, кроме Синодального.")
                           : QStringLiteral("Выберите текст и нажмите «Добавить»: он встанет "
                                            "рядом с основным, стих к стиху."));
    hint_->setVisible(columns_.empty());
    rowArea_->setVisible(!columns_.empty());
}

void ParallelTextsPanel::follow(const text::VerseAddress& anchor, int globalY,
                                std::optional<text::VerseAddress> caret) {
    anchor_ = anchor;
    anchorY_ = globalY;
    caret_ = caret;
    alignColumns();
}

void ParallelTextsPanel::alignColumns() {
    if (!anchor_) return;
    for (const Column& column : columns_) {
        // An anchor at 500 on the screen and a page starting at 120 give y = 380. Each column is
        // measured on its own, as their pages may start at different heights.
        const int y = anchorY_ - column.view->viewport()->mapToGlobal(QPoint(0, 0)).y();
        column.view->alignVerse(*anchor_, y);
        // Marked after aligning, when the anchor's chapter is in the column; a caret in another
        // chapter shows no mark.
        column.view->markVerse(caret_);
    }
}

int ParallelTextsPanel::columnWidth() const {
    constexpr int kReadableLetters = 14;
    // Depends on the reader's font, so setReaderFont has to set the boxes' minimum again.
    return ui::lettersWidth(readerFont_, kReadableLetters);
}

void ParallelTextsPanel::focusChoice() { offer_->setFocus(Qt::ShortcutFocusReason); }

int ParallelTextsPanel::columnsTop() const {
    // Without columns the panel's own top stands in.
    if (columns_.empty()) return mapToGlobal(QPoint(0, 0)).y();
    return columns_.front().view->viewport()->mapToGlobal(QPoint(0, 0)).y();
}

void ParallelTextsPanel::setReaderFont(const QFont& font) {
    // Set first, as columnWidth reads it.
    readerFont_ = font;
    for (const Column& column : columns_) {
        column.view->setReaderFont(font);
        column.box->setMinimumWidth(columnWidth());
    }
    // The new size wraps the verses anew, and a column's rebuild restores a pixel value, not a
    // verse.
    alignColumns();
}

void ParallelTextsPanel::setShade(ParallelColumn::Shade shade) {
    shade_ = std::move(shade);
    for (const Column& column : columns_) column.view->setShade(shade_);
}

void ParallelTextsPanel::refreshShades() {
    for (const Column& column : columns_) column.view->refreshShades();
}

void ParallelTextsPanel::setWheelTarget(QWidget* target) {
    wheelTarget_ = target;
    for (const Column& column : columns_) column.view->setWheelTarget(target);
}

void ParallelTextsPanel::setPaper(QWidget* source) {
    // Columns added later get it from here; each installs its own event filter on it.
    paper_ = source;
    for (const Column& column : columns_) column.view->setPaper(source);
}

void ParallelTextsPanel::setCitationFormat(std::function<navigation::CitationFormat()> format) {
    format_ = std::move(format);
    for (const Column& column : columns_) column.view->setCitationFormat(format_);
}

}  // namespace lexaro::texts

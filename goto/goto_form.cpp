#include "goto/goto_form.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>

#include "goto/verse_address.h"
#include "ui/colour_value.h"
#include "ui/qt_text.h"

namespace lexaro::go {
namespace {

constexpr QSize kClientSize(355, 230);
constexpr QPoint kDesignPosition(244, 166);
constexpr int kItemHeight = 16;

QFrame* panel(QWidget* parent, QFrame::Shadow shadow, const QRect& geometry) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(shadow);
    frame->setGeometry(geometry);
    return frame;
}

QLabel* heading(const QString& caption, const QRect& geometry, QWidget* parent, const char* name) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFrameShape(QFrame::Panel);
    label->setFrameShadow(QFrame::Sunken);
    QFont font = label->font();
    font.setPixelSize(16);
    font.setBold(true);
    label->setFont(font);
    return label;
}

QListWidget* list(QFrame* frame, const QRect& geometry, const char* name) {
    auto* box = new QListWidget(frame);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(geometry);
    box->setSelectionMode(QAbstractItemView::SingleSelection);
    box->setUniformItemSizes(true);
    QPalette colours = box->palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::Text, colours.color(QPalette::ToolTipText));
    box->setPalette(colours);
    QFont font = box->font();
    font.setPixelSize(15);
    font.setBold(true);
    box->setFont(font);
    return box;
}

void addItem(QListWidget* box, const QString& text) {
    auto* item = new QListWidgetItem(text, box);
    item->setSizeHint(QSize(0, kItemHeight));
}

// Fills a list with "1" to count and selects the first, without it counting as a click.
void fillNumbers(QListWidget* box, int count) {
    const QSignalBlocker quiet(box);
    box->clear();
    for (int n = 1; n <= count; ++n) addItem(box, QString::number(n));
    box->setCurrentRow(0);
}

}  // namespace

GotoForm::GotoForm(const GotoTables& tables, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint), tables_(tables) {
    setObjectName(QStringLiteral("GotoForm"));
    setWindowTitle(QStringLiteral("Перейти к ..."));
    setModal(false);
    setFixedSize(kClientSize);
    move(kDesignPosition);
    QFont formFont = font();
    formFont.setPixelSize(11);
    setFont(formFont);
    buildControls();

    // The window's creation: Genesis with its 50 chapters and the 31 verses of chapter 1.
    {
        const QSignalBlocker quiet(kniga_);
        for (const auto& name : tables_.names()) addItem(kniga_, ui::toQString(name));
        kniga_->setCurrentRow(0);
    }
    fillNumbers(glava_, tables_.chapters(1));
    fillNumbers(stih_, tables_.verses(1, 1));
}

void GotoForm::buildControls() {
    QFrame* outer = panel(this, QFrame::Sunken, rect());
    outer->setObjectName(QStringLiteral("Panel1"));
    outer->setLineWidth(1);
    QFrame* inner = panel(outer, QFrame::Sunken, outer->rect().adjusted(1, 1, -1, -1));
    inner->setObjectName(QStringLiteral("Panel2"));
    inner->setAutoFillBackground(true);
    ui::setColour(inner, QPalette::Window, inner->palette().color(QPalette::Midlight));

    heading(QStringLiteral("Книга                                "), QRect(6, 4, 214, 24), inner, "StaticText2");
    heading(QStringLiteral("Глава"), QRect(223, 4, 56, 24), inner, "StaticText1");
    heading(QStringLiteral("Стих   "), QRect(284, 4, 60, 24), inner, "StaticText3");

    kniga_ = list(panel(inner, QFrame::Sunken, QRect(5, 30, 217, 160)), QRect(1, 9, 208, 143), "kniga");
    glava_ = list(panel(inner, QFrame::Sunken, QRect(222, 30, 61, 160)), QRect(2, 10, 52, 142), "glava");
    stih_ = list(panel(inner, QFrame::Sunken, QRect(283, 30, 63, 160)), QRect(2, 10, 53, 143), "stih");

    GO_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), inner);
    GO_->setObjectName(QStringLiteral("GO"));
    GO_->setGeometry(7, 195, 99, 28);
    GO_->setDefault(true);
    BitBtn2_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Отмена"), inner);
    BitBtn2_->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn2_->setGeometry(112, 195, 96, 28);
    BitBtn2_->setAutoDefault(false);

    setTabOrder(GO_, kniga_);
    setTabOrder(kniga_, glava_);
    setTabOrder(glava_, stih_);
    setTabOrder(stih_, BitBtn2_);

    // A click, or a move of the selection with the keys, counts as choosing.
    connect(kniga_, &QListWidget::currentRowChanged, this, &GotoForm::knigaClick);
    connect(kniga_, &QListWidget::itemClicked, this, &GotoForm::knigaClick);
    connect(glava_, &QListWidget::currentRowChanged, this, &GotoForm::glavaClick);
    connect(glava_, &QListWidget::itemClicked, this, &GotoForm::glavaClick);
    for (QListWidget* box : {kniga_, glava_, stih_})
        connect(box, &QListWidget::itemDoubleClicked, this, &GotoForm::GOClick);
    connect(GO_, &QPushButton::clicked, this, &GotoForm::GOClick);
    connect(BitBtn2_, &QPushButton::clicked, this, &GotoForm::BitBtn2Click);
}

void GotoForm::showDialog() {
    show();
    raise();
    activateWindow();
}

int GotoForm::selectedBook() const { return std::max(kniga_->currentRow(), 0) + 1; }

void GotoForm::knigaClick() {
    const int book = selectedBook();
    fillNumbers(glava_, tables_.chapters(book));
    fillNumbers(stih_, tables_.verses(book, 1));
}

void GotoForm::glavaClick() {
    if (glava_->currentRow() < 0) return;
    fillNumbers(stih_, tables_.verses(selectedBook(), glava_->currentRow() + 1));
}

void GotoForm::GOClick() {
    const int startOffset = tables_.bookStart(selectedBook());
    const std::string verseText = go::verseText(stih_->currentRow() + 1);
    const std::string chapterText = go::chapterText(glava_->currentRow() + 1);
    emit goToChapterVerse(chapterText, verseText, startOffset);
    hide();
}

void GotoForm::BitBtn2Click() { hide(); }

}  // namespace lexaro::go

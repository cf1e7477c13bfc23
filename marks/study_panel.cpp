/*
 * Shows the reader's marks as a list with a search field and four filter boxes, and turns what the
 * reader does there into signals. A change of the search or of a box emits filterChanged; the
 * receiver can then read filter() and hand back rows through showRows(). Rows are known by their
 * position in the list, so the numbers in rowChosen and rowDeleteRequested, like currentRow(),
 * refer to the vector last given to showRows(). The boxes are read by index, where 0 stands for no
 * restriction, or for Bible order in the order box.
 */
#include "marks/study_panel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "marks/highlight_colours.h"
#include "text/russian_plural.h"
#include "ui/accessibility.h"
#include "ui/theme.h"

namespace lexaro::marks {

StudyPanel::StudyPanel(QWidget* parent) : QDockWidget(QStringLiteral("Мои заметки"), parent) {
    setObjectName(QStringLiteral("StudyPanel"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea | Qt::BottomDockWidgetArea);
    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);

    search_ = new QLineEdit(contents);
    search_->setObjectName(QStringLiteral("StudySearch"));
    search_->setPlaceholderText(QStringLiteral("Искать в заметках"));
    search_->setClearButtonEnabled(true);
    ui::nameForReaders(search_, QStringLiteral("Искать в заметках"));
    layout->addWidget(search_);

    auto* filters = new QGridLayout;
    auto combo = [contents](const char* name, const QString& spoken, const QStringList& items) {
        auto* box = new QComboBox(contents);
        box->setObjectName(QString::fromLatin1(name));
        box->addItems(items);
        // Narrow enough for the panel beside the text at any scale; the list shows whole items.
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // The box asks for room for six characters and an icon instead of its longest item, so a
        // long label does not widen the panel.
        box->setMinimumContentsLength(6);
        ui::nameForReaders(box, spoken);
        return box;
    };
    // filter() casts the index straight to Kind, so these items must keep the enum's order: 0 All,
    // 1 Highlights, 2 Notes.
    kind_ = combo("StudyKind", QStringLiteral("Вид"),
                  {QStringLiteral("Все отметки"), QStringLiteral("Выделения"), QStringLiteral("Заметки")});
    colour_ = combo("StudyColour", QStringLiteral("Цвет"), {QStringLiteral("Все цвета")});
    for (const study::Colour colour : study::kColours) colour_->addItem(highlightName(colour));
    ui::followTheme(colour_, [this] {  // the squares show the shades of the theme shown now
        for (std::size_t colour = 0; colour < study::kColours.size(); ++colour)
            colour_->setItemIcon(static_cast<int>(colour) + 1, highlightIcon(study::kColours[colour]));
    });
    label_ = combo("StudyLabel", QStringLiteral("Метка"), {QStringLiteral("Все метки")});
    order_ = combo("StudyOrder", QStringLiteral("Порядок"), {QStringLiteral("По книгам"), QStringLiteral("По дате")});
    filters->addWidget(kind_, 0, 0);
    filters->addWidget(colour_, 0, 1);
    filters->addWidget(label_, 1, 0);
    filters->addWidget(order_, 1, 1);
    layout->addLayout(filters);

    auto* head = new QHBoxLayout;
    header_ = new QLabel(contents);
    header_->setObjectName(QStringLiteral("StudyHeader"));
    header_->setWordWrap(true);
    head->addWidget(header_, 1);
    more_ = new QToolButton(contents);
    more_->setObjectName(QStringLiteral("StudyActions"));
    more_->setText(QStringLiteral("Действия"));
    more_->setPopupMode(QToolButton::InstantPopup);
    actions_ = new QMenu(more_);
    actions_->setObjectName(QStringLiteral("StudyActionsMenu"));
    more_->setMenu(actions_);
    ui::nameForReaders(more_, QStringLiteral("Действия с заметками"));
    head->addWidget(more_);
    layout->addLayout(head);

    list_ = new QListWidget(contents);
    list_->setObjectName(QStringLiteral("StudyList"));
    list_->setWordWrap(true);
    list_->setUniformItemSizes(false);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    ui::nameForReaders(list_, QStringLiteral("Список заметок и выделений"));
    list_->installEventFilter(this);
    layout->addWidget(list_, 1);
    setWidget(contents);

    connect(search_, &QLineEdit::textChanged, this, &StudyPanel::filterChanged);
    for (QComboBox* box : {kind_, colour_, label_, order_})
        connect(box, &QComboBox::currentIndexChanged, this, &StudyPanel::filterChanged);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { emit rowChosen(list_->row(item)); });
    connect(list_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { emit rowChosen(list_->row(item)); });
    // The position comes in the viewport's coordinates, so it is mapped from the viewport and not
    // from the list with its frame.
    connect(list_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { actions_->popup(list_->viewport()->mapToGlobal(at)); });
}

StudyPanel::Filter StudyPanel::filter() const {
    Filter chosen;
    chosen.search = search_->text().trimmed();
    chosen.kind = static_cast<Kind>(kind_->currentIndex());
    // Undoes the shift by one that "Все цвета" causes: item 1 gives kColours[0], item 3 gives
    // kColours[2], and item 0 leaves the colour unset.
    if (const int colour = colour_->currentIndex(); colour > 0)
        chosen.colour = study::kColours[static_cast<std::size_t>(colour - 1)];
    chosen.label = label_->currentIndex() > 0 ? label_->currentText() : QString();
    chosen.byDate = order_->currentIndex() == 1;
    return chosen;
}

void StudyPanel::setLabels(const QStringList& labels) {
    const QString chosen = label_->currentIndex() > 0 ? label_->currentText() : QString();
    // Clearing and refilling change the current index; blocked, they cause no filterChanged for a
    // choice that is only passing. The blocker holds label_'s signals and not the panel's own, so
    // the emit at the end still goes out.
    const QSignalBlocker quiet(label_);
    label_->clear();
    label_->addItem(QStringLiteral("Все метки"));
    label_->addItems(labels);
    // indexOf gives -1 for a label that is gone, so adding 1 falls back to item 0; a label found
    // at 2 is item 3, after "Все метки".
    const int kept = chosen.isEmpty() ? 0 : int(labels.indexOf(chosen)) + 1;
    label_->setCurrentIndex(kept);
    if (!chosen.isEmpty() && kept == 0) emit filterChanged();  // the label chosen is gone
}

void StudyPanel::showRows(const std::vector<Row>& rows, const QString& shortBecause) {
    list_->setUpdatesEnabled(false);
    list_->clear();
    for (const Row& row : rows) {
        // Given list_ as its parent, the item appends itself and belongs to the list, which
        // deletes it at the next clear().
        auto* item = new QListWidgetItem(row.icon, row.reference + QStringLiteral(" — ") + row.text, list_);
        item->setToolTip(row.tip);
    }
    list_->setUpdatesEnabled(true);
    const auto count = static_cast<long long>(rows.size());
    header_->setText(QStringLiteral("Показано: ") +
                     QString::fromStdString(text::countedNoun(count, "отметка", "отметки", "отметок")) +
                     (shortBecause.isEmpty() ? QString() : QStringLiteral("\n") + shortBecause));
}

int StudyPanel::currentRow() const { return list_->currentRow(); }

QString StudyPanel::header() const { return header_->text(); }

void StudyPanel::open() {
    show();
    // Brings the panel forward when it is tabbed with other docks; show() alone could leave it
    // behind them. The old search is then selected so that typing replaces it.
    raise();
    search_->setFocus();
    search_->selectAll();
}

bool StudyPanel::eventFilter(QObject* watched, QEvent* event) {
    // Enter goes to the row's verse, Delete removes its mark.
    if (watched == list_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Taking the key here keeps the list from emitting itemActivated as well, which would send
        // rowChosen a second time. Key_Return is the main key, Key_Enter the keypad's.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && list_->currentRow() >= 0) {
            emit rowChosen(list_->currentRow());
            return true;
        }
        if (key->key() == Qt::Key_Delete && list_->currentRow() >= 0) {
            emit rowDeleteRequested(list_->currentRow());
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}

}  // namespace lexaro::marks

#include "reader/contents_tree.h"

#include <QHeaderView>
#include <QKeyEvent>

#include "forms/icons.h"
#include "reader/reader_place.h"
#include "ui/qt_text.h"

namespace lexaro::reader {
namespace {

constexpr int kImageRole = Qt::UserRole;

QIcon iconOf(navigation::NodeImage image) {
    switch (image) {
        case navigation::ClosedBookImage: return forms::icon(forms::Icon::BookClosed);
        case navigation::OpenBookImage: return forms::icon(forms::Icon::BookOpen);
        case navigation::MapImage: return forms::icon(forms::Icon::Map);
    }
    return {};
}

}  // namespace

ContentsTree::ContentsTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("T"));
    setHeaderHidden(true);
    setColumnCount(1);
    // Long titles scroll sideways rather than being cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);

    QPalette colours = palette();
    colours.setColor(QPalette::Base, colours.color(QPalette::Midlight));
    setPalette(colours);
    QFont treeFont = font();
    treeFont.setPixelSize(12);
    treeFont.setBold(true);
    setFont(treeFont);

    std::vector<QTreeWidgetItem*> parents;  // the last node seen on each level
    for (const auto& entry : navigation::contentsNodes()) {
        auto* item = entry.level == 0 ? new QTreeWidgetItem(this) : new QTreeWidgetItem(parents[entry.level - 1]);
        item->setText(0, ui::toQString(entry.label));
        item->setToolTip(0, item->text(0));
        setImage(item, entry.image);
        parents.resize(entry.level);
        parents.push_back(item);
        nodes_.push_back(item);
    }

    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { setImage(item, navigation::OpenBookImage); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { setImage(item, navigation::ClosedBookImage); });
}

int ContentsTree::indexOf(const QTreeWidgetItem* item) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i] == item) return static_cast<int>(i);
    return -1;
}

navigation::NodeImage ContentsTree::imageOf(int absoluteIndex) const {
    return static_cast<navigation::NodeImage>(nodes_[absoluteIndex]->data(0, kImageRole).toInt());
}

void ContentsTree::setImage(QTreeWidgetItem* item, navigation::NodeImage image) {
    item->setData(0, kImageRole, static_cast<int>(image));
    item->setIcon(0, iconOf(image));
}

int ContentsTree::markBook(std::string_view title) {
    if (markedNode_ != 0) setImage(nodes_[markedNode_], navigation::ClosedBookImage);
    const auto& entries = navigation::contentsNodes();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].label != title) continue;
        QTreeWidgetItem* item = nodes_[i];
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
        setCurrentItem(item);
        scrollToItem(item);
        setImage(item, navigation::OpenBookImage);
        markedNode_ = static_cast<int>(i);
        return markedNode_;
    }
    return 0;
}

void ContentsTree::mouseDoubleClickEvent(QMouseEvent* event) {
    QTreeWidget::mouseDoubleClickEvent(event);
    emit nodeActivated();
}

void ContentsTree::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit nodeActivated();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ContentsTree::followPlace(const PlaceChange& change) {
    if (change.source == PlaceChange::Source::Caret && change.book > 0) markBook(change.title);
}

}  // namespace lexaro::reader

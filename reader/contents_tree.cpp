#include "reader/contents_tree.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QStyle>
#include <algorithm>

#include "forms/icons.h"
#include "reader/reader_place.h"
#include "ui/accessibility.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

constexpr int kDescribedRole = Qt::UserRole + 1;  // the node's tooltip has been completed

QIcon iconOf(navigation::NodeImage image) {
    switch (image) {
        case navigation::ClosedBookImage: return forms::icon(forms::Icon::BookClosed);
        case navigation::OpenBookImage: return forms::icon(forms::Icon::BookOpen);
        case navigation::MapImage: return forms::icon(forms::Icon::Map);
    }
    return {};
}

// A node works out its image whenever it is drawn, from whether it is expanded and whether it
// marks the caret's book, so that no way of expanding or collapsing (keys, "*", the mouse, code)
// can leave a stale image behind, nor give a leaf or a map the open book.
class ContentsNode : public QTreeWidgetItem {
public:
    explicit ContentsNode(navigation::NodeImage ownImage) : ownImage_(ownImage) {}

    navigation::NodeImage image() const {
        const bool open = marked_ || (childCount() > 0 && isExpanded());
        return open ? navigation::OpenBookImage : ownImage_;
    }
    void setMarked(bool marked) {
        marked_ = marked;
        emitDataChanged();
    }

    QVariant data(int column, int role) const override {
        if (column == 0 && role == Qt::DecorationRole) return iconOf(image());
        return QTreeWidgetItem::data(column, role);
    }

private:
    navigation::NodeImage ownImage_;
    bool marked_ = false;
};

// Every node of the tree is made as a ContentsNode.
ContentsNode* contentsNode(QTreeWidgetItem* item) { return static_cast<ContentsNode*>(item); }

}  // namespace

ContentsTree::ContentsTree(QWidget* parent) : QTreeWidget(parent) {
    setObjectName(QStringLiteral("T"));
    ui::nameForReaders(this, QStringLiteral("Содержание"), QStringLiteral("Enter открывает книгу, главу или карту"));
    setHeaderHidden(true);
    setColumnCount(1);
    // Long titles scroll sideways rather than being cut short.
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    setIndentation(19);
    setIconSize(QSize(16, 16));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setExpandsOnDoubleClick(true);

    ui::followThemeColour(this, QPalette::Base, QPalette::Midlight);
    QFont treeFont = font();
    treeFont.setPixelSize(12);
    treeFont.setBold(true);
    setFont(treeFont);

    std::vector<QTreeWidgetItem*> parents;  // the last node seen on each level
    for (const auto& entry : navigation::contentsNodes()) {
        auto* item = new ContentsNode(entry.image);
        if (entry.level == 0)
            addTopLevelItem(item);
        else
            parents[entry.level - 1]->addChild(item);
        item->setText(0, ui::toQString(entry.label));
        item->setToolTip(0, item->text(0));
        parents.resize(entry.level);
        parents.push_back(item);
        nodes_.push_back(item);
    }
}

int ContentsTree::indexOf(const QTreeWidgetItem* item) const {
    for (std::size_t i = 0; i < nodes_.size(); ++i)
        if (nodes_[i] == item) return static_cast<int>(i);
    return -1;
}

navigation::NodeImage ContentsTree::imageOf(int absoluteIndex) const {
    return contentsNode(nodes_[absoluteIndex])->image();
}

int ContentsTree::markBook(std::string_view title) {
    if (markedNode_ != 0) contentsNode(nodes_[markedNode_])->setMarked(false);
    const auto& entries = navigation::contentsNodes();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].label != title) continue;
        QTreeWidgetItem* item = nodes_[i];
        for (QTreeWidgetItem* parent = item->parent(); parent; parent = parent->parent()) parent->setExpanded(true);
        setCurrentItem(item);
        scrollToItem(item);
        contentsNode(item)->setMarked(true);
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
    // Space as well: a reader who steps through the tree with the arrows opens what is chosen.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter ||
        (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier)) {
        emit nodeActivated();
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void ContentsTree::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // The tree view tells screen readers its new current row as the focus even while the focus is
    // elsewhere, and the tree follows every place the text reaches: the reader of the text would
    // hear the tree. Without the focus, the row changes as in any item view, untold.
    if (hasFocus())
        QTreeWidget::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

void ContentsTree::followPlace(const PlaceChange& change) {
    if (change.source == PlaceChange::Source::Caret && change.book > 0) markBook(change.title);
}

int ContentsTree::wholeTitlesWidth() const {
    const QFontMetrics metrics(font());
    // Beside the text: the image, the gap after it and the item's margins on both sides.
    const int itemRoom = iconSize().width() + 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 6;
    int widest = 0;
    for (const QTreeWidgetItem* node : nodes_) {
        int depth = rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* above = node->parent(); above; above = above->parent()) ++depth;
        widest = std::max(widest, depth * indentation() + itemRoom + metrics.horizontalAdvance(node->text(0)));
    }
    return widest + 2 * frameWidth() + style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

bool ContentsTree::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip && describe) {
        QTreeWidgetItem* item = itemAt(static_cast<QHelpEvent*>(event)->pos());
        // Asked once per node: the answer becomes the node's tooltip.
        if (item && !item->data(0, kDescribedRole).toBool()) {
            item->setData(0, kDescribedRole, true);
            const QString more = describe(item->text(0));
            if (!more.isEmpty()) item->setToolTip(0, item->text(0) + u'\n' + more);
        }
    }
    return QTreeWidget::viewportEvent(event);
}

}  // namespace lexaro::reader

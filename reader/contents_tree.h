#pragma once
// The contents tree "T": testaments, books, commentaries and supplements, with the current
// book marked by an open-book image.

#include <QTreeWidget>
#include <functional>
#include <string_view>
#include <vector>

#include "navigation/contents.h"

namespace lexaro::reader {

struct PlaceChange;

class ContentsTree : public QTreeWidget {
    Q_OBJECT
public:
    explicit ContentsTree(QWidget* parent = nullptr);

    int nodeCount() const { return static_cast<int>(nodes_.size()); }
    QTreeWidgetItem* node(int absoluteIndex) const { return nodes_[absoluteIndex]; }
    // -1 for no item.
    int indexOf(const QTreeWidgetItem* item) const;

    // The open book while the node is expanded with children under it or marks the caret's
    // book; otherwise the node's own image (a closed book or a map).
    navigation::NodeImage imageOf(int absoluteIndex) const;

    // Closes the previously marked node and marks, selects and shows the first node
    // labelled title (cp1251). Returns its index, or 0 when no node has that label.
    int markBook(std::string_view title);
    int markedNode() const { return markedNode_; }

    // The width that shows every title whole, each at its depth with its image, and the
    // vertical scroll bar beside them.
    int wholeTitlesWidth() const;

    // More about a node than its title, for its tooltip (where a text comes from); asked when
    // the tooltip is about to show, so that no module is read before a reader points at it.
    std::function<QString(const QString& title)> describe;

public slots:
    // Marks the book of the caret's place.
    void followPlace(const lexaro::reader::PlaceChange& change);

signals:
    // A double-click anywhere in the tree, Enter or Space.
    void nodeActivated();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    std::vector<QTreeWidgetItem*> nodes_;  // top-to-bottom order
    int markedNode_ = 0;
};

}  // namespace lexaro::reader

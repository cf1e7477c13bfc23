#pragma once
// Paints a list's rows as wrapped rich text (FoundVersesModel::MarkedTextRole), so that a found
// verse shows whole, with its matched words marked.

#include <QStyledItemDelegate>

class QTextDocument;

namespace lexaro::search {

class MarkedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The row's text laid out to the width the view gives it.
    void layOut(QTextDocument& document, const QStyleOptionViewItem& option, const QModelIndex& index) const;
};

}  // namespace lexaro::search

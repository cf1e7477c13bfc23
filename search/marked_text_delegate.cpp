#include "search/marked_text_delegate.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

#include "search/found_verses_model.h"

namespace lexaro::search {
namespace {

constexpr int kMargin = 3;  // around the text, inside the row

int textWidth(const QStyleOptionViewItem& option) {
    // The viewport's width, the same when a row is measured and when it is painted, so that the
    // text wraps alike both times.
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    const int width = view ? view->viewport()->width() : option.rect.width();
    return std::max(width - 2 * kMargin, 40);
}

}  // namespace

void MarkedTextDelegate::layOut(QTextDocument& document, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    document.setDefaultFont(option.font);
    document.setDocumentMargin(0);
    document.setHtml(index.data(FoundVersesModel::MarkedTextRole).toString());
    document.setTextWidth(textWidth(option));
}

void MarkedTextDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    item.text.clear();  // the style draws the row's background and focus; the text is ours
    const QStyle* style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    QTextDocument document;
    layOut(document, option, index);
    QAbstractTextDocumentLayout::PaintContext context;
    const bool selected = option.state & QStyle::State_Selected;
    context.palette.setColor(
        QPalette::Text, option.palette.color(QPalette::Active, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->save();
    painter->translate(option.rect.topLeft() + QPoint(kMargin, kMargin));
    painter->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize MarkedTextDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QTextDocument document;
    layOut(document, option, index);
    return QSize(textWidth(option) + 2 * kMargin, static_cast<int>(std::ceil(document.size().height())) + 2 * kMargin);
}

}  // namespace lexaro::search

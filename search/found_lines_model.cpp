/*
 * Serves the lines of a FoundHits owned elsewhere to a list view, keeping only a flag that tells
 * whether they are shown.
 */
#include "search/found_lines_model.h"

#include <QSize>

#include "ui/qt_text.h"

namespace lexaro::search {

FoundLinesModel::FoundLinesModel(const FoundHits& found, QObject* parent) : QAbstractListModel(parent), found_(found) {}

// Call this after the search result has been filled: rowCount reads its size directly, and the
// reset makes the view ask for it anew.
void FoundLinesModel::reload() {
    beginResetModel();
    empty_ = false;
    endResetModel();
}

void FoundLinesModel::clear() {
    beginResetModel();
    empty_ = true;
    endResetModel();
}

int FoundLinesModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || empty_) return 0;
    return static_cast<int>(found_.result.lines.size());
}

QVariant FoundLinesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    if (role == Qt::DisplayRole) return ui::toQString(found_.result.lines[index.row()]);
    if (role == Qt::SizeHintRole) return QSize(0, kLineHeight);
    return {};
}

}  // namespace lexaro::search

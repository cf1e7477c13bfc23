#pragma once
// The found-word list's lines, read from the search state as the view asks for them, so that
// tens of thousands of lines appear at once.

#include <QAbstractListModel>

#include "search/found_hits.h"

namespace lexaro::search {

class FoundLinesModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int kLineHeight = 13;

    explicit FoundLinesModel(const FoundHits& found, QObject* parent = nullptr);

    // The lines changed as a whole (a new search, or an emptied list).
    void reload();
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const FoundHits& found_;
    bool empty_ = true;
};

}  // namespace lexaro::search

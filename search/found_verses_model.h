#pragma once
// The word search's found verses as rows of the results panel: the reference and the verse's
// text, with the words the query matched marked. Rows are read from the engine as the view asks.

#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "search/word_search.h"

namespace lexaro::search {

class FoundVersesModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        MarkedTextRole = Qt::UserRole + 1,  // rich text: the reference in bold, the matched words marked
        ReferenceRole,                      // "Ин.3:16"
        TextStartRole,                      // where the verse's text begins in the scripture
        TextLengthRole,
    };

    explicit FoundVersesModel(const WordSearch& search, QObject* parent = nullptr);

    // A new answer: its verses in the Bible's order. The query marks the words.
    void show(const PreparedQuery& query, const WordSearchResult& found);
    void clear();
    // Only the verses of one book, or (0) all of them again.
    void narrowToBook(int book);
    int book() const { return book_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // "Ин.3:16" per row; with text, "[Ин.3:16] text" as copying a verse in the text writes it.
    QString copyText(const QModelIndexList& rows, bool withText) const;

private:
    void fillRows();

    const WordSearch& search_;
    std::optional<PreparedQuery> query_;
    std::vector<VerseId> found_;  // the whole answer
    std::vector<VerseId> rows_;   // what is shown: all of it, or one book's
    int book_ = 0;
};

}  // namespace lexaro::search

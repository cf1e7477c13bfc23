#pragma once
// Where the word search looks, chosen with one pick from a list: the named parts of the Bible,
// the book being read, or a range of books. The choice is remembered between sessions.

#include <QWidget>

#include "search/search_scope.h"
#include "text/book_table.h"

class QComboBox;

namespace lexaro::search {

class ScopeChooser : public QWidget {
    Q_OBJECT
public:
    explicit ScopeChooser(const text::BookTable& books, QWidget* parent = nullptr);

    SearchScope scope() const;
    // The book the reader is in, for "the current book".
    void setCurrentBook(int book);

signals:
    void scopeChanged();

private:
    void restore();
    void remember() const;
    void chosen();

    const text::BookTable& books_;
    QComboBox* list_;
    QComboBox* from_;
    QComboBox* to_;
    int currentBook_ = 1;
};

}  // namespace lexaro::search

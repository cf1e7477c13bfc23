#pragma once
// The found verses per book, one bar a book in the Bible's order. A bar is a button: it narrows
// the results to its book; "Все книги" widens them again.

#include <QAbstractButton>
#include <QWidget>
#include <array>

#include "text/book_table.h"

class QButtonGroup;
class QVBoxLayout;

namespace lexaro::search {

// One book's row: its abbreviation, a bar as long as its share of the largest count, the count.
class BookBar : public QAbstractButton {
    Q_OBJECT
public:
    BookBar(const QString& book, int count, int largest, int labelWidth, QWidget* parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int count_, largest_, labelWidth_;
};

class BookBarChart : public QWidget {
    Q_OBJECT
public:
    explicit BookBarChart(const text::BookTable& books, QWidget* parent = nullptr);

    // counts[book], book from 1; a book without verses has no bar.
    void showCounts(const std::array<int, text::kBibleBookCount + 1>& counts);
    // The bar of a book (nullptr when it has none), and the button back to all books.
    BookBar* bar(int book) const;
    QAbstractButton* allBooks() const { return allBooks_; }

signals:
    // 0: all books.
    void bookChosen(int book);

private:
    const text::BookTable& books_;
    QVBoxLayout* bars_;
    QButtonGroup* group_;
    QAbstractButton* allBooks_;
};

}  // namespace lexaro::search

/*
 * Lays out a column of checkable rows under one exclusive button group, with the book's number as
 * the button's id and 0 for "Все книги", so a click reaches bookChosen without a lookup.
 * showCounts replaces the rows from an array indexed by book. A row takes the shared largest count
 * and label width when it is built and paints itself from them, which keeps the labels aligned and
 * the bars on one scale; new counts therefore mean new rows.
 */
#include "search/book_bar_chart.h"

#include <QButtonGroup>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/qt_text.h"

namespace lexaro::search {

BookBar::BookBar(const QString& book, int count, int largest, int labelWidth, QWidget* parent)
    : QAbstractButton(parent), count_(count), largest_(largest), labelWidth_(labelWidth) {
    setText(book);
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("%1: %2").arg(book).arg(count));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize BookBar::sizeHint() const {
    const QFontMetrics metrics(font());
    return {labelWidth_ + metrics.horizontalAdvance(QStringLiteral("00000")) + 60, metrics.height() + 2};
}

void BookBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QPalette& colours = palette();
    if (isChecked() || underMouse())
        painter.fillRect(rect(), colours.color(isChecked() ? QPalette::Midlight : QPalette::Light));
    painter.setPen(colours.color(QPalette::WindowText));
    const QRect label(2, 0, labelWidth_, height());
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignLeft, text());
    const QString number = QString::number(count_);
    // Five zeros stand for the widest number expected, here as in sizeHint, so the longest bar
    // still leaves space for its count.
    const int numberWidth = metrics.horizontalAdvance(QStringLiteral("00000"));
    const int room = std::max(width() - label.right() - numberWidth - 8, 1);
    // With room 200 and a largest count of 20, a count of 5 gives a bar of 50 pixels; a tiny share
    // still gets one pixel, and a largest count of 0 does not divide by zero.
    const int length = std::max(1, room * count_ / std::max(largest_, 1));
    painter.fillRect(QRect(label.right() + 4, 2, length, height() - 4), colours.color(QPalette::Highlight));
    painter.drawText(QRect(label.right() + 8 + length, 0, numberWidth, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     number);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

BookBarChart::BookBarChart(const text::BookTable& books, QWidget* parent)
    : QWidget(parent), books_(books), group_(new QButtonGroup(this)) {
    setObjectName(QStringLiteral("bookChart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* all = new QToolButton(this);
    all->setObjectName(QStringLiteral("allBooks"));
    all->setText(QStringLiteral("Все книги"));
    all->setCheckable(true);
    all->setChecked(true);
    all->setAutoRaise(true);
    allBooks_ = all;
    layout->addWidget(all, 0, Qt::AlignLeft);
    bars_ = new QVBoxLayout;
    bars_->setContentsMargins(0, 0, 0, 0);
    bars_->setSpacing(0);
    layout->addLayout(bars_);
    layout->addStretch(1);
    group_->setExclusive(true);
    group_->addButton(allBooks_, 0);
    connect(group_, &QButtonGroup::idClicked, this, &BookBarChart::bookChosen);
}

void BookBarChart::showCounts(const std::array<int, text::kBibleBookCount + 1>& counts) {
    // A layout item does not own its widget, so both are deleted; a deleted button also leaves
    // group_ by itself, which frees its id for the new bar.
    while (QLayoutItem* item = bars_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const int largest = *std::max_element(counts.begin(), counts.end());
    const QFontMetrics metrics(font());
    int labelWidth = 0;
    // A pass of its own, since the widest abbreviation must be known before the first bar is
    // built. The second limit keeps the index inside counts if the table holds more books.
    for (int book = 1; book <= books_.count() && book <= text::kBibleBookCount; ++book)
        if (counts[book] > 0)
            labelWidth = std::max(labelWidth, metrics.horizontalAdvance(ui::toQString(books_.book(book).abbreviation)));
    for (int book = 1; book <= books_.count() && book <= text::kBibleBookCount; ++book) {
        if (counts[book] == 0) continue;
        auto* bar =
            new BookBar(ui::toQString(books_.book(book).abbreviation), counts[book], largest, labelWidth + 4, this);
        bar->setObjectName(QStringLiteral("bar%1").arg(book));
        bars_->addWidget(bar);
        group_->addButton(bar, book);
    }
    // The checked bar may just have been deleted. Checking from code does not raise idClicked, so
    // bookChosen stays silent here.
    allBooks_->setChecked(true);
}

BookBar* BookBarChart::bar(int book) const { return findChild<BookBar*>(QStringLiteral("bar%1").arg(book)); }

}  // namespace lexaro::search

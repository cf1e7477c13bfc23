/*
 * Offers the places a search can look in and turns the pick into a SearchScope. Each entry of the
 * main list carries an integer as its data, either a NamedScope value or one of two negative
 * codes, and the methods decide by that integer, not by the row. The constructor fills the lists,
 * then restores the saved choice and connects the signals last. After that, a pick by the user is
 * stored in the preferences and announced with scopeChanged.
 */
#include "search/scope_chooser.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>

#include "ui/accessibility.h"
#include "ui/preferences.h"
#include "ui/qt_text.h"

namespace lexaro::search {
namespace {

// The remembered choice: a named scope's short name, "book" or "range F L".
const QString kScopeKey = QStringLiteral("wordSearch/scope");
// These codes share the item data with the NamedScope values, so no named scope may have the value
// -1 or -2.
constexpr int kCurrentBook = -1;
constexpr int kRange = -2;

}  // namespace

ScopeChooser::ScopeChooser(const text::BookTable& books, QWidget* parent)
    : QWidget(parent), books_(books), list_(new QComboBox(this)), from_(new QComboBox(this)), to_(new QComboBox(this)) {
    setObjectName(QStringLiteral("scopeChooser"));
    list_->setObjectName(QStringLiteral("scope"));
    from_->setObjectName(QStringLiteral("scopeFrom"));
    to_->setObjectName(QStringLiteral("scopeTo"));
    list_->setToolTip(QStringLiteral("Где искать"));
    ui::nameForReaders(list_, list_->toolTip());
    ui::nameForReaders(from_, QStringLiteral("С книги"));
    ui::nameForReaders(to_, QStringLiteral("По книгу"));
    for (const NamedScope scope : namedScopes())
        list_->addItem(ui::toQString(scopeTitle(scope)), static_cast<int>(scope));
    // Added without a title: setCurrentBook writes it, finding the entry by its code.
    list_->addItem(QString(), kCurrentBook);
    list_->addItem(QStringLiteral("Книги с … по …"), kRange);
    list_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    for (int book = 1; book <= books_.count(); ++book) {
        from_->addItem(ui::toQString(books_.book(book).abbreviation), book);
        to_->addItem(ui::toQString(books_.book(book).abbreviation), book);
    }
    from_->setMaxVisibleItems(20);
    to_->setMaxVisibleItems(20);
    // The first list stays on its first row, so an untouched range spans the whole table.
    to_->setCurrentIndex(to_->count() - 1);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(list_);
    layout->addWidget(from_);
    auto* dash = new QLabel(QStringLiteral("—"), this);
    dash->setObjectName(QStringLiteral("scopeDash"));
    ui::markDecorative(dash);
    layout->addWidget(dash);
    layout->addWidget(to_);
    layout->addStretch(1);
    // The order matters: the lists and the dash must exist by now, and chosen() is called by hand
    // because activated reports only the user's picks, not the index that restore sets.
    setCurrentBook(1);
    restore();
    chosen();

    connect(list_, &QComboBox::activated, this, [this] {
        chosen();
        remember();
        emit scopeChanged();
    });
    for (QComboBox* end : {from_, to_})
        connect(end, &QComboBox::activated, this, [this] {
            remember();
            emit scopeChanged();
        });
}

SearchScope ScopeChooser::scope() const {
    const int choice = list_->currentData().toInt();
    if (choice == kCurrentBook) return SearchScope::books(currentBook_, currentBook_);
    if (choice == kRange) return SearchScope::books(from_->currentData().toInt(), to_->currentData().toInt());
    return SearchScope(static_cast<NamedScope>(choice));
}

// A number outside the table changes nothing. The title is written even when the book stays the
// same, which the constructor needs, as currentBook_ already starts at 1. Listeners hear of a new
// book only while the current-book entry is selected.
void ScopeChooser::setCurrentBook(int book) {
    if (book < 1 || book > books_.count()) return;
    const bool changes = book != currentBook_;
    currentBook_ = book;
    list_->setItemText(list_->findData(kCurrentBook),
                       QStringLiteral("Текущая книга (") + ui::toQString(books_.book(book).abbreviation) + u')');
    if (changes && list_->currentData().toInt() == kCurrentBook) emit scopeChanged();
}

void ScopeChooser::chosen() {
    const bool range = list_->currentData().toInt() == kRange;
    from_->setVisible(range);
    to_->setVisible(range);
    findChild<QLabel*>(QStringLiteral("scopeDash"))->setVisible(range);
}

// The current book is stored without its number, so a later session follows whatever book is
// current then.
void ScopeChooser::remember() const {
    const int choice = list_->currentData().toInt();
    QString value;
    if (choice == kCurrentBook)
        value = QStringLiteral("book");
    else if (choice == kRange)
        value = QStringLiteral("range %1 %2").arg(from_->currentData().toInt()).arg(to_->currentData().toInt());
    else
        value = ui::toQString(scopeShortName(static_cast<NamedScope>(choice)));
    ui::preferences().setValue(kScopeKey, value);
}

void ScopeChooser::restore() {
    const QString value = ui::preferences().value(kScopeKey).toString();
    const QStringList words = value.split(u' ');
    int choice = static_cast<int>(NamedScope::Bible);
    if (value == QLatin1String("book")) {
        choice = kCurrentBook;
    } else if (words.size() == 3 && words[0] == QLatin1String("range")) {
        // toInt gives 0 for a word that is no number, and the check on first refuses it. "range 5
        // 3" is refused too, leaving the Bible default.
        const int first = words[1].toInt(), last = words[2].toInt();
        if (first >= 1 && last >= first && last <= books_.count()) {
            choice = kRange;
            from_->setCurrentIndex(from_->findData(first));
            to_->setCurrentIndex(to_->findData(last));
        }
    } else if (const auto named = scopeOfShortName(ui::toCp1251(value))) {
        choice = static_cast<int>(*named);
    }
    list_->setCurrentIndex(list_->findData(choice));
}

}  // namespace lexaro::search

/*
 * Turns a typed reference into a chosen place in the text, or into a message under the box. Enter
 * runs go(), which reads the text against the book table, looks the place up if the reading
 * succeeded, and asks problemText() for a verdict. An empty verdict leads to placeChosen; any
 * other is shown in the label. The scripture is held by reference, so it must outlive the box.
 */
#include "goto/reference_box.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>

#include "text/cp1251.h"
#include "ui/accessibility.h"
#include "ui/qt_text.h"

namespace lexaro::go {
namespace {

// The names offered while typing: each book's abbreviation, its title (without the mark of the
// deuterocanonical books) and the other names it goes by.
QStringList bookNames(const text::BookTable& books) {
    QStringList names;
    for (int book = 1; book <= books.count(); ++book) {
        // Books are numbered from 1. The title is a copy, so cutting the two characters of the
        // mark leaves the book table as it was.
        std::string title = books.book(book).title;
        if (title.ends_with(" *")) title.resize(title.size() - 2);
        names << ui::toQString(books.book(book).abbreviation) << ui::toQString(title);
        for (const std::string& other : books.book(book).otherNames) names << ui::toQString(other);
    }
    return names;
}

// Names the books a name may stand for, so that the reader sees how to tell them apart; a start
// that many names share is only said to be one.
QString ambiguityText(const text::BookTable& books, const text::TypedReference& reference) {
    constexpr std::size_t kNamed = 6;
    const QString typed = QString::fromUtf8(reference.bookAsTyped);
    // Six candidates are still listed by abbreviation; a seventh switches to the general wording.
    if (reference.candidates.size() > kNamed)
        return QStringLiteral("С «%1» начинаются названия нескольких книг: уточните название.").arg(typed);
    QStringList named;
    for (const int book : reference.candidates) named << ui::toQString(books.book(book).abbreviation);
    // Both values go in through one arg() call, so a "%2" typed by the reader stays plain text
    // instead of being taken for the second placeholder.
    return QStringLiteral("«%1» подходит к нескольким книгам (%2): уточните название.")
        .arg(typed, named.join(QStringLiteral(", ")));
}

// Keeps the message short: 999999 is printed as it is, 1000000 and above as "> 999999".
QString number(int value) { return value >= 1'000'000 ? QStringLiteral("> 999999") : QString::number(value); }

}  // namespace

// The label is a child, so it is deleted with the box, but Qt::ToolTip makes it a window of its
// own that can reach outside the tool bar.
ReferenceBox::ReferenceBox(const text::Scripture& scripture, QWidget* parent)
    : QLineEdit(parent), scripture_(scripture), message_(new QLabel(this, Qt::ToolTip)) {
    setObjectName(QStringLiteral("ReferenceBox"));
    ui::nameForReaders(this, QStringLiteral("Перейти к месту"),
                       QStringLiteral("Книга, глава и стих, например «Ин 3:16», и Enter; Ctrl+L"));
    setPlaceholderText(QStringLiteral("Ин 3:16"));
    setToolTip(QStringLiteral("Перейти к месту (Ctrl+L): книга, глава и стих, например «Ин 3:16» или «1 Кор 13:4-7»"));
    setMaxLength(static_cast<int>(text::kLongestTypedReference));
    // Wide enough for a long reference such as "Евангелие от Иоанна 33:33"; the tool bar's
    // buttons keep their places after it.
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("Евангелие от Иоанна 33:33")) +
                  4 * fontMetrics().averageCharWidth());
    // The completer matches the whole text of the box, so names are offered only while the text is
    // still the beginning of one; "Ин 3" no longer matches "Ин".
    auto* completer = new QCompleter(bookNames(scripture.books()), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    setCompleter(completer);

    message_->setObjectName(QStringLiteral("ReferenceMessage"));
    message_->setWordWrap(false);
    message_->setMargin(fontMetrics().averageCharWidth() / 2 + 1);
    message_->hide();
    connect(this, &QLineEdit::returnPressed, this, &ReferenceBox::go);
    // textEdited reports the reader's edits only; setText() and clear() do not emit it.
    connect(this, &QLineEdit::textEdited, this, &ReferenceBox::hideMessage);
}

void ReferenceBox::takeFocus() {
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
}

// Problems of reading come first and return at once; the place is examined only for a reference
// that was read.
QString ReferenceBox::problemText(const text::Scripture& scripture, const text::TypedReference& reference,
                                  const navigation::ReferencePlace& place) {
    using text::ReferenceProblem;
    const QString book = QString::fromUtf8(reference.bookAsTyped);
    switch (reference.problem) {
        // Only this case leaves the switch, so the book number below is used only when a book was
        // recognised.
        case ReferenceProblem::None: break;
        case ReferenceProblem::Empty: return {};
        case ReferenceProblem::TooLong:
            return QStringLiteral("Ссылка длиннее %1 знаков.").arg(text::kLongestTypedReference);
        case ReferenceProblem::NotText:  // the box gives UTF-8 of its own; here for other callers
        case ReferenceProblem::NotAReference:
            return QStringLiteral("Не удается прочитать ссылку. Пример: Ин 3:16 или 1 Кор 13:4-7.");
        case ReferenceProblem::UnknownBook: return QStringLiteral("Нет книги с названием «%1».").arg(book);
        case ReferenceProblem::AmbiguousBook: return ambiguityText(scripture.books(), reference);
    }
    const QString abbreviation = ui::toQString(scripture.books().book(reference.book).abbreviation);
    switch (place.problem) {
        case navigation::PlaceProblem::None: return {};
        case navigation::PlaceProblem::NoChapter:
            return QStringLiteral("В книге %1 нет главы %2.").arg(abbreviation, number(place.missingNumber));
        case navigation::PlaceProblem::NoVerse:
            return QStringLiteral("В главе %1 книги %2 нет стиха %3.")
                .arg(QString::number(place.chapterOfVerse), abbreviation, number(place.missingNumber));
        case navigation::PlaceProblem::Reversed: return QStringLiteral("Конец отрывка стоит раньше его начала.");
    }
    return {};
}

void ReferenceBox::go() {
    const auto reference = text::readTypedReference(scripture_.books(), text().toStdString());
    // problemText() is empty for an empty reference too, so without this return go() would emit a
    // default place.
    if (reference.problem == text::ReferenceProblem::Empty) return;
    const auto place =
        reference.ok() ? navigation::locateReference(scripture_, reference) : navigation::ReferencePlace{};
    const QString problem = problemText(scripture_, reference, place);
    if (!problem.isEmpty()) {
        showMessage(problem);
        return;
    }
    // The message goes before the signal, whose receivers may take the focus and so empty the box;
    // the place is a local value and is unaffected.
    hideMessage();
    emit placeChosen(place.caret, place.selectionEnd);
}

void ReferenceBox::showMessage(const QString& text) {
    message_->setText(text);
    message_->adjustSize();
    // A window is positioned in screen coordinates, hence the mapping of the box's lower left
    // corner.
    message_->move(mapToGlobal(QPoint(0, height())));
    message_->show();
}

void ReferenceBox::hideMessage() { message_->hide(); }

void ReferenceBox::keyPressEvent(QKeyEvent* event) {
    // The first Escape only closes the message; with none showing, the key goes on to the line
    // edit.
    if (event->key() == Qt::Key_Escape && message_->isVisible()) {
        hideMessage();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void ReferenceBox::focusOutEvent(QFocusEvent* event) {
    hideMessage();
    // The base class runs before the clearing, so editingFinished is emitted while the reference
    // is still in the box.
    QLineEdit::focusOutEvent(event);
    // The reader moved on: an old reference would pass for the current place. A look at another
    // program, or the completer's list, is no moving on.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) clear();
}

void ReferenceBox::moveEvent(QMoveEvent* event) {
    // The label keeps its screen position when the box is moved by a new layout, so it is hidden
    // rather than left behind.
    hideMessage();
    QLineEdit::moveEvent(event);
}

}  // namespace lexaro::go

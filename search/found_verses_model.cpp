/*
 * Keeps a search's whole answer beside the rows now shown, and turns those rows into references,
 * plain text or marked HTML on request. A new answer, a clearing and a change of book each alter
 * the state inside a model reset and rebuild the rows from the whole answer. Only verse ids are
 * held, so the WordSearch must outlive the model.
 */
#include "search/found_verses_model.h"

#include <algorithm>

#include "navigation/menu_preparation.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

namespace lexaro::search {

FoundVersesModel::FoundVersesModel(const WordSearch& search, QObject* parent)
    : QAbstractListModel(parent), search_(search) {}

void FoundVersesModel::show(const PreparedQuery& query, const WordSearchResult& found) {
    beginResetModel();
    query_ = query;
    found_ = found.verses;
    // A new answer starts with all its books shown, whatever the previous one was narrowed to.
    book_ = 0;
    fillRows();
    endResetModel();
}

void FoundVersesModel::clear() {
    beginResetModel();
    query_.reset();
    found_.clear();
    book_ = 0;
    fillRows();
    endResetModel();
}

void FoundVersesModel::narrowToBook(int book) {
    beginResetModel();
    book_ = book;
    fillRows();
    endResetModel();
}

void FoundVersesModel::fillRows() {
    rows_.clear();
    if (book_ == 0) {
        rows_ = found_;
        return;
    }
    // Filtering from found_, not from the current rows, lets the user go from one book to another
    // or back to all without a new search. The copy keeps the answer's order.
    std::copy_if(found_.begin(), found_.end(), std::back_inserter(rows_),
                 [this](VerseId verse) { return search_.verses().book(verse) == book_; });
}

int FoundVersesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant FoundVersesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const VerseId verse = rows_[static_cast<std::size_t>(index.row())];
    const IndexedVerses& verses = search_.verses();
    switch (role) {
        case Qt::DisplayRole:
            return ui::toQString(verses.reference(verse)) + QLatin1Char(' ') + ui::toQString(verses.text(verse));
        case ReferenceRole: return ui::toQString(verses.reference(verse));
        case TextStartRole: return static_cast<int>(verses.textStart(verse));
        case TextLengthRole: return static_cast<int>(verses.text(verse).size());
        case MarkedTextRole: {
            // A cp1251 letter is one byte and one UTF-16 unit, so the marks' offsets hold in the QString.
            const QString text = ui::toQString(verses.text(verse));
            QString marked = QStringLiteral("<b>") + ui::toQString(verses.reference(verse)).toHtmlEscaped() +
                             QStringLiteral("</b>&nbsp; ");
            const ui::Theme& theme = ui::currentTheme();
            const QString markOpening = QStringLiteral("<span style=\"background-color:%1; color:%2\"><b><u>")
                                            .arg(theme.foundMarkBackground.name(), theme.foundMarkText.name());
            int at = 0;
            // query_ has a value here, since rows exist only after show() and clear() drops both.
            // The loop relies on marks that ascend without overlapping. For a mark at offset 3 of
            // length 4, characters 0 to 2 go in plain, 3 to 6 go inside the span, and at becomes
            // 7. Each piece is escaped after it is cut, because escaping the whole text first
            // would lengthen characters such as "&" and shift the offsets.
            for (const WordMark& mark : search_.marks(*query_, verse)) {
                marked += text.mid(at, mark.offset - at).toHtmlEscaped() + markOpening +
                          text.mid(mark.offset, mark.length).toHtmlEscaped() + QStringLiteral("</u></b></span>");
                at = mark.offset + mark.length;
            }
            // The text after the last mark, or the whole verse if there are no marks.
            return marked + text.mid(at).toHtmlEscaped();
        }
        default: return {};
    }
}

QString FoundVersesModel::copyText(const QModelIndexList& rows, bool withText) const {
    // A selection's indexes need not come in row order, so a copy is sorted to make the lines
    // follow the list.
    QModelIndexList ordered = rows;
    std::sort(ordered.begin(), ordered.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList lines;
    for (const QModelIndex& index : ordered) {
        const VerseId verse = rows_[static_cast<std::size_t>(index.row())];
        const std::string reference = search_.verses().reference(verse);
        lines << (withText ? ui::toQString(navigation::verseCopyText(
                                 {std::nullopt, std::string(search_.verses().text(verse)), reference}))
                           : ui::toQString(reference));
    }
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lexaro::search

#include "reader/parallel_panel.h"

#include <QAction>
#include <QFontMetrics>
#include <algorithm>

#include "navigation/citation.h"
#include "program/program_data.h"
#include "reader/reader_place.h"
#include "text/cp1251.h"
#include "ui/accessibility.h"
#include "ui/colour_value.h"
#include "ui/preferences.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

constexpr int kItemHeight = 13;  // the least height of an item
constexpr int kTextMargin = 4;   // beside an item's text, on each side
constexpr int kFirstWords = 6;   // of a passage, under its reference
const QString kFirstWordsKey = QStringLiteral("parallel/firstWords");

}  // namespace

ParallelPanel::ParallelPanel(const ProgramData& data, QWidget* parent)
    : ui::ChoosingList<QListWidget>(parent), data_(data), scripture_(data.scripture()) {
    setObjectName(QStringLiteral("Prl"));
    ui::nameForReaders(this, QStringLiteral("Параллельные места"));
    setFixedHeight(165);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);  // every item is given the widest item's size
    QFont listFont = font();
    listFont.setPixelSize(12);
    listFont.setBold(true);
    setFont(listFont);
    ui::followThemeColour(this, QPalette::Base, QPalette::Midlight);
    hide();
    onKeyStep = [this] { emit PrlClick(currentRow()); };
    connect(this, &QListWidget::clicked, this, [this] { emit PrlClick(currentRow()); });

    firstWords_ = new QAction(QStringLiteral("Первые слова мест"), this);
    firstWords_->setObjectName(QStringLiteral("ParallelFirstWords"));
    firstWords_->setCheckable(true);
    firstWords_->setChecked(ui::preferences().value(kFirstWordsKey, false).toBool());
    firstWords_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W));
    addAction(firstWords_);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(firstWords_, &QAction::toggled, this, [this](bool on) {
        ui::preferences().setValue(kFirstWordsKey, on);
        showItems();
    });
}

void ParallelPanel::setOn(bool on, const QColor& background) {
    on_ = on;
    if (on_) {
        ui::setColour(this, QPalette::Base, background);
        show();
    } else {
        hide();
    }
}

void ParallelPanel::followPlace(const PlaceChange& change) {
    if (!on_ || change.source != PlaceChange::Source::Caret || !change.ranToEnd) return;
    // The caret's verse by its address, not by the status bar's texts; on a chapter's marker there
    // is no verse, and the lookup finds nothing, as with the empty verse shown there.
    const auto& verse = change.address;
    ParallelLookup(std::to_string(change.book), verse ? std::to_string(verse->chapter) : std::string(),
                   verse ? std::to_string(verse->verse) : std::string());
}

void ParallelPanel::ParallelLookup(const std::string& bookText, const std::string& chapterText,
                                   const std::string& verseText) {
    clear();
    const auto list = data_.parallels().lookup(scripture_.books(), bookText, chapterText, verseText);
    if (!list.found) return;  // the entries of the last list found stay
    ParallelEntries_ = list.entries;
    itemTexts_ = list.items;
    showItems();
}

void ParallelPanel::showItems() {
    const int current = currentRow();
    clear();
    // An item is shown whole: the list scrolls sideways when one is wider than the panel. Its
    // tooltip gives the passage's verse, and the item its first words when the reader asks.
    const QFontMetrics metrics(font());
    const bool withWords = firstWords_->isChecked();
    QSize itemSize(0, std::max(kItemHeight, metrics.height() * (withWords ? 2 : 1)));
    for (std::size_t each = 0; each < itemTexts_.size(); ++each) {
        QString text = ui::toQString(itemTexts_[each]);
        QString tip = text;
        if (each < ParallelEntries_.size()) {
            const parallel::VerseEntry& entry = ParallelEntries_[each];
            const text::VerseRange verse{entry.book, entry.chapter, entry.verse, entry.chapter, entry.verse};
            if (const auto pieces = navigation::citationPieces(scripture_, data_.synodalText(), verse, {})) {
                tip += QLatin1Char('\n') + ui::toQString(pieces->verses);
                if (withWords)
                    text += QLatin1Char('\n') + ui::toQString(navigation::firstWords(pieces->verses, kFirstWords));
            }
        }
        for (const QString& line : text.split(QLatin1Char('\n')))
            itemSize.setWidth(std::max(itemSize.width(), metrics.horizontalAdvance(line) + 2 * kTextMargin));
        auto* row = new QListWidgetItem(text, this);
        row->setToolTip(tip);
    }
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(itemSize);
    if (current >= 0 && current < count()) setCurrentRow(current);
}

std::optional<PassageVisit> ParallelPanel::visit(int index) const {
    const int item = index < 0 ? 0 : index;
    if (item >= static_cast<int>(ParallelEntries_.size())) return std::nullopt;
    const parallel::VerseEntry entry = ParallelEntries_[item];
    const auto& books = scripture_.books();
    if (entry.book < 1 || entry.book > books.count()) return std::nullopt;
    const auto hits = scripture_.offsetsOf({entry.book, entry.chapter, entry.verse});
    if (!hits) return std::nullopt;

    PassageVisit visit{hits->chapter, hits->verse, entry, {}};
    if (item != count() - 1) {                                         // not the way back
        const parallel::VerseEntry& looked = ParallelEntries_.back();  // the verse whose passages are listed
        visit.note = cp1251::literal("Просмотр параллельных мест для ").str() + books.book(looked.book).abbreviation +
                     std::to_string(looked.chapter) + ':' + std::to_string(looked.verse);
    }
    return visit;
}

}  // namespace lexaro::reader

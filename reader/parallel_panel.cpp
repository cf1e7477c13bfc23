#include "reader/parallel_panel.h"

#include <QFontMetrics>
#include <algorithm>

#include "goto/verse_address.h"
#include "parallel/bible_parallels.h"
#include "reader/reader_place.h"
#include "text/cp1251.h"
#include "ui/accessibility.h"
#include "ui/colour_value.h"
#include "ui/qt_text.h"
#include "ui/theme.h"

namespace lexaro::reader {
namespace {

constexpr int kItemHeight = 13;  // the least height of an item
constexpr int kTextMargin = 4;   // beside an item's text, on each side

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

ParallelPanel::ParallelPanel(const text::Scripture& scripture, QWidget* parent)
    : ui::ChoosingList<QListWidget>(parent), scripture_(scripture) {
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
    const auto& current = change.state->current();
    ParallelLookup(std::to_string(change.book), trimmed(current.chapter), trimmed(current.verse));
}

void ParallelPanel::ParallelLookup(const std::string& bookText, const std::string& chapterText,
                                   const std::string& verseText) {
    clear();
    const auto list = parallel::bibleParallels().lookup(scripture_.books(), bookText, chapterText, verseText);
    if (!list.found) return;  // the entries of the last list found stay
    // An item is shown whole: the list scrolls sideways when one is wider than the panel, and its
    // tooltip gives it too.
    const QFontMetrics metrics(font());
    QSize itemSize(0, std::max(kItemHeight, metrics.height()));
    for (const auto& item : list.items) {
        const QString text = ui::toQString(item);
        itemSize.setWidth(std::max(itemSize.width(), metrics.horizontalAdvance(text) + 2 * kTextMargin));
        auto* row = new QListWidgetItem(text, this);
        row->setToolTip(text);
    }
    for (int i = 0; i < count(); ++i) item(i)->setSizeHint(itemSize);
    ParallelEntries_ = list.entries;
}

std::optional<PassageVisit> ParallelPanel::visit(int index) const {
    const int item = index < 0 ? 0 : index;
    if (item >= static_cast<int>(ParallelEntries_.size())) return std::nullopt;
    const parallel::VerseEntry entry = ParallelEntries_[item];
    const auto& books = scripture_.books();
    if (entry.book < 1 || entry.book > books.count()) return std::nullopt;
    const auto hits = go::findChapterVerse(scripture_, go::chapterText(entry.chapter), go::verseText(entry.verse),
                                           books.start(entry.book));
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

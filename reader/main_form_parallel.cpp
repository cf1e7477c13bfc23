// The main window's parallel-passages panel: the toggle, the lookup and visiting a passage.

#include <QListWidget>

#include "goto/verse_address.h"
#include "parallel/bible_parallels.h"
#include "reader/main_form.h"
#include "ui/qt_text.h"
#include "reader/text_view.h"
#include "text/cp1251.h"

namespace lexaro::reader {

// Looks up the passages parallel to a verse and lets the reader visit them. The lookup fills two
// lists in step: the visible rows, and the entries with book, chapter and verse numbers that a row
// index leads to. A click turns the row into an entry, finds its offsets in the text, scrolls
// there and then records the new place in the history. The last entry is the verse that was looked
// up, so the last row leads back to it.
void MainForm::ParallelLookup(const std::string& bookText, const std::string& chapterText,
                              const std::string& verseText) {
    Prl_->clear();
    const auto list = parallel::bibleParallels().lookup(scripture_.books(), bookText, chapterText, verseText);
    if (!list.found) return;  // the entries of the last list found stay
    for (const auto& item : list.items) {
        auto* row = new QListWidgetItem(ui::toQString(item), Prl_);
        row->setSizeHint(QSize(0, 13));
    }
    ParallelEntries_ = list.entries;
}

void MainForm::ParalButClick() {
    paralOn_ = !paralOn_;
    ParalBut_->setChecked(paralOn_);
    if (paralOn_) {
        // The background is taken from the text view each time the panel opens, so the two match.
        QPalette colours = Prl_->palette();
        colours.setColor(QPalette::Base, r_->palette().color(QPalette::Base));
        Prl_->setPalette(colours);
        Prl_->show();
    } else {
        Prl_->hide();
    }
    ShowPosition();
}

void MainForm::PrlClick() {
    ShowParallelEntry(Prl_->currentRow());
    // Recorded after the visit because the history takes the caret's offset, which must already be
    // the new place.
    history_.resetDepth();
    history_.push(r_->selectionStartOffset());
}

void MainForm::ShowParallelEntry(int index) {
    // The list reports row -1 when nothing is current, and that counts as the first row.
    const int item = index < 0 ? 0 : index;
    if (item >= static_cast<int>(ParallelEntries_.size())) return;
    const parallel::VerseEntry entry = ParallelEntries_[item];
    const auto& books = scripture_.books();
    // Books are numbered from 1, so the count itself is a valid number and 0 is not.
    if (entry.book < 1 || entry.book > books.count()) return;
    const auto hits = go::findChapterVerse(TextCopy(), go::chapterText(entry.chapter), go::verseText(entry.verse),
                                           books.start(entry.book));
    if (!hits) return;
    // The chapter first, then the verse, so the verse decides where the view ends up. Equal start
    // and end select nothing.
    ScrollToOffset(hits->chapter, hits->chapter);
    ScrollToOffset(hits->verse, hits->verse);

    std::string note;
    const bool returnItem = item == Prl_->count() - 1;
    // With four rows, rows 0 to 2 get a note naming the verse they were listed for, while row 3
    // returns to that verse and leaves the note empty.
    if (!returnItem) {
        const parallel::VerseEntry& looked = ParallelEntries_.back();  // the verse whose passages are listed
        note = cp1251::literal("Просмотр параллельных мест для ").str() + books.book(looked.book).abbreviation +
               std::to_string(looked.chapter) + ':' + std::to_string(looked.verse);
    }
    reference_.showPanels(books.book(entry.book).abbreviation,
                          cp1251::literal("Гл.").str() + std::to_string(entry.chapter),
                          cp1251::literal("Ст.").str() + std::to_string(entry.verse), note);
    refreshStatusBar();
    setWindowTitle(ui::toQString(books.book(entry.book).title));
}

}  // namespace lexaro::reader

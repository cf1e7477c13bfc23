#pragma once
// Everything the program reads, made once at start and handed to the windows and to the terminal
// commands: the text, both of its search engines, the go-to tables, the parallel passages and the
// readings' tables. Nobody else chooses the data, so windows over a test's fixture read that
// fixture throughout. What is costly to make is made on first use, so that a command that needs
// none pays nothing. A new source of data (another text, a store) becomes a member here.

#include <memory>
#include <mutex>
#include <optional>

#include "goto/goto_tables.h"
#include "lectionary/feast_table.h"
#include "lectionary/reading_table.h"
#include "parallel/parallel_lookup.h"
#include "search/search_engine.h"
#include "search/word_search.h"
#include "sword/sword_loader.h"
#include "text/scripture.h"
#include "text/synodal_text.h"

namespace lexaro {

class ProgramData {
public:
    // The Bible carried in the program, with the indexes built with it.
    ProgramData();
    // Another scripture, such as a test's fixture, which must outlive the data: its search index
    // is built for it, and it has no word index. The passages and readings are the program's.
    explicit ProgramData(const text::Scripture& scripture);
    ProgramData(const ProgramData&) = delete;
    ProgramData& operator=(const ProgramData&) = delete;
    ~ProgramData();

    const text::Scripture& scripture() const { return scripture_; }
    // The reader's own text, read verse by verse.
    const text::SynodalText& synodalText() const { return synodalText_; }
    const search::SearchEngine& searchEngine() const { return searchEngine_; }
    // What the go-to dialog and the terminal's references offer: books, chapters, verses.
    const go::GotoTables& gotoTables() const { return gotoTables_; }
    // The word search; null for a text without a word index.
    const search::WordSearch* wordSearch() const { return wordSearch_.get(); }
    // The parallel passages, indexed on first use.
    const parallel::ParallelIndex& parallels() const;
    // The readings' tables, read on first use.
    const lectionary::ReadingTable& readings() const;
    const lectionary::FeastTable& feasts() const;
    // The SWORD texts beside the reader's own; their library is loaded on the first question.
    bibles::SwordTexts& swordTexts() const;

private:
    const text::Scripture& scripture_;
    text::SynodalText synodalText_;
    search::SearchEngine searchEngine_;
    go::GotoTables gotoTables_;
    std::unique_ptr<search::WordSearch> wordSearch_;

    mutable std::once_flag parallelsRead_;
    mutable std::optional<parallel::ParallelIndex> parallels_;
    mutable std::once_flag readingsRead_;
    mutable std::optional<lectionary::ReadingTable> readings_;
    mutable std::once_flag feastsRead_;
    mutable std::optional<lectionary::FeastTable> feasts_;
    mutable std::once_flag swordTextsMade_;
    mutable std::unique_ptr<bibles::SwordTexts> swordTexts_;
};

}  // namespace lexaro

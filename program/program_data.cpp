/*
 * Binds one scripture to the text, search and go-to objects that read it, and puts off the
 * costlier tables until their getter is first called. The two constructors differ in where the
 * search indexes come from. Each lazy getter has a once flag of its own, so first calls made at
 * the same time from several threads still build one object, and later calls return that same
 * object.
 */
#include "program/program_data.h"

#include <string>
#include <vector>

#include "commentary/module_loader.h"
#include "lectionary/embedded_lectionary.h"
#include "search/embedded_search_index.h"
#include "search/word_index.h"
#include "text/book_table.h"
#include "text/embedded_bible.h"

namespace lexaro {

// Members are initialised in the order of their declaration, so scripture_ has to stay declared
// ahead of the members built from it.
ProgramData::ProgramData()
    : scripture_(text::Scripture::bible()),
      synodalText_(scripture_),
      searchEngine_(scripture_, search::embedded::searchIndex()),
      gotoTables_(scripture_),
      wordSearch_(std::make_unique<search::WordSearch>(scripture_, search::WordIndex::bible())) {}

ProgramData::ProgramData(const text::Scripture& scripture)
    : scripture_(scripture), synodalText_(scripture_), searchEngine_(scripture_), gotoTables_(scripture_) {}

ProgramData::~ProgramData() = default;

const parallel::ParallelIndex& ProgramData::parallels() const {
    std::call_once(parallelsRead_, [this] { parallels_.emplace(text::embedded::parallelText()); });
    return *parallels_;
}

// The tables were checked against the Bible when the program was built, so reading them finds no
// fault; they name the books of the program's book table, whatever the scripture.
const lectionary::ReadingTable& ProgramData::readings() const {
    // Should the parsing throw, the flag stays unset and the next call tries again.
    std::call_once(readingsRead_, [this] {
        std::vector<std::string> faults;
        readings_.emplace(lectionary::ReadingTable::parse(lectionary::embedded::lectionaryText(),
                                                          text::BookTable(text::BookTable::bibleEntries(), 0), faults));
    });
    return *readings_;
}

const lectionary::FeastTable& ProgramData::feasts() const {
    std::call_once(feastsRead_, [this] {
        std::vector<std::string> faults;
        feasts_.emplace(lectionary::FeastTable::parse(lectionary::embedded::feastsText(),
                                                      text::BookTable(text::BookTable::bibleEntries(), 0), faults));
    });
    return *feasts_;
}

bibles::SwordTexts& ProgramData::swordTexts() const {
    // The verse counts come from scripture_, so this result, unlike the readings, depends on which
    // constructor ran.
    std::call_once(swordTextsMade_, [this] {
        const std::string directory = commentary::programDirectory();
        swordTexts_ = std::make_unique<bibles::SwordTexts>(directory, bibles::defaultPlaces(directory),
                                                           bibles::verseCountsOf(scripture_));
    });
    return *swordTexts_;
}

}  // namespace lexaro

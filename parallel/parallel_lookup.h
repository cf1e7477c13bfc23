#pragma once
// The parallel passages of a verse: the references of its record in the table, listed as the
// panel shows them, and the verse itself as the last item to return to.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/book_table.h"

namespace lexaro::parallel {

// Book, chapter and verse of one list item; 8 bits each.
struct VerseEntry {
    std::uint8_t book = 0;
    std::uint8_t chapter = 0;
    std::uint8_t verse = 0;
    bool operator==(const VerseEntry&) const = default;
};

inline constexpr int kMaxEntries = 224;  // the references of a record and the return entry

struct ParallelList {
    bool found = false;               // false: no record; the list is empty and the entries stay as they were
    std::vector<std::string> items;   // cp1251: "Пс.88:12" ... "вернуться к Быт.1:1"
    std::vector<VerseEntry> entries;  // ParallelEntries: one per item
};

// The table read once into key → references; the later record wins where a key repeats.
class ParallelIndex {
public:
    // The index views the table: it must outlive the index.
    explicit ParallelIndex(std::string_view table);

    // bookText, chapterText, verseText: decimal numbers without blanks, as the caller has them.
    ParallelList lookup(const text::BookTable& books, std::string_view bookText, std::string_view chapterText,
                        std::string_view verseText) const;

    std::size_t recordCount() const { return records_.size(); }

private:
    std::string_view table_;
    std::unordered_map<std::uint32_t, std::string_view> records_;  // key → "B-C:V;B-C:V;"
};

}  // namespace lexaro::parallel

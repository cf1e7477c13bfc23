/*
 * Builds a ParallelList from the table's bytes without an index: one pass finds the key, then the
 * references behind it are cut into entries and their display labels. Entries and items grow in
 * pairs, so one position serves both. A found list ends with the place asked for.
 */
#pragma once
// The parallel lookup done the straightforward way: compare the key at every position of the
// whole table, take the reference list of the last match, and list it.

#include <string>
#include <string_view>

#include "parallel/parallel_lookup.h"

namespace lexaro::testing {

inline parallel::ParallelList scanParallels(std::string_view table, const text::BookTable& books,
                                            const std::string& bookText, const std::string& chapterText,
                                            const std::string& verseText) {
    parallel::ParallelList list;
    // The closing quote belongs to the key, so verse 1 does not match the key of verse 12.
    const std::string key = "!" + bookText + "-" + chapterText + ":" + verseText + "\"";
    std::string_view references;
    for (std::size_t p = 0; p + key.size() <= table.size(); ++p) {
        if (table.compare(p, key.size(), key) != 0) continue;
        const std::size_t from = p + key.size();
        const std::size_t closing = table.find("\"\r", from);
        references = table.substr(from, closing - from);
        list.found = true;
    }
    // An unknown key gives an empty list, without the closing entry, and its texts are not parsed
    // as numbers.
    if (!list.found) return list;
    while (!references.empty()) {
        // In "3-16:2;" the dash is at 1, the colon at 4 and the semicolon at 6, which gives book
        // 3, chapter 16, verse 2.
        const std::size_t dash = references.find('-');
        const std::size_t colon = references.find(':', dash);
        const std::size_t semicolon = references.find(';', colon);
        const std::string book(references.substr(0, dash));
        const std::string chapter(references.substr(dash + 1, colon - dash - 1));
        const std::string verse(references.substr(colon + 1, semicolon - colon - 1));
        list.entries.push_back({static_cast<std::uint8_t>(std::stoi(book)),
                                static_cast<std::uint8_t>(std::stoi(chapter)),
                                static_cast<std::uint8_t>(std::stoi(verse))});
        list.items.push_back(books.book(std::stoi(book)).abbreviation + chapter + ":" + verse);
        // The last reference needs its semicolon too: npos + 1 wraps to 0, so nothing would be
        // removed and the loop would not end.
        references.remove_prefix(semicolon + 1);
    }
    list.entries.push_back({static_cast<std::uint8_t>(std::stoi(bookText)),
                            static_cast<std::uint8_t>(std::stoi(chapterText)),
                            static_cast<std::uint8_t>(std::stoi(verseText))});
    list.items.push_back("\xE2\xE5\xF0\xED\xF3\xF2\xFC\xF1\xFF \xEA " + books.book(std::stoi(bookText)).abbreviation +
                         chapterText + ":" + verseText);  // "вернуться к "
    return list;
}

}  // namespace lexaro::testing

#pragma once
// Bookmarks as XBEL, the XML bookmark exchange format, to carry them to another machine.
//
// Written form: one <bookmark> per bookmark under <xbel version="1.0">, its <title> the label,
// its href "lexaro:" + the reference of its place + "#" + its text offset, e.g.
// "lexaro:Ин.3:16#3702642"; the reference is "Ин.3:16" on a verse, "Ин.3" on a chapter's
// marker line, "Ин." on a book's heading, empty before the first book. UTF-8 throughout.
//
// Reading takes the offset and checks that the reference is still the one of the place it
// names, so a file edited by hand or made for another text is refused rather than half taken.

#include <string>
#include <string_view>
#include <vector>

#include "storage/bookmark_file.h"
#include "storage/bookmark_store.h"
#include "text/scripture.h"

namespace lexaro::storage {

// Far beyond the 150 slots; a file with more bookmarks is refused, and so is a larger file.
inline constexpr std::size_t kMaxXbelBookmarks = 1000;
inline constexpr std::size_t kLargestXbelFile = std::size_t{4} << 20;

// The reference an address carries for a place (cp1251), as described above.
std::string placeReference(const text::Scripture& scripture, text::Offset offset);

// The XBEL document (UTF-8) for the bookmarks in order. Control characters of a label, which
// XML cannot carry, become blanks.
std::string writeXbel(const text::Scripture& scripture, const std::vector<BookmarkRecord>& bookmarks);

struct XbelReading {
    std::vector<BookmarkRecord> bookmarks;  // labels in cp1251; empty when refused
    std::string problem;                    // empty when the file was taken, else why not (English)
    bool ok() const { return problem.empty(); }
};

// The bookmarks of an XBEL document, all or none: bad XML, another root than <xbel>, a document
// type with its own declarations, a bookmark whose address is not a lexaro: one of this text,
// or more than kMaxXbelBookmarks bookmarks refuse the whole file. Bookmarks inside folders count;
// other entries (folders, separators, descriptions) are passed over.
XbelReading readXbel(const text::Scripture& scripture, std::string_view document);

struct ImportCount {
    int added = 0;
    int alreadyThere = 0;  // a bookmark with the same reference was there
    int didNotFit = 0;     // no slot was left
};

// Adds the bookmarks whose reference none of the store's has, in order, while slots remain.
ImportCount importBookmarks(const text::Scripture& scripture, BookmarkStore& store,
                            const std::vector<BookmarkRecord>& bookmarks);

}  // namespace lexaro::storage

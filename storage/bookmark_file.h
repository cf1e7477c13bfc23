#pragma once
// BibleBookmarks.dat: 260-byte records, no header, in tab order. Each record: a little-endian
// signed 32-bit text offset, a label length byte, 255 label bytes (cp1251).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lexaro::storage {

inline constexpr const char* kBookmarksFileName = "BibleBookmarks.dat";
inline constexpr std::size_t kBookmarkRecordSize = 260;
inline constexpr std::size_t kMaxLabelLength = 255;
inline constexpr int kBookmarkSlots = 150;
// The longest bookmarks file read: 256 MiB, a million records, far beyond the 150 slots. The
// records past the slots are kept and written back; a longer file is not read at all (it
// counts as unreadable), so it is never replaced by a part of itself.
inline constexpr std::size_t kLargestBookmarksFile = std::size_t{256} << 20;

struct BookmarkRecord {
    std::int32_t offset = 0;
    std::string label;  // cp1251, at most 255 bytes
    bool operator==(const BookmarkRecord&) const = default;
};

// The records of a file's bytes: size / 260 rounded half to even of them; a partial last
// record gives what it holds (its label cut to the bytes present). Labels are as stored.
std::vector<BookmarkRecord> parseBookmarks(std::string_view bytes);

// The file's bytes: one record per bookmark, labels cut to 255 bytes, the rest zero.
std::string serializeBookmarks(const std::vector<BookmarkRecord>& bookmarks);

}  // namespace lexaro::storage

/*
 * Converts the bookmark file's bytes to records and back. Every record has the same size, so
 * record i starts at i * 260 whatever the labels hold. Numbers are taken apart and put together
 * byte by byte, which keeps the file the same on hosts of either byte order.
 */
#include "storage/bookmark_file.h"

#include <algorithm>

namespace lexaro::storage {
namespace {

std::int32_t readInt32(std::string_view bytes) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<std::int32_t>(value);
}

void writeInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(bits >> (8 * i) & 0xFF));
}

// size / 260 to the nearest whole number, halves to the even one.
std::size_t recordCount(std::size_t size) {
    const std::size_t whole = size / kBookmarkRecordSize;
    const std::size_t rest = size % kBookmarkRecordSize;
    // 600 bytes are 2 records and 80 over, so the tail is dropped; 700 leave 180 over and count as
    // 3.
    if (rest * 2 > kBookmarkRecordSize) return whole + 1;
    // An exact half goes to the even count: 130 bytes give 0 records, 390 give 2.
    if (rest * 2 == kBookmarkRecordSize) return whole % 2 == 0 ? whole : whole + 1;
    return whole;
}

}  // namespace

std::vector<BookmarkRecord> parseBookmarks(std::string_view bytes) {
    std::vector<BookmarkRecord> records;
    const std::size_t count = recordCount(bytes.size());
    records.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // A partial last record holds more than half a record, so its offset and length are there.
        const std::string_view record = bytes.substr(i * kBookmarkRecordSize, kBookmarkRecordSize);
        BookmarkRecord bookmark;
        bookmark.offset = readInt32(record);
        // Through unsigned char, as a length above 127 in a signed char would become a huge
        // size_t.
        const std::size_t length = static_cast<unsigned char>(record[4]);
        bookmark.label = std::string(record.substr(5, std::min(length, record.size() - 5)));
        records.push_back(std::move(bookmark));
    }
    return records;
}

std::string serializeBookmarks(const std::vector<BookmarkRecord>& bookmarks) {
    std::string out;
    out.reserve(bookmarks.size() * kBookmarkRecordSize);
    for (const auto& bookmark : bookmarks) {
        const std::size_t start = out.size();
        writeInt32(out, bookmark.offset);
        const std::size_t length = std::min(bookmark.label.size(), kMaxLabelLength);
        out.push_back(static_cast<char>(length));
        out.append(bookmark.label, 0, length);
        // Fills up with zeros to the next record's start; 4 + 1 + 255 is 260, so no label is cut
        // here.
        out.resize(start + kBookmarkRecordSize, '\0');
    }
    return out;
}

}  // namespace lexaro::storage

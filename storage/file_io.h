#pragma once
// Reading a whole small file, and replacing one so that a failure at any moment leaves either
// the old file or the new one, never a mixture.

#include <functional>
#include <string>
#include <string_view>

namespace lexaro::storage {

enum class ReadStatus { Read, Missing, Unreadable };

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
};

ReadResult readWholeFile(const std::string& path);

// Writes a temporary file beside path, flushes it to the disk, then renames it over path.
// beforeRename runs between the two (a test can stop the process there). Returns false,
// with the previous file untouched and no temporary left, on any failure.
bool replaceFile(const std::string& path, std::string_view bytes, const std::function<void()>& beforeRename = {});

}  // namespace lexaro::storage

#pragma once
// Reading the program's small data files without trusting what lies at their names, and
// replacing one so that a failure at any moment leaves either the old file or the new one,
// never a mixture.

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "storage/regular_file.h"

namespace lexaro::storage {

struct ReadResult {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    std::string problem;  // why a file that exists was not read, in Russian (UTF-8)
};

// Both readers accept only a regular file and never block (see RegularFile): a FIFO, a device or
// a folder at the path is Unreadable, as is a file that cannot be opened or read.

// The first count bytes of the file, or all of it when it is shorter.
ReadResult readFileStart(const std::string& path, std::size_t count);

// The whole file. One longer than largest is Unreadable rather than cut short, so that nobody
// writes back a part of it in its place.
ReadResult readWholeFile(const std::string& path, std::size_t largest);

// Writes a temporary file (".NAME.tmp-" and six letters or digits) beside path, flushes it to the
// disk, then renames it over path. beforeRename runs between the two (a test can stop the
// process there). Returns false, with the previous file untouched and no temporary left, on any
// failure. Through a symbolic link the link's final target is replaced, the temporary written
// beside it. The new file takes the old one's mode, and its owner where the system allows; a
// file that did not exist gets what the umask gives. Only a regular file is ever replaced: a
// FIFO, a device or a folder at the path makes it fail.
// On failure errno tells why (ENOTSUP: what lies at path is no regular file).
bool replaceFile(const std::string& path, std::string_view bytes, const std::function<void()>& beforeRename = {});

// Whether replaceFile may write at path: nothing there yet, or a regular file at the end of its
// links. For a caller that asks before the work of making the bytes.
bool isReplaceable(const std::string& path);

// A damaged file's bytes kept under a new name beside path before anything replaces it:
// "NAME.damaged-YYYYMMDD-HHMMSS" (local time of when), with "-2", "-3"… after it should that name
// be taken; never over an existing file. The name written (with path's folder), or nothing when
// no copy could be made and flushed to the disk.
std::optional<std::string> keepDamagedCopy(const std::string& path, std::string_view bytes, std::time_t when);

// Removes the temporaries that a save of path killed before its rename left behind, beside path
// and beside its link's target: only names of the pattern above, only regular files, and none
// that a save in progress holds. For the program's start, before the files are read.
void removeStaleTemporaries(const std::string& path);

}  // namespace lexaro::storage

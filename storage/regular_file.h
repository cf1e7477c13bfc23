#pragma once
// A file the program reads that someone else may have put there: opened without blocking, so a
// FIFO or a device in its place never stalls the program, and accepted only when it is a
// regular file.

#include <cstdint>
#include <string>

namespace lexaro::storage {

enum class ReadStatus {
    Read,        // the file was read
    Missing,     // there is no such file
    Unreadable,  // it exists but cannot be read: no permission, not a regular file, too long, a read error
};

class RegularFile {
public:
    explicit RegularFile(const std::string& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    // Read here means open and ready: a regular file that could be opened for reading.
    ReadStatus status() const { return status_; }
    // Why a file that exists is refused, in Russian (UTF-8), as the system words it.
    const std::string& problem() const { return problem_; }
    // The size when it was opened.
    std::uint64_t size() const { return size_; }

    // Appends up to count bytes from offset to out (fewer at the end of the file); false, and
    // the file counts as unreadable from then on, on a read error.
    bool readAt(std::uint64_t offset, std::size_t count, std::string& out);

private:
    void refuse(ReadStatus status, std::string problem);

    int fd_ = -1;
    ReadStatus status_ = ReadStatus::Missing;
    std::string problem_;
    std::uint64_t size_ = 0;
};

}  // namespace lexaro::storage

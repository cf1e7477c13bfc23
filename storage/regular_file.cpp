#include "storage/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "text/system_error.h"

namespace lexaro::storage {
namespace {

constexpr auto kNotRegular = "Это не обычный файл";

}  // namespace

RegularFile::RegularFile(const std::string& path) {
    // Looked at before opening: opening a device can have effects of its own (a tape rewinds).
    struct stat before {};
    if (::stat(path.c_str(), &before) != 0) {
        // A path through a file that is no folder names nothing, as a missing folder does.
        refuse(errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Unreadable,
               text::systemErrorText(errno));
        return;
    }
    if (!S_ISREG(before.st_mode)) {
        refuse(ReadStatus::Unreadable, kNotRegular);
        return;
    }
    // O_NONBLOCK: the file may have been swapped for a FIFO since; a regular file reads the same.
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
        refuse(errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable, text::systemErrorText(errno));
        return;
    }
    struct stat opened {};
    if (::fstat(fd_, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        refuse(ReadStatus::Unreadable, kNotRegular);
        return;
    }
    status_ = ReadStatus::Read;
    size_ = static_cast<std::uint64_t>(opened.st_size);
}

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool RegularFile::readAt(std::uint64_t offset, std::size_t count, std::string& out) {
    if (status_ != ReadStatus::Read) return false;
    const std::size_t start = out.size();
    out.resize(start + count);
    std::size_t got = 0;
    while (got < count) {
        const ssize_t n = ::pread(fd_, out.data() + start + got, count - got, static_cast<off_t>(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            out.resize(start);
            refuse(ReadStatus::Unreadable, text::systemErrorText(errno));
            return false;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    out.resize(start + got);
    return true;
}

void RegularFile::refuse(ReadStatus status, std::string problem) {
    status_ = status;
    problem_ = std::move(problem);
    // The -1 below keeps the destructor from closing the same number twice, when it may already
    // belong to another file.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace lexaro::storage

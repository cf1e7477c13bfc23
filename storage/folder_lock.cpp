#include "storage/folder_lock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lexaro::storage {

FolderLock::FolderLock(const std::string& path) {
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;  // a FIFO there never blocks us
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0666);
    if (fd_ < 0) fd_ = ::open(path.c_str(), O_RDONLY | kFlags);  // left by another user, or a read-only folder
    if (fd_ < 0) return;
    struct stat found {};
    if (::fstat(fd_, &found) != 0 || !S_ISREG(found.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // flock belongs to the open file, not the process: a second window of one process is kept
    // out as well, and a child does not inherit it through exec (O_CLOEXEC).
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        held_ = errno != EWOULDBLOCK;
        break;
    }
}

FolderLock::~FolderLock() {
    // The file stays: removing it would let a third reader lock a new file while a second
    // still holds the old one.
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace lexaro::storage

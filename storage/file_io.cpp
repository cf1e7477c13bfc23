#include "storage/file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace lexaro::storage {
namespace {

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

ReadResult readFileStart(const std::string& path, std::size_t count) {
    RegularFile file(path);
    ReadResult result;
    if (file.status() == ReadStatus::Read) file.readAt(0, count, result.bytes);
    result.status = file.status();
    result.problem = file.problem();
    if (result.status != ReadStatus::Read) result.bytes.clear();
    return result;
}

ReadResult readWholeFile(const std::string& path, std::size_t largest) {
    constexpr std::size_t kChunk = 1 << 20;
    RegularFile file(path);
    ReadResult result;
    if (file.status() == ReadStatus::Read && file.size() <= largest) {
        // One byte past the size seen at opening, and on while the file keeps growing.
        std::size_t count = static_cast<std::size_t>(file.size()) + 1;
        result.bytes.reserve(count);
        while (result.bytes.size() <= largest) {
            const std::size_t before = result.bytes.size();
            count = std::min(count, largest + 1 - before);
            if (!file.readAt(before, count, result.bytes) || result.bytes.size() < before + count) break;
            count = kChunk;
        }
    }
    result.status = file.status();
    result.problem = file.problem();
    if (result.status == ReadStatus::Read && (file.size() > largest || result.bytes.size() > largest)) {
        result.status = ReadStatus::Unreadable;
        result.problem = "longer than the " + std::to_string(largest) + " bytes read of such a file";
    }
    if (result.status != ReadStatus::Read) result.bytes.clear();
    return result;
}

bool replaceFile(const std::string& path, std::string_view bytes, const std::function<void()>& beforeRename) {
    const std::string directory = directoryOf(path);
    std::string temporary = directory + (directory.ends_with('/') ? "" : "/") + "." + baseNameOf(path) + ".tmp-XXXXXX";
    std::vector<char> name(temporary.begin(), temporary.end());
    name.push_back('\0');
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    temporary = name.data();
    ::fchmod(fd, 0644);

    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (beforeRename) beforeRename();
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    // Make the rename itself durable.
    if (const int dir = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace lexaro::storage

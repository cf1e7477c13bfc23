#include "storage/file_io.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <optional>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "text/russian_plural.h"

namespace lexaro::storage {
namespace {

constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr int kLongestLinkChain = 40;  // as many as the system itself follows

// With its trailing slash: "./" for a bare file name.
std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

std::string baseNameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A temporary of "Settings.dat" is ".Settings.dat.tmp-" and six letters or digits.
std::string temporaryPrefix(const std::string& baseName) { return "." + baseName + ".tmp-"; }

bool isTemporaryOf(std::string_view name, const std::string& baseName) {
    const std::string prefix = temporaryPrefix(baseName);
    return name.size() == prefix.size() + kSuffixLength && name.starts_with(prefix) &&
           name.substr(prefix.size()).find_first_not_of(kSuffixLetters) == std::string_view::npos;
}

// The file at the end of a chain of symbolic links (each relative one read from its link's
// folder); the path itself when it is no link. Nothing for a chain that loops.
std::optional<std::string> finalTarget(std::string path) {
    for (int hop = 0; hop < kLongestLinkChain; ++hop) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
        std::vector<char> target(PATH_MAX);
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
        const std::string next(target.data(), static_cast<std::size_t>(length));
        path = next.front() == '/' ? next : directoryOf(path) + next;
    }
    return std::nullopt;
}

// Creates a temporary beside target under a fresh name and locks it, so that a cleanup at
// another program's start leaves it alone while it is written. -1 when it cannot.
int createTemporary(const std::string& target, mode_t mode, std::string& name) {
    std::minstd_rand random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                            static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<std::size_t> letter(0, kSuffixLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = directoryOf(target) + temporaryPrefix(baseNameOf(target));
        for (std::size_t i = 0; i < kSuffixLength; ++i) name += kSuffixLetters[letter(random)];
        // The mode goes through the umask, so a new file gets what any new file of the user gets.
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX);
            return fd;
        }
        if (errno != EEXIST) return -1;
    }
    return -1;
}

// The owner where the system lets us (as root, or a group we belong to), then the mode: a change
// of owner may clear the set-id bits.
void takeOwnerAndModeOf(int fd, const struct stat& old) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // Otherwise the file is the saving user's: only root may give a file away.
    }
    ::fchmod(fd, old.st_mode & 07777);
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

// Removes the temporaries named after file in its folder: regular files only, and none that a
// save in progress holds locked.
void removeTemporariesBeside(const std::string& file) {
    const std::string baseName = baseNameOf(file);
    DIR* folder = ::opendir(directoryOf(file).c_str());
    if (!folder) return;
    const int folderFd = ::dirfd(folder);
    while (const dirent* entry = ::readdir(folder)) {
        if (!isTemporaryOf(entry->d_name, baseName)) continue;
        const int fd = ::openat(folderFd, entry->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
        if (fd < 0) continue;
        struct stat found {};
        if (::fstat(fd, &found) == 0 && S_ISREG(found.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folderFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(folder);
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
        // "длиннее 1 байта", "длиннее 2 байт": the comparative takes the genitive.
        result.problem = "Файл длиннее " + text::countedNoun(static_cast<long long>(largest), "байта", "байт", "байт") +
                         ", предела для такого файла";
    }
    if (result.status != ReadStatus::Read) result.bytes.clear();
    return result;
}

bool replaceFile(const std::string& path, std::string_view bytes, const std::function<void()>& beforeRename) {
    const auto target = finalTarget(path);
    if (!target) {
        errno = ELOOP;
        return false;
    }
    struct stat old {};
    const bool exists = ::stat(target->c_str(), &old) == 0;
    if (!exists && errno != ENOENT) return false;
    if (exists && !S_ISREG(old.st_mode)) {  // a FIFO, a device or a folder is never replaced
        errno = ENOTSUP;
        return false;
    }

    std::string temporary;
    const int fd = createTemporary(*target, exists ? 0600 : 0666, temporary);
    if (fd < 0) return false;
    if (exists) takeOwnerAndModeOf(fd, old);
    // The cleanup must not hide why the save failed.
    const auto failWithCleanup = [&] {
        const int reason = errno;
        ::unlink(temporary.c_str());
        ::close(fd);
        errno = reason;
        return false;
    };
    if (!writeAll(fd, bytes) || ::fsync(fd) != 0) return failWithCleanup();
    if (beforeRename) beforeRename();
    // Still open, so still locked: the rename happens before anyone may take it for stale.
    if (::rename(temporary.c_str(), target->c_str()) != 0) return failWithCleanup();
    ::close(fd);
    // Make the rename itself durable.
    if (const int dir = ::open(directoryOf(*target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool isReplaceable(const std::string& path) {
    const auto target = finalTarget(path);
    if (!target) return false;
    struct stat found {};
    if (::stat(target->c_str(), &found) != 0) return errno == ENOENT;
    return S_ISREG(found.st_mode);
}

std::optional<std::string> keepDamagedCopy(const std::string& path, std::string_view bytes, std::time_t when) {
    std::tm local{};
    if (!::localtime_r(&when, &local)) return std::nullopt;
    char stamp[32];
    if (std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local) == 0) return std::nullopt;
    const std::string stem = path + ".damaged-" + stamp;
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const std::string name = attempt == 1 ? stem : stem + "-" + std::to_string(attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return std::nullopt;
        }
        const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
        ::close(fd);
        if (written) return name;
        ::unlink(name.c_str());
        return std::nullopt;
    }
    return std::nullopt;
}

void removeStaleTemporaries(const std::string& path) {
    removeTemporariesBeside(path);
    if (const auto target = finalTarget(path); target && *target != path) removeTemporariesBeside(*target);
}

}  // namespace lexaro::storage

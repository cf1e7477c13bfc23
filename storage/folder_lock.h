#pragma once
// One reader at a time writes the data files of a folder: the first to start holds an advisory
// lock on a file beside them for as long as it runs; a second finds it taken and leaves the files
// to the first. The system drops the lock when the holder ends, however it ends.

#include <string>

namespace lexaro::storage {

inline constexpr const char* kFolderLockName = ".Lexaro.lock";

class FolderLock {
public:
    // Tries once, never waits.
    explicit FolderLock(const std::string& path = kFolderLockName);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False only when another reader holds the lock. A folder where no lock can be made (read
    // only, or something else at the lock's name) gives true: nobody can be kept out there, and
    // the saves then fail, and say so, as they would without the lock.
    bool held() const { return held_; }

private:
    int fd_ = -1;
    bool held_ = true;
};

}  // namespace lexaro::storage

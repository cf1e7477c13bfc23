#pragma once
// What the study store's tests share: a folder of their own, the bytes of a file, a check run in
// a child process as a user other than root (so that a closed folder or file keeps it out).

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace lexaro::testing {

class StudyDir {
public:
    StudyDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lexaro-study-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~StudyDir() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void writeFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs check in a child process inside folder, as the user "nobody" when the tests run as root
// (the folder is given to that user first, and becomes the root of its files); the paths check
// uses are relative to folder. The child's answer: empty when all went well, else what failed.
inline std::string runAsOrdinaryUser(const std::string& folder, const std::function<std::string()>& check) {
    int pipe[2];
    if (::pipe(pipe) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string answer;
        if (::chdir(folder.c_str()) != 0) answer = "no folder";
        if (answer.empty() && ::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            for (const auto& entry : std::filesystem::recursive_directory_iterator("."))
                if (::lchown(entry.path().c_str(), kNobody, kNobody) != 0) answer = "chown failed";
            // Shut in the folder: the folders above it may be closed to that user (SQLite makes a
            // relative path absolute, so it must walk down from the root).
            if (::chown(".", kNobody, kNobody) != 0 || ::chroot(".") != 0 || ::chdir("/") != 0 ||
                ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                answer = "cannot become nobody";
        }
        if (answer.empty()) answer = check();
        if (!answer.empty() && ::write(pipe[1], answer.data(), answer.size()) < 0) answer.clear();
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::string answer;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<std::size_t>(n));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status)) return "the child died: " + answer;
    return answer;
}

}  // namespace lexaro::testing

#pragma once
// Opens a FIFO's writing end from another thread, so that a reader which opens the FIFO and
// waits for a writer gets through; when the reader never opens it, the end releases the writer.

#include <fcntl.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace lexaro::testing {

class FifoWriter {
public:
    explicit FifoWriter(std::string path)
        : path_(std::move(path)), thread_([this] {
              const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
              if (fd >= 0) ::close(fd);
          }) {}
    ~FifoWriter() {
        const int release = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        thread_.join();
        if (release >= 0) ::close(release);
    }
    FifoWriter(const FifoWriter&) = delete;
    FifoWriter& operator=(const FifoWriter&) = delete;

private:
    std::string path_;
    std::thread thread_;
};

}  // namespace lexaro::testing

// The data files as the program finds them: the first byte chooses what lies at the file's name
// (a regular file holding the rest of the input, a link to one, a FIFO, a folder, a link to a
// device, nothing), the second the bound to read it with. A regular file reads back byte for
// byte within its bound and is refused past it; anything else is refused without blocking; and
// the module check takes the same bytes as a would-be module without reading past them.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "commentary/elf_check.h"
#include "storage/file_io.h"

namespace {

namespace fs = std::filesystem;
using lexaro::storage::ReadStatus;

enum Kind { RegularFile, LinkToFile, Fifo, Folder, LinkToDevice, Nothing, KindCount };

class WorkFolder {
public:
    WorkFolder() {
        std::string pattern = (fs::temp_directory_path() / "lexaro-data-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~WorkFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    std::string file(const char* name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void writeFile(const std::string& path, std::string_view bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) std::abort();
}

// Puts what kind names at path, in place of whatever the last input left there.
void prepare(const WorkFolder& folder, const std::string& path, Kind kind, std::string_view bytes) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
    bool made = true;
    switch (kind) {
        case RegularFile: writeFile(path, bytes); break;
        case LinkToFile:
            writeFile(folder.file("target"), bytes);
            made = ::symlink("target", path.c_str()) == 0;
            break;
        case Fifo: made = ::mkfifo(path.c_str(), 0600) == 0; break;
        case Folder: made = ::mkdir(path.c_str(), 0700) == 0; break;
        case LinkToDevice: made = ::symlink("/dev/zero", path.c_str()) == 0; break;
        case Nothing:
        case KindCount: break;
    }
    if (!made) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lexaro;
    static const WorkFolder folder;
    if (size < 2) return 0;
    const auto kind = static_cast<Kind>(data[0] % KindCount);
    const std::size_t bound = data[1];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    const std::string path = folder.file("Settings.dat");
    prepare(folder, path, kind, bytes);

    const storage::ReadResult start = storage::readFileStart(path, bound);
    const storage::ReadResult whole = storage::readWholeFile(path, bound);
    const bool elf = commentary::elfFitsInFile(path);
    switch (kind) {
        case RegularFile:
        case LinkToFile:
            if (start.status != ReadStatus::Read || start.bytes != bytes.substr(0, bound)) std::abort();
            if (bytes.size() <= bound ? whole.status != ReadStatus::Read || whole.bytes != bytes
                                      : whole.status != ReadStatus::Unreadable || !whole.bytes.empty())
                std::abort();
            if (elf && (bytes.size() < 64 || std::memcmp(bytes.data(),
                                                         "\x7F"
                                                         "ELF",
                                                         4) != 0))
                std::abort();
            break;
        case Fifo:
        case Folder:
        case LinkToDevice:
            if (start.status != ReadStatus::Unreadable || whole.status != ReadStatus::Unreadable || elf) std::abort();
            // Never a file in its place (not tried on the device: a fault here would replace it).
            if (kind != LinkToDevice && storage::replaceFile(path, bytes)) std::abort();
            break;
        case Nothing:
        case KindCount:
            if (start.status != ReadStatus::Missing || whole.status != ReadStatus::Missing || elf) std::abort();
            break;
    }
    return 0;
}

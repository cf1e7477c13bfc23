/*
 * Reads the ELF header, then each program header, as bounded copies and compares the extents they
 * state with the file's size. The bytes of the segments themselves are not read. A failed read or
 * comparison ends the check with false.
 */
#include "commentary/elf_check.h"

#include <cstring>
#include <link.h>

#include "storage/regular_file.h"

namespace lexaro::commentary {
namespace {

constexpr unsigned char kPlatformClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// The subtraction runs once offset is known not to exceed fileSize, so it cannot wrap as offset +
// length could. With a size of 100, offset 90 and length 20, the test 20 <= 10 fails.
bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t fileSize) {
    return offset <= fileSize && length <= fileSize - offset;
}

// A copy of a header out of the file's bytes: the bytes need not be aligned for it.
template <typename Header>
bool readHeader(storage::RegularFile& file, std::uint64_t offset, Header& header) {
    std::string bytes;
    if (!file.readAt(offset, sizeof(Header), bytes) || bytes.size() != sizeof(Header)) return false;
    std::memcpy(&header, bytes.data(), sizeof(Header));
    return true;
}

}  // namespace

bool elfFitsInFile(const std::string& path) {
    storage::RegularFile file(path);
    if (file.status() != storage::ReadStatus::Read) return false;
    ElfW(Ehdr) elf{};
    if (!readHeader(file, 0, elf)) return false;
    if (std::memcmp(elf.e_ident, ELFMAG, SELFMAG) != 0 || elf.e_ident[EI_CLASS] != kPlatformClass ||
        elf.e_phentsize != sizeof(ElfW(Phdr)) || elf.e_phnum == 0)
        return false;
    const std::uint64_t size = file.size();
    if (!inside(elf.e_phoff, std::uint64_t{elf.e_phnum} * sizeof(ElfW(Phdr)), size)) return false;
    for (unsigned i = 0; i < elf.e_phnum; ++i) {
        ElfW(Phdr) segment{};
        // This sum cannot wrap or leave the file, because the whole table was checked against the
        // size above.
        if (!readHeader(file, elf.e_phoff + std::uint64_t{i} * sizeof(ElfW(Phdr)), segment)) return false;
        if (!inside(segment.p_offset, segment.p_filesz, size)) return false;
    }
    return true;
}

}  // namespace lexaro::commentary

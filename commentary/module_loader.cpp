#include "commentary/module_loader.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "commentary/elf_check.h"
#include "commentary/module_abi.h"
#include "commentary/text_check.h"

namespace lexaro::commentary {
namespace {

constexpr std::uint64_t kLargestText = 64ull * 1024 * 1024;

struct Range {
    std::uintptr_t begin;
    std::uintptr_t end;
};

// The memory a loaded module occupies: its loadable segments.
std::vector<Range> segmentsOf(void* handle) {
    std::vector<Range> ranges;
    link_map* map = nullptr;
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map) return ranges;
    struct Search {
        const char* name;
        std::vector<Range>* ranges;
    } search{map->l_name, &ranges};
    ::dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* data) {
            auto* wanted = static_cast<Search*>(data);
            if (!info->dlpi_name || std::strcmp(info->dlpi_name, wanted->name) != 0) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& header = info->dlpi_phdr[i];
                if (header.p_type != PT_LOAD) continue;
                const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
                wanted->ranges->push_back({begin, begin + header.p_memsz});
            }
            return 1;
        },
        &search);
    return ranges;
}

bool inside(const std::vector<Range>& ranges, const void* pointer, std::uint64_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(pointer);
    for (const Range& range : ranges)
        if (begin >= range.begin && begin <= range.end && size <= range.end - begin) return true;
    return false;
}

void* openModule(const std::string& directory, std::string_view module, std::string& fileName) {
    fileName = moduleFileName(module);
    // An absolute path: the program's folder only, never the search path.
    if (directory.empty() || directory.front() != '/' || module.find('/') != std::string_view::npos) return nullptr;
    const std::string path = directory + "/" + fileName;
    if (!elfFitsInFile(path)) return nullptr;
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

std::string moduleFileName(std::string_view module) { return std::string(module) + ".so"; }

std::string programDirectory() {
    std::vector<char> path(4096);
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

ModuleText readModuleText(const std::string& directory, std::string_view module, std::string_view exportName) {
    ModuleText result;
    void* handle = openModule(directory, module, result.moduleFile);
    if (!handle) {
        result.status = ModuleText::Status::NoModule;
        return result;
    }
    // Released in every case once loaded.
    struct Release {
        void* handle;
        ~Release() { ::dlclose(handle); }
    } release{handle};

    auto* read = reinterpret_cast<LexaroReadText>(::dlsym(handle, std::string(exportName).c_str()));
    if (!read) return result;
    const LexaroTextStream* stream = read();
    const auto segments = segmentsOf(handle);
    if (!stream || !inside(segments, stream, sizeof(LexaroTextStream))) return result;
    if (stream->version != LEXARO_TEXT_STREAM_VERSION || !stream->data || stream->size > kLargestText ||
        !inside(segments, stream->data, stream->size))
        return result;
    std::string text(stream->data, static_cast<std::size_t>(stream->size));
    if (!validUtf8(text)) return result;
    result.status = ModuleText::Status::Read;
    result.html = stream->format == LEXARO_TEXT_HTML;
    result.text = std::move(text);
    return result;
}

bool showMap(const std::string& directory, const std::string& name, void* owner, std::string& moduleFile) {
    void* handle = openModule(directory, "Atlas", moduleFile);  // never released: its windows live on
    if (!handle) return false;
    if (auto* show = reinterpret_cast<LexaroShowMap>(::dlsym(handle, "_ShowMap"))) show(name.c_str(), owner);
    return true;
}

}  // namespace lexaro::commentary

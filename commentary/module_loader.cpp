/*
 * Loads modules as shared libraries, copies commentary text out of them and passes map names to
 * the atlas. Both entry points go through loadCheckedModule, which checks path and file before
 * dlopen, and findOwnFunction, which accepts only a function the module itself defines.
 * readModuleText then calls the export, checks that the stream and its bytes lie in the module's
 * memory, copies them and releases the module. showMap leaves its module loaded.
 */
#include "commentary/module_loader.h"

#include <cstring>
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>
#include <vector>

#include "commentary/elf_check.h"
#include "commentary/module_abi.h"
#include "commentary/module_table.h"
#include "commentary/text_check.h"
#include "text/utf8.h"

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
            // Objects are told apart by the loader's own name for them, taken from the link map.
            // Returning 0 goes on to the next object, 1 ends the search.
            if (!info->dlpi_name || std::strcmp(info->dlpi_name, wanted->name) != 0) return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const auto& header = info->dlpi_phdr[i];
                if (header.p_type != PT_LOAD) continue;
                // p_vaddr is relative to the load address: with a base of 0x7000, an address of
                // 0x1000 and a size of 0x200, the range is 0x8000 to 0x8200. p_memsz also counts
                // the zero-filled part that the file does not hold.
                const std::uintptr_t begin = info->dlpi_addr + header.p_vaddr;
                wanted->ranges->push_back({begin, begin + header.p_memsz});
            }
            return 1;
        },
        &search);
    return ranges;
}

// The whole block must lie within one range. The size is compared with the room left, because
// begin + size could wrap round: in a range from 100 to 200, a block of 60 bytes at 150 fails, as
// only 50 remain.
bool inside(const std::vector<Range>& ranges, const void* pointer, std::uint64_t size) {
    const auto begin = reinterpret_cast<std::uintptr_t>(pointer);
    for (const Range& range : ranges)
        if (begin >= range.begin && begin <= range.end && size <= range.end - begin) return true;
    return false;
}

}  // namespace

void* loadCheckedModule(const std::string& directory, std::string_view module, std::string& fileName) {
    // Set before any check, so that callers can name the file in a message even when null is
    // returned.
    fileName = moduleFileName(module);
    // An absolute path: the program's folder only, never the search path.
    if (directory.empty() || directory.front() != '/' || module.find('/') != std::string_view::npos) return nullptr;
    const std::string path = directory + "/" + fileName;
    if (!elfFitsInFile(path)) return nullptr;
    // RTLD_NOW makes a module with unresolved functions fail here and not in the middle of a call;
    // RTLD_LOCAL keeps its symbols from serving libraries loaded later.
    return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// dlsym also searches the libraries a module depends on, so a found name may belong to another
// object. Missing means the name was not found at all; Unsound means it was found but is not a
// function of this module, or could not be checked.
Export findOwnFunction(void* handle, const std::string& name, void*& function) {
    function = ::dlsym(handle, name.c_str());
    if (!function) return Export::Missing;
    link_map* module = nullptr;
    void* definer = nullptr;
    void* entry = nullptr;
    Dl_info info{};  // names the object and the symbol the address lies in
    // One dladdr1 call returns one kind of extra information, so it is asked twice: for the object
    // that holds the address, then for its symbol entry.
    if (::dlinfo(handle, RTLD_DI_LINKMAP, &module) != 0 || !::dladdr1(function, &info, &definer, RTLD_DL_LINKMAP) ||
        !::dladdr1(function, &info, &entry, RTLD_DL_SYMENT))
        return Export::Unsound;
    const auto* symbol = static_cast<const ElfW(Sym)*>(entry);
    const bool own = definer == module;
    // The symbol the address belongs to is the export itself, and a function (the type field is
    // the same in both ELF classes).
    const bool isFunction = symbol && ELF32_ST_TYPE(symbol->st_info) == STT_FUNC && info.dli_saddr == function;
    return own && isFunction ? Export::Function : Export::Unsound;
}

std::string moduleFileName(std::string_view module) { return std::string(module) + ".so"; }

std::string programDirectory() {
    std::vector<char> path(4096);
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0) return {};
    // readlink does not terminate what it writes, so the length bounds the string. A failure gives
    // an empty directory, which loadCheckedModule refuses.
    std::string program(path.data(), static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/'));
}

ModuleText readModuleText(const std::string& directory, std::string_view module, std::string_view exportName) {
    ModuleText result;
    void* handle = loadCheckedModule(directory, module, result.moduleFile);
    if (!handle) {
        result.status = ModuleText::Status::NoModule;
        return result;
    }
    // Released in every case once loaded.
    struct Release {
        void* handle;
        // Runs after the return value is built, so the text must already be a copy: the stream's
        // memory goes away with the module.
        ~Release() { ::dlclose(handle); }
    } release{handle};

    void* function = nullptr;
    switch (findOwnFunction(handle, std::string(exportName), function)) {
        case Export::Missing: return result;
        case Export::Unsound: result.status = ModuleText::Status::NoModule; return result;
        case Export::Function: break;
    }
    const LexaroTextStream* stream = reinterpret_cast<LexaroReadText>(function)();
    const auto segments = segmentsOf(handle);
    // The pointer is checked before any field is read through it; the data pointer and size are
    // checked in turn before the copy.
    if (!stream || !inside(segments, stream, sizeof(LexaroTextStream))) return result;
    if (stream->version != LEXARO_TEXT_STREAM_VERSION || !stream->data || stream->size > kLargestText ||
        !inside(segments, stream->data, stream->size))
        return result;
    std::string text(stream->data, static_cast<std::size_t>(stream->size));
    if (!utf8::isValid(text)) return result;
    result.status = ModuleText::Status::Read;
    // Any format value other than HTML is treated as plain text.
    result.html = stream->format == LEXARO_TEXT_HTML;
    result.text = std::move(text);
    return result;
}

// False means that the module could not be loaded or its export is unsound; a missing export shows
// nothing and still gives true.
bool showMap(const std::string& directory, const std::string& name, void* owner, std::string& moduleFile) {
    void* handle = loadCheckedModule(directory, kAtlasModule, moduleFile);  // never released: its windows live on
    if (!handle) return false;
    void* function = nullptr;
    const Export show = findOwnFunction(handle, "_ShowMap", function);
    if (show == Export::Function) reinterpret_cast<LexaroShowMap>(function)(name.c_str(), owner);
    return show != Export::Unsound;
}

}  // namespace lexaro::commentary

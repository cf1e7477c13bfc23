#pragma once
// Loads a module from the program's own folder (never the current folder or the search path),
// reads one text export and releases the module again.

#include <string>
#include <string_view>

namespace lexaro::commentary {

// The module's file name on this platform: "CommGospels" → "CommGospels.so".
std::string moduleFileName(std::string_view module);

// The folder the running program was started from.
std::string programDirectory();

struct ModuleText {
    enum class Status {
        Read,      // text holds the whole text
        NoModule,  // the module could not be loaded, or is not sound: a file that is cut short or no
                   // regular file, or an export that is no function of the module itself
        NoText,    // no such export, no stream, or a stream that is not sound
    };
    Status status = Status::NoText;
    bool html = false;
    std::string text;        // UTF-8
    std::string moduleFile;  // the file name, for the message
};

// Checks keep a faulty module from crashing the program: the file must be a whole ELF file
// before it is loaded, the export a function the module defines, and the stream and its bytes
// must lie inside the module's own memory, be of a sane size and hold valid UTF-8.
ModuleText readModuleText(const std::string& directory, std::string_view module, std::string_view exportName);

// The checks every module passes, for a caller that keeps the module loaded (the PDF writer).
// A module from directory (absolute) that is a whole ELF file of this platform, opened by the
// loader; null when it is missing, not sound or cannot be loaded. fileName names its file.
void* loadCheckedModule(const std::string& directory, std::string_view module, std::string& fileName);

enum class Export { Missing, Function, Unsound };
// An export of a loaded module, given only when it is a function the module itself defines:
// dlsym also finds what the libraries a module uses define ("abort"), and an export may be data.
Export findOwnFunction(void* handle, const std::string& name, void*& function);

// Loads the atlas (kept loaded for the rest of the run) and calls its map export.
// False when the module cannot be loaded or its export is no function of its own; a missing
// export does nothing.
bool showMap(const std::string& directory, const std::string& name, void* owner, std::string& moduleFile);

}  // namespace lexaro::commentary

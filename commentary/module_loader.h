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

// Loads the atlas (kept loaded for the rest of the run) and calls its map export.
// False when the module cannot be loaded or its export is no function of its own; a missing
// export does nothing.
bool showMap(const std::string& directory, const std::string& name, void* owner, std::string& moduleFile);

}  // namespace lexaro::commentary

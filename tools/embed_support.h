#pragma once
// What the embedding build steps share: their NAME=FILE arguments, the assembler block that
// embeds files with .incbin, and writing the generated source so that a failed run leaves no
// half-written file behind.

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace lexaro::tools {

struct NamedFile {
    std::string name;  // an export or map name
    std::string path;
};

// The arguments from first on, each NAME=FILE (a missing "=" leaves the path empty).
inline std::vector<NamedFile> namedFiles(int argc, char** argv, int first) {
    std::vector<NamedFile> files;
    for (int i = first; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        files.push_back({argument.substr(0, equals), equals == std::string::npos ? "" : argument.substr(equals + 1)});
    }
    return files;
}

// Whether a text can stand inside the quoted assembler and C++ strings of the generated source.
inline bool quotable(std::string_view text) {
    return !text.empty() && text.find_first_of("\\\"\n\r") == std::string_view::npos;
}

// An asm block that embeds each file read-only, between the labels <prefix>N and <prefix>N_end,
// and the C declarations of those labels (hidden: they never leave the library).
inline std::string incbinSection(const std::string& prefix, const std::vector<NamedFile>& files) {
    std::string asmBlock = "__asm__(\".pushsection .rodata\\n\"\n";
    std::string declarations;
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string label = prefix + std::to_string(i);
        asmBlock += "        \".balign 16\\n\"\n        \"" + label + ":\\n\"\n        \".incbin \\\"" + files[i].path +
                    "\\\"\\n\"\n        \"" + label + "_end:\\n\"\n";
        for (const std::string& name : {label, label + "_end"})
            declarations += "extern \"C\" __attribute__((visibility(\"hidden\"))) const char " + name +
                            "[] __asm__(\"" + name + "\");\n";
    }
    return asmBlock + "        \".popsection\\n\");\n\n" + declarations + "\n";
}

// Writes the generated source through a temporary file and a rename.
inline bool writeSource(const std::string& output, const std::string& source) {
    const std::string temporary = output + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << source;
        if (!file.flush()) return false;
    }
    return std::rename(temporary.c_str(), output.c_str()) == 0;
}

}  // namespace lexaro::tools

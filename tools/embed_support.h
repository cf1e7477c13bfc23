#pragma once
// What the embedding build steps share: their NAME=FILE arguments, the assembler block that
// embeds files with .incbin, and writing the generated source so that a failed run leaves no
// half-written file behind.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace lexaro::tools {

// A whole file's bytes; nothing when it cannot be read.
inline std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    if (!in) return std::nullopt;
    return content.str();
}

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

// Arrays a build step derived, embedded with their element types: their bytes go to one file
// beside the generated source, which takes each in through .incbin under a label of its type
// and gives it back as a span. The program reads them in place, in the byte order they were
// written in, so the build machine must be the program's (it builds it).
class TypedArrays {
public:
    static_assert(std::endian::native == std::endian::little, "arrays are read in the byte order they are written in");

    TypedArrays(std::string prefix, std::string blobPath)
        : prefix_(std::move(prefix)), blobPath_(std::move(blobPath)) {}

    // Adds an array; `target` names the span the generated code assigns it to ("index.forms").
    template <typename Element>
    void add(const std::string& name, const std::string& target, const std::vector<Element>& array) {
        const std::string label = prefix_ + name;
        const std::size_t bytes = array.size() * sizeof(Element);
        assembly_ += "        \".balign 4\\n\"\n        \"" + label + ":\\n\"\n        \".incbin \\\"" + blobPath_ +
                     "\\\", " + std::to_string(blob_.size()) + ", " + std::to_string(bytes) + "\\n\"\n";
        blob_.append(reinterpret_cast<const char*>(array.data()), bytes);
        declarations_ += std::string("extern \"C\" __attribute__((visibility(\"hidden\"))) const ") +
                         typeName<Element>() + ' ' + label + "[] __asm__(\"" + label + "\");\n";
        assignments_ += "    " + target + " = {" + label + ", " + std::to_string(array.size()) + "};\n";
    }

    // The asm block and the labels' declarations, for the top of the generated source.
    std::string section() const {
        return "__asm__(\".pushsection .rodata\\n\"\n" + assembly_ + "        \".popsection\\n\");\n\n" +
               declarations_ + "\n";
    }
    // The statements that point each target at its array.
    const std::string& assignments() const { return assignments_; }

    // Writes the arrays' file; the generated source needs it when it is compiled.
    bool writeBlob() const { return writeSource(blobPath_, blob_); }
    const std::string& blobPath() const { return blobPath_; }

private:
    template <typename T>
    static const char* typeName() {
        if constexpr (std::is_same_v<T, char>) return "char";
        if constexpr (std::is_same_v<T, std::uint8_t>) return "std::uint8_t";
        if constexpr (std::is_same_v<T, std::uint16_t>) return "std::uint16_t";
        if constexpr (std::is_same_v<T, std::uint32_t>) return "std::uint32_t";
    }

    std::string prefix_;
    std::string blobPath_;
    std::string blob_;
    std::string assembly_;
    std::string declarations_;
    std::string assignments_;
};

// The generated source of a step whose arrays make up one view: the arrays' section, then
// `ViewType function()` in nameSpace pointing each of the view's spans at its array.
struct ViewSource {
    std::string step;       // "lexaro-embed-word-index"
    std::string from;       // "the word forms table"
    std::string header;     // "search/embedded_word_index.h"
    std::string nameSpace;  // "lexaro::search::embedded"
    std::string viewType;   // "WordIndexView"
    std::string function;   // "wordIndex"
};

inline std::string viewSource(const ViewSource& view, const TypedArrays& arrays) {
    return "// Generated at build time by " + view.step + " from " + view.from + ". Do not edit.\n" +
           "#include <cstdint>\n\n#include \"" + view.header + "\"\n\n" + arrays.section() + "namespace " +
           view.nameSpace + " {\n\n" + view.viewType + " " + view.function + "() {\n    " + view.viewType +
           " index;\n" + arrays.assignments() + "    return index;\n}\n\n}  // namespace " + view.nameSpace + "\n";
}

// The arrays' file beside a generated source, OUTPUT_CPP.bin; nothing, said on standard error,
// when the generated source could not quote its path.
inline std::optional<std::string> blobPathBeside(const std::string& output) {
    std::string blobPath = output + ".bin";
    if (quotable(blobPath)) return blobPath;
    std::cerr << blobPath << ": error: the output path may not hold backslashes, quotes or line breaks\n";
    return std::nullopt;
}

// Writes a view step's two outputs, the arrays' file and the generated source; false, said on
// standard error, when either cannot be written.
inline bool writeView(const std::string& output, const ViewSource& view, const TypedArrays& arrays) {
    if (!arrays.writeBlob()) {
        std::cerr << arrays.blobPath() << ": error: cannot write the index\n";
        return false;
    }
    if (!writeSource(output, viewSource(view, arrays))) {
        std::cerr << output << ": error: cannot write the generated source\n";
        return false;
    }
    return true;
}

}  // namespace lexaro::tools

// Build step for a text module: checks each text (UTF-8; an HTML fragment must be well formed,
// with no links, scripts or images) and writes the module's source, which embeds the texts with
// the assembler's .incbin and exports one C function per text.
//
//   lexaro-embed-module OUTPUT_CPP EXPORT=TEXT_FILE...

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "commentary/text_check.h"

namespace {

struct Text {
    std::string exportName;
    std::string path;
    bool html = false;
};

bool plainPath(const std::string& path) {
    for (char c : path)
        if (c == '\\' || c == '"' || c == '\n' || c == '\r') return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: lexaro-embed-module OUTPUT_CPP EXPORT=TEXT_FILE...\n";
        return 2;
    }
    std::vector<Text> texts;
    bool failed = false;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        Text text{argument.substr(0, equals), equals == std::string::npos ? "" : argument.substr(equals + 1)};
        std::ifstream in(text.path, std::ios::binary);
        if (!in || !plainPath(text.path)) {
            std::cerr << text.path << ": error: the text of " << text.exportName << " is missing or unreadable\n";
            failed = true;
            continue;
        }
        std::ostringstream content;
        content << in.rdbuf();
        const auto problem = lexaro::commentary::checkModuleText(content.str(), text.html);
        if (!problem.empty()) {
            std::cerr << text.path << ": error: " << problem << "\n";
            failed = true;
            continue;
        }
        texts.push_back(text);
    }
    if (failed) {
        std::cerr << "the module's texts are not sound; nothing was built\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated at build time by lexaro-embed-module. Do not edit.\n"
           "#include \"commentary/module_abi.h\"\n\n"
           "__asm__(\".pushsection .rodata\\n\"\n";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out << "        \".balign 16\\n\"\n"
               "        \"lexaro_text_" << i << ":\\n\"\n"
               "        \".incbin \\\"" << texts[i].path << "\\\"\\n\"\n"
               "        \"lexaro_text_" << i << "_end:\\n\"\n";
    }
    out << "        \".popsection\\n\");\n\n";
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::ifstream in(texts[i].path, std::ios::binary | std::ios::ate);
        const auto size = static_cast<unsigned long long>(in.tellg());
        out << "extern \"C\" const char lexaro_text_" << i << "[] __asm__(\"lexaro_text_" << i << "\");\n"
            << "static const LexaroTextStream kStream" << i << " = {LEXARO_TEXT_STREAM_VERSION, "
            << (texts[i].html ? "LEXARO_TEXT_HTML" : "LEXARO_TEXT_PLAIN") << ", lexaro_text_" << i << ", " << size
            << "ull};\n"
            << "extern \"C\" __attribute__((visibility(\"default\"))) const LexaroTextStream* lexaro_export_" << i
            << "() __asm__(\"" << texts[i].exportName << "\");\n"
            << "const LexaroTextStream* lexaro_export_" << i << "() { return &kStream" << i << "; }\n\n";
    }
    const std::string output = argv[1];
    std::ofstream file(output + ".tmp", std::ios::binary | std::ios::trunc);
    file << out.str();
    file.close();
    if (!file || std::rename((output + ".tmp").c_str(), output.c_str()) != 0) {
        std::cerr << output << ": error: cannot write the module's source\n";
        return 1;
    }
    return 0;
}

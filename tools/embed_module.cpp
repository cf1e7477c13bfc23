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
#include "tools/embed_support.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: lexaro-embed-module OUTPUT_CPP EXPORT=TEXT_FILE...\n";
        return 2;
    }
    const auto texts = lexaro::tools::namedFiles(argc, argv, 2);
    std::vector<bool> html(texts.size());
    std::vector<std::size_t> sizes(texts.size());
    bool failed = false;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::ifstream in(texts[i].path, std::ios::binary);
        if (!in || !lexaro::tools::quotable(texts[i].path) || !lexaro::tools::quotable(texts[i].name)) {
            std::cerr << texts[i].path << ": error: the text of " << texts[i].name << " is missing or unreadable\n";
            failed = true;
            continue;
        }
        std::ostringstream content;
        content << in.rdbuf();
        bool isHtml = false;
        const auto problem = lexaro::commentary::checkModuleText(content.str(), isHtml);
        if (!problem.empty()) {
            std::cerr << texts[i].path << ": error: " << problem << "\n";
            failed = true;
            continue;
        }
        html[i] = isHtml;
        sizes[i] = content.str().size();
    }
    if (failed) {
        std::cerr << "the module's texts are not sound; nothing was built\n";
        return 1;
    }

    std::ostringstream out;
    out << "// Generated at build time by lexaro-embed-module. Do not edit.\n"
           "#include \"commentary/module_abi.h\"\n\n"
        << lexaro::tools::incbinSection("lexaro_text_", texts);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out << "static const LexaroTextStream kStream" << i << " = {LEXARO_TEXT_STREAM_VERSION, "
            << (html[i] ? "LEXARO_TEXT_HTML" : "LEXARO_TEXT_PLAIN") << ", lexaro_text_" << i << ", " << sizes[i]
            << "ull};\n"
            << "extern \"C\" __attribute__((visibility(\"default\"))) const LexaroTextStream* lexaro_export_" << i
            << "() __asm__(\"" << texts[i].name << "\");\n"
            << "const LexaroTextStream* lexaro_export_" << i << "() { return &kStream" << i << "; }\n\n";
    }
    if (!lexaro::tools::writeSource(argv[1], out.str())) {
        std::cerr << argv[1] << ": error: cannot write the module's source\n";
        return 1;
    }
    return 0;
}

// Build step: checks the Bible text against its grammar and the parallel-passage table against
// its record grammar and the Bible's verses, then writes a C++ source that embeds both (through
// the assembler's .incbin) together with the text's derived layout.
//
//   lexaro-embed-bible OUTPUT_CPP bible=BIBLE_TXT parall=PARALL_TXT
//
// Data that breaks its grammar fails the build with the line and offset of each fault.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "parallel/parallel_grammar.h"
#include "tools/bible_input.h"
#include "tools/embed_support.h"

namespace {

template <typename Values>
void writeArray(std::ostream& out, const char* type, const char* name, const Values& values) {
    out << "constexpr " << type << ' ' << name << "[] = {";
    int column = 0;
    for (auto value : values) {
        out << (column++ % 16 == 0 ? "\n    " : " ") << static_cast<long long>(value) << ',';
    }
    out << "\n};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
    const auto files = lexaro::tools::namedFiles(argc, argv, 2);
    if (files.size() != 2 || files[0].name != "bible" || files[1].name != "parall") {
        std::cerr << "usage: lexaro-embed-bible OUTPUT_CPP bible=BIBLE_TXT parall=PARALL_TXT\n";
        return 2;
    }
    const std::string& input = files[0].path;
    const std::string& parallInput = files[1].path;
    for (const auto& file : files) {
        if (!lexaro::tools::quotable(file.path)) {
            std::cerr << file.path
                      << ": error: a data path may not be empty or hold backslashes, quotes or"
                         " line breaks\n";
            return 1;
        }
    }
    const auto bible = lexaro::tools::readCheckedBible(input);
    if (!bible) return 1;
    const std::string& text = bible->text;

    const auto readParall = lexaro::tools::readWholeFile(parallInput);
    if (!readParall) {
        std::cerr << parallInput << ": error: cannot read the parallel-passage table\n";
        return 1;
    }
    const std::string& parall = *readParall;
    const auto parallErrors =
        lexaro::parallel::checkParallelTable(parall, lexaro::parallel::VerseCatalogue::bible(bible->layout));
    if (!parallErrors.empty()) {
        lexaro::tools::reportFaults(parallInput, parallErrors);
        std::cerr << parallInput << ": the table breaks its record grammar; nothing was embedded\n";
        return 1;
    }

    const auto& layout = bible->layout;
    std::vector<long long> starts, kinds, numbers, verseCounts;
    for (const auto& line : layout.lines) {
        starts.push_back(line.start);
        kinds.push_back(static_cast<int>(line.kind));
        numbers.push_back(line.number);
    }
    for (const auto& book : layout.verseCounts) verseCounts.insert(verseCounts.end(), book.begin(), book.end());

    std::ostringstream out;
    out << "// Generated at build time by lexaro-embed-bible from the checked Bible text. Do not edit.\n"
           "#include <cstdint>\n\n#include \"text/embedded_bible.h\"\n\n"
        << lexaro::tools::incbinSection("lexaro_data_", files)  // lexaro_data_0: the Bible, lexaro_data_1: the table
        << "namespace {\n\n"
           "constexpr std::int32_t kTextSize = "
        << text.size() << ";\nconstexpr std::size_t kParallSize = " << parall.size() << ";\n\n";
    writeArray(out, "std::int32_t", "kLineStarts", starts);
    writeArray(out, "std::uint8_t", "kLineKinds", kinds);
    writeArray(out, "std::uint16_t", "kLineNumbers", numbers);
    writeArray(out, "std::int32_t", "kBookStarts", layout.bookStarts);
    writeArray(out, "std::uint16_t", "kVerseCounts", verseCounts);
    std::vector<long long> chapterCounts;
    for (const auto& book : layout.verseCounts) chapterCounts.push_back(static_cast<long long>(book.size()));
    writeArray(out, "std::uint16_t", "kChapterCounts", chapterCounts);
    out << "}  // namespace\n\n"
           "namespace lexaro::text::embedded {\n\n"
           "std::string_view bibleText() { return {lexaro_data_0, static_cast<std::size_t>(kTextSize)}; }\n\n"
           "std::string_view parallelText() { return {lexaro_data_1, kParallSize}; }\n\n"
           "ScriptureLayout bibleLayout() {\n"
           "    ScriptureLayout layout;\n"
           "    layout.textSize = kTextSize;\n"
           "    const std::size_t lineCount = sizeof kLineStarts / sizeof kLineStarts[0];\n"
           "    layout.lines.reserve(lineCount);\n"
           "    for (std::size_t i = 0; i < lineCount; ++i)\n"
           "        layout.lines.push_back({kLineStarts[i], static_cast<LineKind>(kLineKinds[i]), kLineNumbers[i]});\n"
           "    layout.bookStarts.assign(std::begin(kBookStarts), std::end(kBookStarts));\n"
           "    const std::uint16_t* counts = kVerseCounts;\n"
           "    for (auto chapters : kChapterCounts) {\n"
           "        layout.verseCounts.emplace_back(counts, counts + chapters);\n"
           "        counts += chapters;\n"
           "    }\n"
           "    return layout;\n"
           "}\n\n"
           "}  // namespace lexaro::text::embedded\n";

    if (!lexaro::tools::writeSource(argv[1], out.str())) {
        std::cerr << argv[1] << ": error: cannot write the generated source\n";
        return 1;
    }
    return 0;
}

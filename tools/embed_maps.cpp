// Build step for the atlas: reads each map file as the atlas will (so a faulty file stops the
// build with the reason) and writes the source that embeds the files with the assembler's .incbin.
//
//   lexaro-embed-maps OUTPUT_CPP NAME=JSON_FILE...

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <string>
#include <vector>

#include "modules/atlas/map_data.h"

namespace {

struct MapFile {
    std::string name;
    std::string path;
};

bool plainText(const std::string& text) {
    for (char c : text)
        if (c == '\\' || c == '"' || c == '\n' || c == '\r') return false;
    return !text.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lexaro-embed-maps OUTPUT_CPP NAME=JSON_FILE...\n");
        return 2;
    }
    std::vector<MapFile> maps;
    bool failed = false;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        const auto equals = argument.find('=');
        MapFile map{argument.substr(0, equals), equals == std::string::npos ? "" : argument.substr(equals + 1)};
        QFile file(QString::fromStdString(map.path));
        if (!plainText(map.name) || !plainText(map.path) || !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: error: the map \"%s\" is missing or unreadable\n", map.path.c_str(), map.name.c_str());
            failed = true;
            continue;
        }
        QString problem;
        const auto data = lexaro::atlas::parseMap(file.readAll(), &problem);
        if (!data) {
            std::fprintf(stderr, "%s: error: %s\n", map.path.c_str(), problem.toStdString().c_str());
            failed = true;
        } else if (data->name.toStdString() != map.name) {
            std::fprintf(stderr, "%s: error: the file holds the map \"%s\", not \"%s\"\n", map.path.c_str(),
                         data->name.toStdString().c_str(), map.name.c_str());
            failed = true;
        }
        maps.push_back(map);
    }
    if (failed) {
        std::fprintf(stderr, "the atlas's maps are not sound; nothing was built\n");
        return 1;
    }

    std::string out =
        "// Generated at build time by lexaro-embed-maps. Do not edit.\n"
        "#include \"modules/atlas/embedded_maps.h\"\n\n"
        "__asm__(\".pushsection .rodata\\n\"\n";
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string label = "lexaro_map_" + std::to_string(i);
        out += "        \".balign 16\\n\"\n        \"" + label + ":\\n\"\n        \".incbin \\\"" + maps[i].path +
               "\\\"\\n\"\n        \"" + label + "_end:\\n\"\n";
    }
    out += "        \".popsection\\n\");\n\n";
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string label = "lexaro_map_" + std::to_string(i);
        out += "extern \"C\" __attribute__((visibility(\"hidden\"))) const char " + label + "[] __asm__(\"" + label +
               "\");\n" + "extern \"C\" __attribute__((visibility(\"hidden\"))) const char " + label + "_end[] __asm__(\"" +
               label + "_end\");\n";
    }
    out += "\nnamespace lexaro::atlas {\n\nQByteArray embeddedMap(const QString& name) {\n";
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string label = "lexaro_map_" + std::to_string(i);
        out += "    if (name == QLatin1String(\"" + maps[i].name + "\")) return QByteArray::fromRawData(" + label + ", " +
               label + "_end - " + label + ");\n";
    }
    out += "    return {};\n}\n\n}  // namespace lexaro::atlas\n";

    const std::string output = argv[1];
    const std::string temporary = output + ".tmp";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    const bool written = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (file) std::fclose(file);
    if (!written || std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "%s: error: cannot write the atlas's source\n", output.c_str());
        return 1;
    }
    return 0;
}

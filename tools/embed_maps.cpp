// Build step for the atlas: reads each map file as the atlas will (so a faulty file stops the
// build with the reason) and writes the source that embeds the files with the assembler's .incbin.
//
//   lexaro-embed-maps OUTPUT_CPP NAME=JSON_FILE...

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdio>
#include <string>

#include "modules/atlas/map_data.h"
#include "tools/embed_support.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lexaro-embed-maps OUTPUT_CPP NAME=JSON_FILE...\n");
        return 2;
    }
    const auto maps = lexaro::tools::namedFiles(argc, argv, 2);
    bool failed = false;
    for (const auto& map : maps) {
        QFile file(QString::fromStdString(map.path));
        if (!lexaro::tools::quotable(map.name) || !lexaro::tools::quotable(map.path) ||
            !file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: error: the map \"%s\" is missing or unreadable\n", map.path.c_str(),
                         map.name.c_str());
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
    }
    if (failed) {
        std::fprintf(stderr, "the atlas's maps are not sound; nothing was built\n");
        return 1;
    }

    std::string out =
        "// Generated at build time by lexaro-embed-maps. Do not edit.\n"
        "#include \"modules/atlas/embedded_maps.h\"\n\n" +
        lexaro::tools::incbinSection("lexaro_map_", maps) +
        "namespace lexaro::atlas {\n\nQByteArray embeddedMap(const QString& name) {\n";
    for (std::size_t i = 0; i < maps.size(); ++i) {
        const std::string label = "lexaro_map_" + std::to_string(i);
        out += "    if (name == QLatin1String(\"" + maps[i].name + "\")) return QByteArray::fromRawData(" + label +
               ", " + label + "_end - " + label + ");\n";
    }
    out += "    return {};\n}\n\n}  // namespace lexaro::atlas\n";
    if (!lexaro::tools::writeSource(argv[1], out)) {
        std::fprintf(stderr, "%s: error: cannot write the atlas's source\n", argv[1]);
        return 1;
    }
    return 0;
}

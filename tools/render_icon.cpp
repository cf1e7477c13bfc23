// Build step: renders the program's SVG icon to the PNG sizes desktops look for.
//
//   lexaro-render-icon ICON_SVG OUTPUT_DIR SIZE...   →   OUTPUT_DIR/<N>x<N>/apps/lexaro.png

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads one SVG and draws it into a transparent square image for each size argument in turn,
// saving each image in its own size folder. Sizes are checked as they come, so a bad one ends the
// run after the sizes before it are already written. Exit status 2 means bad arguments, 1 an icon
// that cannot be used or a failed write.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: lexaro-render-icon ICON_SVG OUTPUT_DIR SIZE...\n");
        return 2;
    }
    // Must be set before the application object is made, which is when Qt picks its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");  // a build step has no screen
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: error: not a valid SVG icon\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        // Text that is not a number converts to 0, so the range check below refuses it too.
        const int size = QString::fromLatin1(argv[i]).toInt();
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "lexaro-render-icon: bad size %s\n", argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
        painter.end();
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/lexaro.png"))) {
            std::fprintf(stderr, "lexaro-render-icon: cannot write %s\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}

// Saves a picture of each atlas map, whole and zoomed four times, into a folder: for looking at
// the maps' drawing by eye, never run as a test.
//   atlas_pictures FOLDER   (QT_QPA_PLATFORM=offscreen needs no display)

#include <QApplication>
#include <QDir>
#include <QTextStream>

#include "modules/atlas/map_canvas.h"
#include "modules/atlas/map_window.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "Использование: atlas_pictures ПАПКА\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists()) {
        err << "Нет папки " << folder.path() << "\n";
        return 1;
    }
    QWidget owner;
    for (const char* name : {"three", "one", "two"}) {
        lexaro::atlas::MapWindow* window = lexaro::atlas::showMap(QString::fromLatin1(name), &owner);
        if (!window) {
            err << "Нет карты " << name << "\n";
            return 1;
        }
        window->resize(1000, 760);
        QCoreApplication::processEvents();  // laid out at its new size before the picture
        const QString whole = folder.filePath(QStringLiteral("%1.png").arg(QLatin1String(name)));
        const bool saved = window->grab().save(whole);
        window->canvas()->zoomBy(4, window->canvas()->rect().center());
        const QString zoomed = folder.filePath(QStringLiteral("%1-zoomed.png").arg(QLatin1String(name)));
        if (!saved || !window->grab().save(zoomed)) {
            err << "Не удалось сохранить снимки карты " << name << "\n";
            return 1;
        }
    }
    return 0;
}

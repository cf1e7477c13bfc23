// preferences.ini as the program finds it: any bytes. Reading it, and every value in it, never
// writes the file: a damaged one stays as it is until the reader changes a preference, and a
// damaged one gives only the fallbacks.
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

#include "ui/preferences.h"

namespace {

// Keys of every kind the program keeps: strings, numbers, geometry, lists.
const char* const kKeys[] = {"mainWindow",       "mainWindow/geometry", "theme/name",
                             "wordSearch/scope", "citation/format",     "textFont/family",
                             "textFont/size",    "windows/list",        "General/mainWindow"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using lexaro::ui::Preferences;
    static QTemporaryDir folder;
    static int run = 0;
    // A new name each time: QSettings keeps what it parsed of a path for the process.
    const QString path = folder.filePath(QStringLiteral("preferences-%1.ini").arg(++run));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    }
    {
        const Preferences preferences(path);
        for (const char* key : kKeys) {
            const QVariant value = preferences.value(QString::fromLatin1(key), QStringLiteral("fallback"));
            if (preferences.problem() != Preferences::Problem::None && value != QStringLiteral("fallback"))
                std::abort();
        }
        if (preferences.problem() == Preferences::Problem::Unreadable) std::abort();  // a regular file we made
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != bytes) std::abort();
    file.remove();
    return 0;
}

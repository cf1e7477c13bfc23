#pragma once
// The reader's own choices that Settings.dat has no room for (citation format, search scope,
// theme, layout …): one INI file, preferences.ini in the user's configuration folder, so that
// Settings.dat and BibleBookmarks.dat keep their formats byte for byte. Each feature names its
// own keys beside the code that uses them, grouped as "feature/key".

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace lexaro::ui {

class Preferences {
public:
    explicit Preferences(const QString& filePath);

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // Written through at once: a crash later keeps what the reader chose. A file that exists but
    // cannot be read or parsed is never written over; its changes then last for this session.
    void setValue(const QString& key, const QVariant& value);
    QString filePath() const { return settings_.fileName(); }

private:
    mutable QSettings settings_;
    bool writable_;
    QVariantMap session_;  // what could not be written
};

// The preferences of this process, in the user's configuration folder unless a test chose
// another file first.
Preferences& preferences();
// For tests: the process's preferences live in filePath from now on.
void usePreferencesFile(const QString& filePath);

}  // namespace lexaro::ui

#pragma once
// The reader's own choices that Settings.dat has no room for (citation format, search scope,
// theme, layout …): one INI file, preferences.ini in the user's configuration folder, so that
// Settings.dat and BibleBookmarks.dat keep their formats byte for byte. Each feature names its
// own keys beside the code that uses them, grouped as "feature/key".

#include <QSettings>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>

namespace lexaro::ui {

class Preferences {
public:
    // What was wrong with the file at start; either way the defaults are used.
    enum class Problem {
        None,
        Unreadable,  // it exists but cannot be read: never written over, changes last for the session
        Damaged,     // it cannot be parsed: left as it is until the reader changes a preference
    };

    explicit Preferences(const QString& filePath);

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // Written through at once, by a temporary file and a rename: a crash later keeps what the
    // reader chose.
    void setValue(const QString& key, const QVariant& value);
    QString filePath() const { return filePath_; }
    Problem problem() const { return problem_; }
    // The message for the reader about problem(); empty without one.
    QString problemNotice() const;

private:
    QString filePath_;
    Problem problem_ = Problem::None;
    std::unique_ptr<QSettings> settings_;  // none while the file is unreadable or damaged and unchanged
    QVariantMap session_;                  // what could not be written
};

// The preferences of this process, in the user's configuration folder unless a test chose
// another file first.
Preferences& preferences();
// For tests: the process's preferences live in filePath from now on.
void usePreferencesFile(const QString& filePath);

}  // namespace lexaro::ui

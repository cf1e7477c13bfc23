#pragma once
// The reader's own choices that Settings.dat has no room for (citation format, search scope,
// theme, layout …): one INI file, preferences.ini in the user's configuration folder, so that
// Settings.dat and BibleBookmarks.dat keep their formats byte for byte. Each feature names its
// own keys beside the code that uses them, grouped as "feature/key".

#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariant>
#include <QVariantMap>
#include <functional>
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
    ~Preferences();

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    // A choice of the reader's, written through at once by storage::replaceFile (whole or not at
    // all, through links to their target, mode, owner and group kept): a crash later keeps it.
    void setValue(const QString& key, const QVariant& value);
    // What the program keeps on its own (where a window was): written like a choice to a sound
    // file, but kept for the session only over a damaged one, which only a choice replaces.
    void remember(const QString& key, const QVariant& value);
    QString filePath() const { return filePath_; }
    Problem problem() const { return problem_; }
    // The message for the reader about problem(); empty without one.
    QString problemNotice() const;
    // Called once, at the first save that fails (at once when one failed before), with the message
    // for the reader: the changes then last for the session only.
    void onSaveFailure(std::function<void(const QString& notice)> tell);

private:
    void write();

    QString filePath_;
    Problem problem_ = Problem::None;
    // QSettings reads and writes its own copy of the file, in a private folder; the file itself
    // is read and replaced only by the storage functions, which trust nothing at its name.
    std::unique_ptr<QTemporaryDir> copyFolder_;
    std::unique_ptr<QSettings> settings_;  // none while the file is unreadable or damaged and unchanged
    QVariantMap session_;                  // what could not be written
    bool saveFailed_ = false;
    std::function<void(const QString&)> tellSaveFailure_;
};

// The preferences of this process, in the user's configuration folder unless a test chose
// another file first.
Preferences& preferences();
// For tests: the process's preferences live in filePath from now on.
void usePreferencesFile(const QString& filePath);

}  // namespace lexaro::ui

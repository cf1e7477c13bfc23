/*
 * Keeps preferences in an INI file, with a map in memory taking the changes when the file cannot
 * be read. The constructor finds out what is wrong with the file, and reading and writing then
 * depend on that finding and on whether a settings object exists. The process shares one object,
 * made on first use.
 */
#include "ui/preferences.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace lexaro::ui {
namespace {

// A missing file gives false, so a first run starts normally; a directory at the path counts as
// unreadable.
bool existsUnreadable(const QString& filePath) {
    const QFileInfo file(filePath);
    return file.exists() && (!file.isFile() || !file.isReadable());
}

}  // namespace

Preferences::Preferences(const QString& filePath) : filePath_(filePath) {
    if (existsUnreadable(filePath)) {
        problem_ = Problem::Unreadable;
        return;
    }
    settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError) {
        problem_ = settings_->status() == QSettings::FormatError ? Problem::Damaged : Problem::Unreadable;
        // With no settings object, value() answers with the caller's fallback and nothing touches
        // the file until setValue().
        settings_.reset();
    }
}

QString Preferences::problemNotice() const {
    switch (problem_) {
        case Problem::None: return {};
        case Problem::Unreadable:
            return QStringLiteral(
                       "Не удается прочитать файл параметров %1: используются параметры по умолчанию, и их "
                       "изменения не будут в него записаны.")
                .arg(filePath_);
        case Problem::Damaged:
            return QStringLiteral(
                       "Файл параметров %1 поврежден: используются параметры по умолчанию, он будет "
                       "записан заново, когда вы измените параметр.")
                .arg(filePath_);
    }
    return {};
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    // Changes held for the session win, since an unreadable file leaves them nowhere else to be
    // found.
    if (const auto kept = session_.constFind(key); kept != session_.constEnd()) return *kept;
    return settings_ ? settings_->value(key, fallback) : fallback;
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    if (problem_ == Problem::Unreadable) {
        session_.insert(key, value);
        return;
    }
    if (!settings_) {  // damaged: the reader's change replaces it with the choices of this session
        // Removed first, or the new settings object would parse the damaged contents again.
        // problem_ stays Damaged, but settings_ is set from here on, so later changes skip this
        // branch.
        QFile::remove(filePath_);
        settings_ = std::make_unique<QSettings>(filePath_, QSettings::IniFormat);
        for (auto kept = session_.constBegin(); kept != session_.constEnd(); ++kept)
            settings_->setValue(kept.key(), kept.value());
    }
    settings_->setValue(key, value);
    settings_->sync();
}

namespace {

std::unique_ptr<Preferences>& current() {
    static std::unique_ptr<Preferences> preferences;
    return preferences;
}

}  // namespace

Preferences& preferences() {
    auto& preferences = current();
    if (!preferences) {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
        preferences = std::make_unique<Preferences>(folder + QStringLiteral("/preferences.ini"));
    }
    return *preferences;
}

// The old object is destroyed here, so a reference taken from preferences() before this call must
// not be used after it.
void usePreferencesFile(const QString& filePath) { current() = std::make_unique<Preferences>(filePath); }

}  // namespace lexaro::ui

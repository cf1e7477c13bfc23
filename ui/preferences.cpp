#include "ui/preferences.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <memory>

namespace lexaro::ui {

namespace {

bool existsUnreadable(const QString& filePath) {
    const QFileInfo file(filePath);
    return file.exists() && (!file.isFile() || !file.isReadable());
}

}  // namespace

Preferences::Preferences(const QString& filePath)
    : settings_(filePath, QSettings::IniFormat),
      writable_(!existsUnreadable(filePath) && settings_.status() == QSettings::NoError) {}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    if (const auto kept = session_.constFind(key); kept != session_.constEnd()) return *kept;
    return writable_ ? settings_.value(key, fallback) : fallback;
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    if (!writable_) {
        session_.insert(key, value);
        return;
    }
    settings_.setValue(key, value);
    settings_.sync();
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

void usePreferencesFile(const QString& filePath) { current() = std::make_unique<Preferences>(filePath); }

}  // namespace lexaro::ui

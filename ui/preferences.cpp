/*
 * Keeps choices in an INI file that QSettings does not touch directly: the constructor copies it
 * into a temporary folder, QSettings works on that copy, and each stored change replaces the real
 * file with the copy's bytes. When the file cannot be read or parsed there is no QSettings object,
 * and values set meanwhile live in session_. An unreadable file is never written, while a damaged
 * one is rewritten at the first setValue(). One shared instance is made on first use.
 */
#include "ui/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <sys/stat.h>

#include "storage/file_io.h"

namespace lexaro::ui {
namespace {

constexpr std::size_t kLargestFile = 1024 * 1024;  // a few hundred bytes of choices; more is no file of ours

std::string localName(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

Preferences::Preferences(const QString& filePath)
    : filePath_(filePath), copyFolder_(std::make_unique<QTemporaryDir>()) {
    const auto read = storage::readWholeFile(localName(filePath), kLargestFile);
    if (read.status == storage::ReadStatus::Unreadable || !copyFolder_->isValid()) {
        problem_ = Problem::Unreadable;
        return;
    }
    // When there was no file to read, no copy is made either: QSettings then starts empty and the
    // first change creates the real file.
    const QString copy = copyFolder_->filePath(QStringLiteral("preferences.ini"));
    if (read.status == storage::ReadStatus::Read) {
        QFile file(copy);
        if (!file.open(QIODevice::WriteOnly) || file.write(read.bytes.data(), qint64(read.bytes.size())) < 0) {
            problem_ = Problem::Unreadable;
            return;
        }
    }
    settings_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
    if (settings_->status() != QSettings::NoError) {
        problem_ = settings_->status() == QSettings::FormatError ? Problem::Damaged : Problem::Unreadable;
        settings_.reset();
    }
}

Preferences::~Preferences() = default;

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
    if (const auto kept = session_.constFind(key); kept != session_.constEnd()) return *kept;
    return settings_ ? settings_->value(key, fallback) : fallback;
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    if (problem_ == Problem::Unreadable) {
        session_.insert(key, value);
        return;
    }
    if (!settings_) {  // damaged: the reader's change replaces it with the choices of this session
        const QString copy = copyFolder_->filePath(QStringLiteral("preferences.ini"));
        // The damaged copy has to go before QSettings opens the same path, or its broken text
        // would be parsed again.
        QFile::remove(copy);
        settings_ = std::make_unique<QSettings>(copy, QSettings::IniFormat);
        for (auto kept = session_.constBegin(); kept != session_.constEnd(); ++kept)
            settings_->setValue(kept.key(), kept.value());
        // value() looks in session_ first, so entries left here would hide later changes.
        session_.clear();
    }
    settings_->setValue(key, value);
    write();
}

// Unlike setValue(), does not by itself overwrite a damaged file: after remember("a", 1) the value
// is only in session_, and a later setValue("b", 2) writes both.
void Preferences::remember(const QString& key, const QVariant& value) {
    if (!settings_) {
        session_.insert(key, value);
        return;
    }
    setValue(key, value);
}

void Preferences::write() {
    // QSettings holds changes in memory, so they must reach the copy before its bytes are read
    // back.
    settings_->sync();
    QFile copy(settings_->fileName());
    bool written = settings_->status() == QSettings::NoError && copy.open(QIODevice::ReadOnly);
    if (written) {
        const QByteArray bytes = copy.readAll();
        // A missing folder is made; one that is there but is no folder makes the save fail.
        struct stat found {};
        // lstat does not follow links, so even a dangling link at the path counts as present and
        // no folder is made.
        if (::lstat(localName(filePath_).c_str(), &found) != 0) QDir().mkpath(QFileInfo(filePath_).absolutePath());
        written = storage::replaceFile(localName(filePath_),
                                       std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    }
    if (written || saveFailed_) return;
    // Set before the call below, which would otherwise store the handler again instead of running
    // it. It is never reset, so later failures stay silent.
    saveFailed_ = true;
    if (tellSaveFailure_) onSaveFailure(std::move(tellSaveFailure_));
}

// Registering after a failed save calls the handler at once, so a failure during startup is not
// lost.
void Preferences::onSaveFailure(std::function<void(const QString&)> tell) {
    if (!saveFailed_) {
        tellSaveFailure_ = std::move(tell);
        return;
    }
    tellSaveFailure_ = {};
    if (tell)
        tell(QStringLiteral("Не удается записать файл параметров %1: изменения параметров будут действовать только "
                            "до закрытия программы.")
                 .arg(QDir::toNativeSeparators(filePath_)));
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

// Destroys the previous instance, so references obtained from preferences() before this call must
// not be used again.
void usePreferencesFile(const QString& filePath) { current() = std::make_unique<Preferences>(filePath); }

}  // namespace lexaro::ui

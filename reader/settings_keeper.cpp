#include "reader/settings_keeper.h"

#include "storage/file_io.h"

namespace lexaro::reader {

std::optional<storage::SettingsRecord> SettingsKeeper::load() {
    const auto read = storage::readFileStart(storage::kSettingsFileName, storage::kSettingsSize);
    unreadable_ = read.status == storage::ReadStatus::Unreadable;
    if (read.status != storage::ReadStatus::Read) return std::nullopt;  // missing or unreadable: the design values stay
    const auto record = storage::parseSettings(read.bytes);
    damaged_ = !record;
    if (!record) return std::nullopt;  // a short file (a failed write of old) would set black colours and size 0
    settings_ = *record;
    background_ = settings_.background;
    return settings_;
}

std::u16string_view SettingsKeeper::startNotice() const {
    if (unreadable_) return kUnreadableNotice;
    if (damaged_) return kDamagedNotice;
    return {};
}

bool SettingsKeeper::save(int fontSize, bool parallelPanel, text::Offset caret) const {
    if (unreadable_) return true;                // the reader was told at start
    storage::SettingsRecord record = settings_;  // the gap bytes and the text colour as they are
    record.background = background_;
    record.fontSize = static_cast<std::uint8_t>(fontSize);
    record.parallelPanel = parallelPanel ? 1 : 0;
    record.caret = caret;
    return storage::replaceFile(storage::kSettingsFileName, storage::serializeSettings(record));
}

}  // namespace lexaro::reader

#include "reader/settings_keeper.h"

#include <QString>
#include <ctime>

#include "storage/file_io.h"
#include "ui/preferences.h"

namespace lexaro::reader {
namespace {

// Set while the black text colour in Settings.dat is the reader's choice.
const QString kBlackTextChosenKey = QStringLiteral("appearance/blackTextChosen");

}  // namespace

std::optional<storage::SettingsRecord> SettingsKeeper::load(bool writable) {
    readOnly_ = !writable;
    const auto read = storage::readWholeFile(storage::kSettingsFileName, kLargestFile);
    unreadable_ = read.status == storage::ReadStatus::Unreadable;
    if (read.status != storage::ReadStatus::Read) return std::nullopt;  // missing or unreadable: the design values stay
    const auto record = storage::parseSettings(read.bytes);
    if (read.bytes.size() != storage::kSettingsSize && writable) {
        damage_ = record ? kLongNotice : kDamagedNotice;
        // An empty file holds nothing to lose; any other is kept before the close replaces it.
        if (!read.bytes.empty()) {
            const auto copy = storage::keepDamagedCopy(storage::kSettingsFileName, read.bytes, std::time(nullptr));
            if (copy) keptAside_ = *copy;
            unreadable_ = !copy;
        }
    }
    if (!record) return std::nullopt;  // a short file (a failed write of old) would set black colours and size 0
    settings_ = *record;
    background_ = settings_.background;
    textColourChosen_ = settings_.textColour != 0 || ui::preferences().value(kBlackTextChosenKey, false).toBool();
    return settings_;
}

void SettingsKeeper::setTextColour(std::uint32_t value) {
    settings_.textColour = value;
    textColourChosen_ = true;
}

std::uint32_t SettingsKeeper::textColourToShow() const {
    storage::SettingsRecord shown = settings_;
    shown.background = background_;
    if (!textColourChosen_) shown.textColour = storage::kWindowTextColour;
    return storage::textColourForDisplay(shown);
}

std::u16string SettingsKeeper::startNotice() const {
    if (readOnly_) return {};  // the reader is told once for both files
    if (unreadable_) return std::u16string(damage_.empty() ? kUnreadableNotice : kNotKeptNotice);
    std::u16string notice(damage_);
    if (!keptAside_.empty()) notice += kKeptAsideNotice + QString::fromStdString(keptAside_).toStdU16String() + u".";
    return notice;
}

bool SettingsKeeper::save(int fontSize, bool parallelPanel, text::Offset caret) const {
    if (unreadable_ || readOnly_) return true;   // the reader was told at start
    storage::SettingsRecord record = settings_;  // the gap bytes and the text colour as they are
    record.background = background_;
    record.fontSize = static_cast<std::uint8_t>(fontSize);
    record.parallelPanel = parallelPanel ? 1 : 0;
    record.caret = caret;
    if (!storage::replaceFile(storage::kSettingsFileName, storage::serializeSettings(record))) return false;
    const bool blackChosen = textColourChosen_ && record.textColour == 0;
    if (ui::preferences().value(kBlackTextChosenKey, false).toBool() != blackChosen)
        ui::preferences().remember(kBlackTextChosenKey, blackChosen);
    return true;
}

}  // namespace lexaro::reader

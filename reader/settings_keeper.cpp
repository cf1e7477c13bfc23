#include "reader/settings_keeper.h"

#include "storage/file_io.h"
#include "ui/preferences.h"

namespace lexaro::reader {
namespace {

// Set while the black text colour in Settings.dat is the reader's choice.
const QString kBlackTextChosenKey = QStringLiteral("appearance/blackTextChosen");

}  // namespace

std::optional<storage::SettingsRecord> SettingsKeeper::load() {
    const auto read = storage::readFileStart(storage::kSettingsFileName, storage::kSettingsSize);
    unreadable_ = read.status == storage::ReadStatus::Unreadable;
    if (read.status != storage::ReadStatus::Read) return std::nullopt;  // missing or unreadable: the design values stay
    const auto record = storage::parseSettings(read.bytes);
    damaged_ = !record;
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
    if (!storage::replaceFile(storage::kSettingsFileName, storage::serializeSettings(record))) return false;
    const bool blackChosen = textColourChosen_ && record.textColour == 0;
    if (ui::preferences().value(kBlackTextChosenKey, false).toBool() != blackChosen)
        ui::preferences().remember(kBlackTextChosenKey, blackChosen);
    return true;
}

}  // namespace lexaro::reader

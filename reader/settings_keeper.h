#pragma once
// Settings.dat: read once at start, written once at close. The bytes the reader does not
// change (the gaps, and the text colour until the reader picks one) are written back as read.

#include <cstdint>
#include <optional>

#include "storage/settings_file.h"
#include "text/scripture.h"

namespace lexaro::reader {

class SettingsKeeper {
public:
    static constexpr char16_t kUnreadableNotice[] =
        u"Не удается прочитать файл настроек Settings.dat: используются настройки по умолчанию, и изменения "
        u"настроек не будут в него записаны.";

    // The stored record; none when the file is missing, unreadable or too short to use.
    std::optional<storage::SettingsRecord> load();

    const storage::SettingsRecord& settings() const { return settings_; }
    // The file exists but could not be read: it is kept as it is, never written over.
    bool unreadable() const { return unreadable_; }
    void setBackground(std::uint32_t value) { background_ = value; }
    void setTextColour(std::uint32_t value) { settings_.textColour = value; }

    // What the reader leaves: the font size, the panel's state and the caret. False when writing
    // failed; an unreadable file is left alone.
    bool save(int fontSize, bool parallelPanel, text::Offset caret) const;

private:
    storage::SettingsRecord settings_;  // the text colour lives here for the whole run
    std::uint32_t background_ = storage::k3DLightColour;
    bool unreadable_ = false;
};

}  // namespace lexaro::reader

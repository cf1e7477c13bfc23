#pragma once
// Settings.dat: read once at start, written once at close. The bytes the reader does not
// change (the gaps, and the text colour until the reader picks one) are written back as read.
// The record starts at zero, so a run where no text colour was chosen writes black: a stored
// zero is taken for the theme's text colour, unless the preferences remember that the reader
// chose black.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/settings_file.h"
#include "text/scripture.h"

namespace lexaro::reader {

class SettingsKeeper {
public:
    static constexpr char16_t kUnreadableNotice[] =
        u"Не удается прочитать файл настроек Settings.dat: используются настройки по умолчанию, и изменения "
        u"настроек не будут в него записаны.";
    static constexpr char16_t kDamagedNotice[] =
        u"Файл настроек Settings.dat поврежден: используются настройки по умолчанию, при закрытии программы он "
        u"будет записан заново.";
    static constexpr char16_t kLongNotice[] =
        u"Файл настроек Settings.dat длиннее 16 байт: прочитаны первые 16, при закрытии программы он будет "
        u"записан заново.";
    static constexpr char16_t kKeptAsideNotice[] = u" Прежний файл сохранен как ";
    static constexpr char16_t kNotKeptNotice[] =
        u"Файл настроек Settings.dat поврежден, а его копию сохранить не удается: он останется как есть, и "
        u"изменения настроек не будут в него записаны.";
    // Far past the 16 bytes: a longer file is not read, and so never cut short.
    static constexpr std::size_t kLargestFile = 64 * 1024;

    // The stored record; none when the file is missing, unreadable or too short to use. Unless
    // writable (another reader keeps the folder's files), the file is left as it is.
    std::optional<storage::SettingsRecord> load(bool writable = true);

    const storage::SettingsRecord& settings() const { return settings_; }
    // The file is never written: it exists but could not be read (or kept aside when damaged),
    // or another reader keeps it.
    bool unreadable() const { return unreadable_; }
    // What the reader is told once the window is up about the file read at start: empty when it
    // was missing or sound.
    std::u16string startNotice() const;
    void setBackground(std::uint32_t value) { background_ = value; }
    void setTextColour(std::uint32_t value);
    // The text colour to show: the reader's own, or the theme's window-text colour.
    std::uint32_t textColourToShow() const;

    // What the reader leaves: the font size, the panel's state and the caret. False when writing
    // failed; an unreadable file is left alone.
    bool save(int fontSize, bool parallelPanel, text::Offset caret) const;

private:
    storage::SettingsRecord settings_;  // the text colour lives here for the whole run
    std::uint32_t background_ = storage::k3DLightColour;
    bool unreadable_ = false;
    bool textColourChosen_ = false;  // the record's text colour is the reader's, not its zero start
    bool readOnly_ = false;
    std::u16string_view damage_;  // the notice of a file of the wrong size, which the close repairs
    std::string keptAside_;       // where its bytes were kept before that
};

}  // namespace lexaro::reader

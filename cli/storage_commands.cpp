/*
 * Shows what bookmark and settings files hold. Each command reads its file through
 * complainUnlessRead, which turns a failed read into a message, then parses the bytes and prints
 * the result. Bookmarks go through a BookmarkStore so that they come out by slot, as tab-separated
 * lines or as XBEL, while settings are one record printed field by field.
 */
#include <cstdio>
#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "program/program_data.h"
#include "storage/bookmark_file.h"
#include "storage/bookmark_store.h"
#include "storage/file_io.h"
#include "storage/settings_file.h"
#include "storage/xbel.h"
#include "text/cp1251.h"
#include "text/russian_plural.h"

namespace lexaro::cli {
namespace {

// An empty result means the message is already written, so the caller has just to return its exit
// code.
std::optional<std::string> complainUnlessRead(const std::string& path, const storage::ReadResult& read,
                                              std::ostream& err) {
    if (read.status == storage::ReadStatus::Missing) {
        err << "lexaro-cli: нет файла " << path << "\n";
        return std::nullopt;
    }
    if (read.status == storage::ReadStatus::Unreadable) {
        err << "lexaro-cli: не удается прочитать файл " << path << ": " << read.problem << "\n";
        return std::nullopt;
    }
    return read.bytes;
}

std::string hex(std::uint32_t value, int digits) {
    char buffer[16];
    // The width is a minimum: 255 gives 0x000000FF with 8 digits and 0xFF with 2. At a width of up
    // to 8 the longest result is 10 characters and the closing null, which fits the buffer.
    std::snprintf(buffer, sizeof buffer, "0x%0*X", digits, value);
    return buffer;
}

}  // namespace

int bookmarksCommand(const ProgramData& data, const Arguments& args, std::ostream& out, std::ostream& err) {
    Arguments files;
    bool xbel = false;
    for (const auto& word : args) {
        if (word == "--xbel")
            xbel = true;
        else
            files.push_back(word);
    }
    // The second test catches a repeated --xbel: two of them and a file make 3 arguments, while
    // one file and one flag account for 2.
    if (files.size() != 1 || args.size() != files.size() + (xbel ? 1 : 0)) {
        err << "Использование: lexaro-cli bookmarks [--xbel] ФАЙЛ\n";
        return kUsage;
    }
    const std::string& file = files.front();
    const auto bytes = complainUnlessRead(file, storage::readWholeFile(file, storage::kLargestBookmarksFile), err);
    if (!bytes) return kNotFound;
    const auto& bible = data.scripture();
    auto records = storage::parseBookmarks(*bytes);
    // Empty labels are filled in before the store takes the records, so both forms of output work
    // from the same labels.
    for (auto& record : records)
        if (record.label.empty()) record.label = storage::labelForOffset(bible, record.offset);
    storage::BookmarkStore store;
    store.load(std::move(records));
    if (xbel) {
        // What exporting from the strip writes: its tabs, in order.
        std::vector<storage::BookmarkRecord> shown;
        for (int slot = 1; slot <= store.count(); ++slot) shown.push_back(store.slot(slot));
        out << storage::writeXbel(bible, shown);
        return 0;
    }
    // slot, offset as stored, label as shown (its control characters escaped), and the place the
    // offset names now
    for (int slot = 1; slot <= store.count(); ++slot) {
        const auto& bookmark = store.slot(slot);
        out << slot << '\t' << bookmark.offset << '\t' << visibleText(bookmark.label) << '\t'
            << cp1251::toUtf8(storage::labelForOffset(bible, bookmark.offset)) << '\n';
    }
    return 0;
}

int settingsCommand(const ProgramData&, const Arguments& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "Использование: lexaro-cli settings ФАЙЛ\n";
        return kUsage;
    }
    // Just the start of the file is asked for, so whatever follows the settings record plays no
    // part.
    const auto bytes = complainUnlessRead(args[0], storage::readFileStart(args[0], storage::kSettingsSize), err);
    if (!bytes) return kNotFound;
    const auto settings = storage::parseSettings(*bytes);
    if (!settings) {
        err << "lexaro-cli: в файле " << args[0] << " "
            << text::countedNoun(static_cast<long long>(bytes->size()), "байт", "байта", "байт")
            << ", меньше 16 байт записи настроек; программа ничего из него не применяет\n";
        return kNotFound;
    }
    // The casts to int make the small fields print as numbers, where a one-byte type could
    // otherwise come out as a character.
    out << "фон\t" << hex(settings->background, 8) << '\n'
        << "размер шрифта\t" << static_cast<int>(settings->fontSize) << '\n'
        << "панель параллельных мест\t" << static_cast<int>(settings->parallelPanel) << '\n'
        << "байты 6-7\t" << hex(settings->gap[0], 2) << ' ' << hex(settings->gap[1], 2) << '\n'
        << "цвет текста\t" << hex(settings->textColour, 8) << '\n'
        << "курсор\t" << settings->caret << '\n';
    return 0;
}

}  // namespace lexaro::cli

// lexaro-cli notes: the reader's marks from the study database, listed, exported or imported.

#include <ostream>

#include "cli/cli_support.h"
#include "cli/commands.h"
#include "navigation/verse_line.h"
#include "storage/file_io.h"
#include "study/backup.h"
#include "study/mark_store.h"
#include "text/cp1251.h"
#include "text/russian_plural.h"
#include "text/scripture.h"

namespace lexaro::cli {
namespace {

// 256 shifted left by 20 is 268,435,456 bytes, or 256 MiB.
constexpr std::size_t kLargestBackup = std::size_t{256} << 20;

// The two lines are two exclusive modes, listing and importing. The text is shown for an unknown
// word, an option without its value, or an import combined with listing options.
constexpr const char* kUsageText =
    "Использование: lexaro-cli notes [--db ФАЙЛ] [--label МЕТКА] [--format text|markdown|json]\n"
    "               lexaro-cli notes [--db ФАЙЛ] --import ФАЙЛ.json\n";

// A note on one line: a line break as \n, a tab as \t, a backslash doubled, other control
// characters as \xHH, so that each mark stays one line of tab-separated fields.
std::string oneLine(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Unsigned, so that the bytes of UTF-8 letters, 0x80 and above, are not taken for controls
        // below 0x20 and pass through unchanged.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\\')
            out += "\\\\";
        else if (byte < 0x20 || byte == 0x7F) {
            // The high half of the byte picks the first digit and the low half the second: 0x1B
            // gives 1 and 11, written \x1B.
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else
            out += c;
    }
    return out;
}

// Passed to toMarkdown as the source of verse texts; a verse that has no line in the Bible gives
// an empty string, not an error.
std::string verseText(const text::VerseAddress& verse) {
    const auto line = navigation::verseLine(text::Scripture::bible(), verse.book, verse.chapter, verse.verse);
    return line ? cp1251::toUtf8(line->body) : std::string();
}

std::string counted(long long count, const char* one, const char* few, const char* many) {
    return text::countedNoun(count, one, few, many);
}

// The backup in the file, or nothing after saying why.
std::optional<study::Backup> readBackup(const std::string& file, std::ostream& err) {
    const storage::ReadResult read = storage::readWholeFile(file, kLargestBackup);
    if (read.status == storage::ReadStatus::Missing) {
        err << "lexaro-cli: нет файла " << shownArgument(file) << "\n";
        return std::nullopt;
    }
    if (read.status == storage::ReadStatus::Unreadable) {
        err << "lexaro-cli: не удается прочитать файл " << shownArgument(file) << ": " << read.problem << "\n";
        return std::nullopt;
    }
    study::ParsedBackup parsed = study::parseBackup(read.bytes);
    if (!parsed.backup) err << "lexaro-cli: " << shownArgument(file) << ": " << parsed.problem << "\n";
    // The member is moved explicitly, since returning a member of a local object would otherwise
    // copy the whole backup. After a failed parse it is empty, which is what the caller tests.
    return std::move(parsed.backup);
}

int importBackup(study::MarkStore& store, const study::Backup& backup, std::ostream& out, std::ostream& err) {
    const study::ImportReport report = store.import(backup);
    if (!report.ok()) {
        err << "lexaro-cli: " << report.problem << "\n";
        return kNotFound;
    }
    out << "Добавлено: " << counted(report.marksAdded, "отметка", "отметки", "отметок") << ", "
        << counted(report.labelsAdded, "метка", "метки", "меток")
        << "; обновлено: " << counted(report.marksUpdated, "отметка", "отметки", "отметок")
        << "; уже были: " << counted(report.marksSkipped, "отметка", "отметки", "отметок") << "\n";
    return 0;
}

}  // namespace

int notesCommand(const Arguments& args, std::ostream& out, std::ostream& err) {
    std::string db = study::defaultDatabasePath();
    std::optional<std::string> label, importFile;
    std::string format = "text";
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& word = args[k];
        const bool valued = word == "--db" || word == "--label" || word == "--format" || word == "--import";
        // Every option takes a value, so an option in last place is refused here, before ++k could
        // step past the end. The value is taken as it stands even if it looks like an option, and
        // a repeated option keeps its last value.
        if (!valued || k + 1 == args.size()) {
            err << kUsageText;
            return kUsage;
        }
        const std::string& value = args[++k];
        if (word == "--db")
            db = value;
        else if (word == "--label")
            label = value;
        else if (word == "--import")
            importFile = value;
        else
            format = value;
    }
    // Checked after the loop, so the order of options on the command line does not matter.
    if (format != "text" && format != "markdown" && format != "json") {
        err << "lexaro-cli: неизвестный формат «" << shownArgument(format) << "»; форматы: text|markdown|json\n";
        return kBadArgument;
    }
    // An explicit "--format text" equals the default and is therefore accepted along with
    // --import.
    if (importFile && (label || format != "text")) {
        err << kUsageText;
        return kUsage;
    }

    // The file is read first, so that a wrong one leaves no new database behind.
    std::optional<study::Backup> backup;
    // The assignment inside the condition runs only for an import, and a failed read returns at
    // once, so *backup below always holds a value.
    if (importFile && !(backup = readBackup(*importFile, err))) return kNotFound;

    study::MarkStore store;
    study::StoreOptions options;
    options.readOnly = !importFile;  // listing never writes, not even a new database
    const study::OpenResult opened = store.open(db, options);
    // Both modes need a usable database; an import must also find it writable, because a database
    // can open for reading alone.
    if (!opened.usable()) {
        err << "lexaro-cli: " << opened.message << "\n";
        return kNotFound;
    }
    if (importFile) {
        if (!opened.writable()) {
            err << "lexaro-cli: " << opened.message << "\n";
            return kNotFound;
        }
        return importBackup(store, *backup, out, err);
    }

    study::MarkFilter filter;
    if (label) {
        // The filter works by id, so the name is resolved first. An unknown label is reported with
        // exit code 1 instead of giving an empty list that looks like a label without marks.
        const auto found = store.labelNamed(*label);
        if (!found) {
            err << "lexaro-cli: нет метки «" << shownArgument(*label) << "»\n";
            return kNotFound;
        }
        filter.label = found->id;
    }
    // All three formats are made from this one filtered backup, so they cover the same marks.
    const study::Backup shown = store.backup(filter);
    if (format == "json") {
        out << study::toJson(shown);
        return 0;
    }
    if (format == "markdown") {
        out << study::toMarkdown(shown, verseText);
        return 0;
    }
    // reference, kind, colour, labels, note: one mark a line, tab-separated
    for (const study::Mark& mark : shown.marks) {
        std::string labels;
        // The outer loop runs over the backup's labels, so names follow that order and not the
        // mark's own: with labels 3 "A" and 1 "B", a mark holding 1 and 3 shows "A, B". An id with
        // no label in the backup is left out.
        for (const study::Label& known : shown.labels)
            for (const study::LabelId id : mark.labels)
                if (id == known.id) labels += (labels.empty() ? "" : ", ") + known.name;
        // Each line has five fields and four tabs. A missing colour or label list is shown as a
        // dash, while an empty note leaves the last field empty. Label names and notes go through
        // oneLine, since a tab or line break in them would shift the fields.
        out << study::markReference(mark) << '\t' << study::kindName(mark.kind) << '\t'
            << (mark.colour == study::Colour::None ? std::string_view("—") : study::colourName(mark.colour)) << '\t'
            << (labels.empty() ? "—" : oneLine(labels)) << '\t' << oneLine(mark.note) << '\n';
    }
    return 0;
}

}  // namespace lexaro::cli

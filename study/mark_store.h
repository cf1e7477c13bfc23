#pragma once
// The reader's marks and labels in one SQLite database (study.sqlite). The database is the only
// copy: nothing is cached, so every answer reads what is stored, and a change another program
// (a second reader) made is seen by the next query; a window learns of it from changedElsewhere()
// and reads again (its refresh). Two readers writing at once both get in: SQLite's lock, and each
// change waits for the other's transaction (busy timeout) rather than failing. Each change is one transaction of its
// own, written ahead to the log (WAL) and safe on the disk when the call returns; a change that could not be saved says
// so in Russian, naming the change, and leaves everything earlier in place. A file that cannot be opened or is damaged
// is never written to, deleted or replaced: only moveAsideAndStartNew(), when the reader agrees, renames it and starts
// a new one.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "study/backup.h"
#include "study/mark.h"

namespace lexaro::study {

namespace sqlite {
class Database;
}

enum class OpenStatus {
    Opened,          // an existing database, read and write
    Created,         // there was none, or a file of zero bytes (no marks to lose, and what SQLite leaves between
                     // making a file and its first write): a new one was started in it
    ReadOnly,        // it can be read but not changed (a read-only folder or file): marks shown, changes refused
    CannotOpen,      // no permission, a missing folder that cannot be made, an I/O error
    NotRegularFile,  // a folder, a FIFO, a device at the path
    Damaged,         // not a database, or one that fails its integrity check
    NewerSchema,     // written by a newer Lexaro: left alone, never downgraded
};

struct OpenResult {
    OpenStatus status = OpenStatus::CannotOpen;
    std::string path;     // the database's file
    std::string message;  // Russian, naming what happened and where the file is; empty when Opened or Created
    bool usable() const {
        return status == OpenStatus::Opened || status == OpenStatus::Created || status == OpenStatus::ReadOnly;
    }
    bool writable() const { return status == OpenStatus::Opened || status == OpenStatus::Created; }
};

// The outcome of one change.
struct Saved {
    bool ok = false;
    std::int64_t id = 0;  // the mark or label added or changed
    std::string problem;  // Russian: "Не удалось сохранить заметку к Ин.3:16: диск переполнен"
    explicit operator bool() const { return ok; }
};

enum class MarkOrder {
    Bible,  // by book, chapter, verse, then by when made
    Date,   // the latest change first
};

struct MarkFilter {
    std::optional<MarkKind> kind;
    std::optional<Colour> colour;
    std::optional<LabelId> label;
    std::string text;  // in the note's text, ignoring case and ё/е; empty: every mark
    MarkOrder order = MarkOrder::Bible;
};

struct ImportReport {
    int marksAdded = 0;
    int marksUpdated = 0;  // the same mark (uid) changed later in the file than here
    int marksSkipped = 0;  // already here, or the same verses, kind, colour and note under another uid
    int labelsAdded = 0;
    std::string problem;  // Russian, when the import stopped; nothing of it is then stored
    bool ok() const { return problem.empty(); }
};

struct StoreOptions {
    bool readOnly = false;      // never write, not even to create or upgrade (lexaro-cli notes)
    int busyTimeoutMs = 5000;   // how long a change waits for another reader's transaction
    std::int64_t maxPages = 0;  // a limit on the database's pages, standing for a full disk in tests; 0: none
};

// $XDG_DATA_HOME/Lexaro/study.sqlite, or ~/.local/share/Lexaro/study.sqlite without it: where
// Qt's AppDataLocation puts it for the reader.
std::string defaultDatabasePath();

class MarkStore {
public:
    MarkStore();
    ~MarkStore();
    MarkStore(const MarkStore&) = delete;
    MarkStore& operator=(const MarkStore&) = delete;

    // Opens or creates the database at path (making its folder), upgrading an older schema.
    OpenResult open(const std::string& path, const StoreOptions& options = {});
    // After a Damaged, NotRegularFile or NewerSchema result, when the reader agrees: renames the
    // file (and its -wal and -shm) to "NAME.damaged-YYYYMMDD-HHMMSS" beside it and starts a new
    // one. The message names where the old file went.
    OpenResult moveAsideAndStartNew();
    void close();
    bool isOpen() const;
    bool writable() const;
    const std::string& path() const { return path_; }

    // Whether another connection (a second reader, lexaro-cli) changed the database since the
    // last call: the reader re-reads what it shows when this says so.
    bool changedElsewhere();

    // ---- marks ----
    // Stores a new mark (id and uid given by the store unless uid is set; created/changed now
    // unless set). The id in Saved.
    Saved add(Mark mark);
    // A highlight of first..last in colour.
    Saved addHighlight(const text::VerseAddress& first, const text::VerseAddress& last, Colour colour);
    // A note on first..last.
    Saved addNote(const text::VerseAddress& first, const text::VerseAddress& last, const std::string& note);
    // A new note text (saved as the reader types), a new colour, new verses: the stored mark with
    // mark.id gets kind, colour, verses, note and labels of mark; changed is now.
    Saved update(const Mark& mark);
    Saved setNote(MarkId id, const std::string& note);
    Saved setColour(MarkId id, Colour colour);
    Saved remove(MarkId id);
    // Removes every highlight touching first..last; the marks removed, so that they can be brought
    // back with restore() (undo).
    std::vector<Mark> removeHighlights(const text::VerseAddress& first, const text::VerseAddress& last,
                                       std::string* problem = nullptr);
    // Puts back a removed mark with its id, uid, times and labels (labels removed since are dropped).
    Saved restore(const Mark& mark);

    std::optional<Mark> mark(MarkId id) const;
    // The marks touching chapters firstChapter..lastChapter of book, in Bible order.
    std::vector<Mark> marksOfChapters(int book, int firstChapter, int lastChapter) const;
    std::vector<Mark> marks(const MarkFilter& filter = {}) const;
    int markCount() const;
    // Why the last list of marks above came short, in Russian; empty when it was whole.
    const std::string& readProblem() const { return readProblem_; }

    // ---- labels ----
    Saved addLabel(const std::string& name, Colour colour = Colour::None);
    Saved renameLabel(LabelId id, const std::string& name);
    Saved recolourLabel(LabelId id, Colour colour);
    // The label goes; the marks that carried it stay.
    Saved removeLabel(LabelId id);
    std::vector<Label> labels() const;  // by name
    std::optional<Label> label(LabelId id) const;
    std::optional<Label> labelNamed(const std::string& name) const;
    // The labels of the mark become exactly these.
    Saved setLabels(MarkId id, const std::vector<LabelId>& labels);

    // ---- backup ----
    // The marks the filter shows with the labels they carry; unfiltered, every label too.
    Backup backup(const MarkFilter& filter = {}) const;
    // Merges a backup in one transaction: labels by name, marks by uid (or the same content).
    ImportReport import(const Backup& backup);

    // The database connection, for the tests' checks (integrity_check) and the benchmarks.
    sqlite::Database* database() { return db_.get(); }

private:
    OpenResult fail(OpenStatus status, std::string message);

    std::unique_ptr<sqlite::Database> db_;
    std::string path_;
    StoreOptions options_;
    bool writable_ = false;
    std::int64_t dataVersion_ = -1;
    mutable std::string readProblem_;
};

}  // namespace lexaro::study

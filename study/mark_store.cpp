/*
 * Keeps a reader's highlights, notes and labels on ranges of Bible verses in one SQLite file. open
 * checks the file before writing to it, brings its schema up to date and sets db_, writable_ and
 * dataVersion_, on which the other methods rely. Later writes go through a Change, which begins a
 * transaction, holds the first failure and commits only in finish. Mark queries share one column
 * list, read back by readMark; reads of mark lists leave their trouble in readProblem_. path_ and
 * options_ outlive a failed open, so that moveAsideAndStartNew can set the file aside and open a
 * new one.
 */
#include "study/mark_store.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <random>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "study/backup.h"
#include "study/fold.h"
#include "study/sqlite.h"
#include "text/system_error.h"

namespace lexaro::study {
namespace {

// 'LXST': a database of ours, told apart from any other SQLite file put at our name.
constexpr std::int64_t kApplicationId = 0x4C585354;
// Written to user_version once the migrations have run; a file with a greater number is refused by
// open.
constexpr int kSchemaVersion = 1;

// Each step takes the schema from version k to k + 1; a new version appends one.
constexpr const char* kMigrations[] = {
    R"(CREATE TABLE labels(
           id INTEGER PRIMARY KEY AUTOINCREMENT,  -- never reused: a stale id names no other mark
           name TEXT NOT NULL,
           name_key TEXT NOT NULL UNIQUE,
           colour INTEGER NOT NULL DEFAULT 0 CHECK (colour BETWEEN 0 AND 6));
       CREATE TABLE marks(
           id INTEGER PRIMARY KEY AUTOINCREMENT,  -- never reused: a stale id names no other mark
           uid TEXT NOT NULL UNIQUE,
           kind INTEGER NOT NULL CHECK (kind IN (1, 2)),
           colour INTEGER NOT NULL CHECK (colour BETWEEN 0 AND 6),
           book INTEGER NOT NULL,
           first_chapter INTEGER NOT NULL,
           first_verse INTEGER NOT NULL,
           last_chapter INTEGER NOT NULL,
           last_verse INTEGER NOT NULL,
           note TEXT NOT NULL DEFAULT '',
           note_key TEXT NOT NULL DEFAULT '',
           created INTEGER NOT NULL,
           changed INTEGER NOT NULL);
       CREATE INDEX marks_place ON marks(book, first_chapter, last_chapter);
       CREATE INDEX marks_changed ON marks(changed);
       CREATE TABLE mark_labels(
           mark_id INTEGER NOT NULL REFERENCES marks(id) ON DELETE CASCADE,
           label_id INTEGER NOT NULL REFERENCES labels(id) ON DELETE CASCADE,
           PRIMARY KEY (mark_id, label_id)) WITHOUT ROWID;
       CREATE INDEX mark_labels_label ON mark_labels(label_id);)",
};
// The loop in open indexes kMigrations up to kSchemaVersion - 1, so a version raised without its
// step must not compile.
static_assert(std::size(kMigrations) == kSchemaVersion);

// readMark takes these by position, 0 to 12, so a column added or moved here must be moved there
// too. The query must name the table marks as m. The last column joins the label ids with commas,
// such as "3,12,5", and is NULL for a mark without labels.
constexpr const char* kMarkColumns =
    "m.id, m.uid, m.kind, m.colour, m.book, m.first_chapter, m.first_verse, m.last_chapter, m.last_verse, m.note, "
    "m.created, m.changed, (SELECT group_concat(label_id) FROM mark_labels WHERE mark_id = m.id)";
// created and id come last to settle ties: two marks on the same verses keep the same order from
// one read to the next.
constexpr const char* kBibleOrder =
    " ORDER BY m.book, m.first_chapter, m.first_verse, m.last_chapter, m.last_verse, m.created, m.id";

// Milliseconds since the epoch by the system clock, which may be set back; update allows for that.
Moment now() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Drawn afresh each time: a generator's state would be shared by the processes forked after it.
std::string newUid() {
    // Four draws of 32 bits, each written as eight hex digits, give a uid of 32 characters. The
    // uid, unlike the id, means the same in another database, and import recognises a mark by it.
    std::random_device source;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string uid;
    for (int part = 0; part < 4; ++part) {
        std::uint32_t bits = source();
        // The lowest four bits go first: 0x1234ABCD is written "dcba4321". Only uniqueness
        // matters, not the order of the digits.
        for (int k = 0; k < 8; ++k, bits >>= 4) uid += kHex[bits & 15];
    }
    return uid;
}

// A path as an SQLite URI: the characters a URI gives a meaning to, escaped.
std::string uriOf(const std::string& path) {
    // "a b?.sqlite" becomes "file:a%20b%3F.sqlite". The slashes stay, as they divide the path in a
    // URI too, and bytes from 0x80 up pass unchanged.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : path) {
        // Where char is signed, a byte of a Cyrillic name is negative: it would pass for a control
        // character and its shift would index before kHex.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '%' || c == '?' || c == '#' || byte < 0x21 || byte == 0x7F) {
            uri += '%';
            uri += kHex[byte >> 4];
            uri += kHex[byte & 15];
        } else {
            uri += c;
        }
    }
    return uri;
}

// What went wrong, in the reader's words.
std::string reasonOf(int code) {
    // Extended codes keep the primary code in the low byte: SQLITE_CONSTRAINT_UNIQUE is 2067, or
    // 0x813, and 0x13 is 19, SQLITE_CONSTRAINT. Without the mask such codes would fall to the
    // default, which prints the full code.
    switch (code & 0xFF) {
        case SQLITE_FULL: return "на диске нет места";
        case SQLITE_READONLY: return "база открыта только для чтения: папка или файл закрыты для записи";
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return "база занята другой программой";
        case SQLITE_IOERR: return "ошибка ввода-вывода";
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return "база повреждена";
        case SQLITE_CANTOPEN: return "файл базы не удается открыть";
        case SQLITE_PERM:
        case SQLITE_AUTH: return "нет прав";
        case SQLITE_CONSTRAINT: return "такая запись уже есть";
        default: return "ошибка базы данных (код SQLite " + std::to_string(code) + ")";
    }
}

// Turns the current row of a kMarkColumns query into a Mark; the caller must have stepped to a row
// first.
Mark readMark(const sqlite::Statement& row) {
    Mark mark;
    mark.id = row.integer(0);
    mark.uid = row.text(1);
    mark.kind = row.integer(2) == 2 ? MarkKind::Note : MarkKind::Highlight;
    mark.colour = static_cast<Colour>(row.integer(3));
    mark.first = {static_cast<int>(row.integer(4)), static_cast<int>(row.integer(5)), static_cast<int>(row.integer(6))};
    // The table has one book column, so a mark lies within one book and its end takes the book of
    // its start.
    mark.last = {mark.first.book, static_cast<int>(row.integer(7)), static_cast<int>(row.integer(8))};
    mark.note = row.text(9);
    mark.created = row.integer(10);
    mark.changed = row.integer(11);
    const std::string labels = row.text(12);
    // For "3,12,5" the passes start at 0, 2 and 5 and give 3, 12 and 5; the last finds no comma,
    // ends at 6 and sets at to 7, past the end. Empty text gives no labels.
    for (std::size_t at = 0; at < labels.size();) {
        const std::size_t comma = labels.find(',', at);
        const std::size_t end = comma == std::string::npos ? labels.size() : comma;
        mark.labels.push_back(std::strtoll(labels.substr(at, end - at).c_str(), nullptr, 10));
        at = end + 1;
    }
    // group_concat promises no order here, so sorting makes the list the same on each read.
    std::sort(mark.labels.begin(), mark.labels.end());
    return mark;
}

// The marks a query gives; a query that stops short (a damaged page, a lock held too long) leaves
// its reason in problem, so that the window can say so rather than show too few marks silently.
std::vector<Mark> readMarks(sqlite::Statement& query, std::string& problem) {
    std::vector<Mark> marks;
    int code = SQLITE_ROW;
    while ((code = query.step()) == SQLITE_ROW) marks.push_back(readMark(query));
    // The marks read before the failure are still returned, so a caller has to look at problem to
    // tell a full list from a partial one. A complete read clears what an earlier one left.
    problem = code == SQLITE_DONE ? std::string() : "Заметки прочитаны не все: " + reasonOf(code) + ".";
    return marks;
}

std::string quoted(const std::string& text) { return "«" + text + "»"; }

// What a change was, for its message: "выделение Ин.3:16", "заметку к Ин.3:16".
std::string changeOf(const Mark& mark) {
    return (mark.kind == MarkKind::Note ? "заметку к " : "выделение ") + markReference(mark);
}

// The same in the genitive, after "изменение", "удаление": "заметки к Ин.3:16".
std::string ofMark(const std::optional<Mark>& mark) {
    if (!mark) return "отметки";
    return (mark->kind == MarkKind::Note ? "заметки к " : "выделения ") + markReference(*mark);
}

// Makes the folder and its missing parents, from the top down. If only /home/u exists, a call for
// /home/u/.local/share climbs to /home/u, then makes .local and share on the way back. An empty
// name stands for the working directory and needs nothing.
bool makeFolders(const std::string& folder) {
    if (folder.empty()) return true;
    struct stat info {};
    if (::stat(folder.c_str(), &info) == 0) return S_ISDIR(info.st_mode);
    const std::size_t slash = folder.find_last_of('/');
    if (slash != std::string::npos && slash > 0 && !makeFolders(folder.substr(0, slash))) return false;
    // Open to the owner alone, as the notes are private. EEXIST counts as success because another
    // process may have made the folder since the stat above.
    return ::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

// "/a/b.sqlite" gives "/a", "/b.sqlite" gives "/" and "b.sqlite" gives an empty string, which
// makeFolders accepts.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash == 0 ? 1 : slash);
}

// Finds a free name beside the file, for rename would silently replace a file already there. If
// the stamped name is taken, "-2" is added, then "-3" and so on.
std::string asideName(const std::string& path, std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    std::string name = path + ".damaged-" + stamp;
    std::string candidate = name;
    struct stat info {};
    // lstat, not stat: a symbolic link whose target is gone still occupies the name.
    for (int k = 2; ::lstat(candidate.c_str(), &info) == 0; ++k) candidate = name + "-" + std::to_string(k);
    return candidate;
}

}  // namespace

// XDG_DATA_HOME counts only when it is an absolute path; a relative or empty one falls through to
// HOME, so the database does not depend on the working directory.
std::string defaultDatabasePath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    if (data && data[0] == '/') return std::string(data) + "/Lexaro/study.sqlite";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.local/share/Lexaro/study.sqlite";
}

MarkStore::MarkStore() = default;
MarkStore::~MarkStore() = default;

// Leaves the store closed after a failed open, yet keeps path_, which moveAsideAndStartNew needs
// next.
OpenResult MarkStore::fail(OpenStatus status, std::string message) {
    db_.reset();
    writable_ = false;
    return {status, path_, std::move(message)};
}

OpenResult MarkStore::open(const std::string& path, const StoreOptions& options) {
    close();
    // moveAsideAndStartNew passes path_ and options_ themselves, so these may be self-assignments,
    // which change nothing.
    path_ = path;
    options_ = options;
    const std::string where = " Файл: " + path + ".";
    if (path.empty()) return fail(OpenStatus::CannotOpen, "Не задан путь к базе заметок.");

    // Looked at before SQLite opens it: a FIFO must never block the start, and a file that is no
    // database of ours must never be written to.
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file is accepted as the database.
    bool exists = ::stat(path.c_str(), &info) == 0;
    // Only ENOENT means there is no database yet. With another error, such as a folder that may
    // not be searched, the file may well exist and must not be taken for missing.
    if (!exists && errno != ENOENT)
        return fail(OpenStatus::CannotOpen,
                    "Базу заметок не удается открыть: " + text::systemErrorText(errno) + "." + where);
    if (exists && !S_ISREG(info.st_mode))
        return fail(OpenStatus::NotRegularFile,
                    "На месте базы заметок лежит не обычный файл (папка, канал или устройство); он не тронут." + where);
    // An empty file skips the header check: SQLite treats zero bytes as a new database, and it is
    // reported as Created below.
    if (exists && info.st_size > 0) {
        // O_NONBLOCK covers a FIFO put at the path since the stat: opening it for reading then
        // returns at once. The descriptor is closed before SQLite opens the file, because closing
        // any descriptor of a file drops the POSIX locks the process holds on it.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            return fail(OpenStatus::CannotOpen,
                        "Базу заметок не удается прочитать: " + text::systemErrorText(errno) + "." + where);
        char header[16] = {};
        const ssize_t got = ::pread(fd, header, sizeof header, 0);
        // Kept now, since close may overwrite errno.
        const int readError = errno;
        ::close(fd);
        if (got < 0)
            return fail(OpenStatus::CannotOpen,
                        "Базу заметок не удается прочитать: " + text::systemErrorText(readError) + "." + where);
        // The header is 15 characters and a zero byte. Both views are given the length 16, as a
        // view made from the bare literal would stop before the zero. A file of 10 bytes is
        // refused here too.
        if (got < 16 || std::string_view(header, 16) != std::string_view("SQLite format 3\0", 16))
            return fail(OpenStatus::Damaged, "Файл базы заметок поврежден: это не база данных. Он не тронут." + where);
    }
    // A read-only open must leave nothing behind, so it stops before folders are made.
    if (!exists && options.readOnly) return fail(OpenStatus::CannotOpen, "Базы заметок нет." + where);
    if (!exists && !makeFolders(folderOf(path)))
        return fail(OpenStatus::CannotOpen,
                    "Папку для базы заметок не удается создать: " + text::systemErrorText(errno) + "." + where);

    db_ = std::make_unique<sqlite::Database>();
    // Read only as asked, the connection still opens for writing where it may, and no statement
    // writes (query_only): so that it can tidy the log away on closing, as any other reader does.
    const int flags = SQLITE_OPEN_READWRITE | (options.readOnly ? 0 : SQLITE_OPEN_CREATE);
    // Cleared so that a value found after a failure comes from the attempts below; if it is still
    // zero, the SQLite code gives the reason.
    errno = 0;
    int code = db_->open(path, flags);
    bool readOnly = options.readOnly;
    // The second try is for a file that may be read but not written. It makes sense only for an
    // existing file, as a read-only open creates none.
    if (code != SQLITE_OK && exists) {
        code = db_->open(path, SQLITE_OPEN_READONLY);
        readOnly = true;
    }
    if (code != SQLITE_OK) {
        const int systemError = errno;
        return fail(OpenStatus::CannotOpen, "Базу заметок не удается открыть: " +
                                                (systemError ? text::systemErrorText(systemError) : reasonOf(code)) +
                                                "." + where);
    }
    // SQLite opens a file it may not write read-only without a word.
    if (sqlite3_db_readonly(db_->handle(), "main") == 1) readOnly = true;
    // A lock held by another program is waited for up to this long before SQLITE_BUSY. Set before
    // the first read, which may already meet such a lock.
    sqlite3_busy_timeout(db_->handle(), options.busyTimeoutMs);

    // The first read of the file: SQLITE_NOTADB for a file that only starts like a database.
    std::int64_t application = db_->integer("PRAGMA application_id", -1);
    // Not tried for a connection that can write: immutable=1 turns off locking and the watch for
    // changes by others.
    if (application < 0 && readOnly && exists) {
        // A log-ahead database in a folder closed for writing: its shared-memory file cannot be made,
        // so it is read as a file nobody changes meanwhile.
        if (db_->open(uriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI) == SQLITE_OK)
            application = db_->integer("PRAGMA application_id", -1);
    }
    // Only these two codes mean damage. A lock or a failed read is reported as CannotOpen, so that
    // a sound database held by another program is not called damaged.
    if (application < 0) {
        const int error = db_->errorCode();
        if ((error & 0xFF) == SQLITE_NOTADB || (error & 0xFF) == SQLITE_CORRUPT)
            return fail(OpenStatus::Damaged, "Файл базы заметок поврежден; он не тронут." + where);
        return fail(OpenStatus::CannotOpen, "Базу заметок не удается прочитать: " + reasonOf(error) + "." + where);
    }
    const std::int64_t version = db_->integer("PRAGMA user_version", -1);
    // Counts indexes as well as tables; what matters below is only whether it is zero.
    const std::int64_t tables = db_->integer("SELECT count(*) FROM sqlite_master", -1);
    if (version < 0 || tables < 0)
        return fail(OpenStatus::Damaged, "Файл базы заметок поврежден; он не тронут." + where);
    // An id of 0 with nothing in the file is a new database and goes on. An id of 0 with three
    // tables belongs to some other program and is refused, as is any other foreign id, even in an
    // empty database.
    if (application != kApplicationId && (application != 0 || tables > 0))
        return fail(OpenStatus::Damaged, "Этот файл — не база заметок Lexaro; он не тронут." + where);
    // Checked ahead of every write below: with kSchemaVersion 1, a file of version 2 may hold what
    // this code would spoil.
    if (version > kSchemaVersion)
        return fail(OpenStatus::NewerSchema, "База заметок записана более новой версией Lexaro (схема " +
                                                 std::to_string(version) +
                                                 "); эта версия ее не открывает и не меняет." + where);
    // Reads through the database, so the time to open grows with its size. It gives the single row
    // "ok" when nothing is wrong; a database with no tables has nothing to check.
    if (tables > 0 && db_->text("PRAGMA quick_check") != "ok")
        return fail(OpenStatus::Damaged,
                    "База заметок повреждена (проверка целостности не пройдена); она не тронута." + where);

    // Judged by content, not by whether the file existed: an empty file is Created too.
    OpenStatus status = tables == 0 ? OpenStatus::Created : OpenStatus::Opened;
    if (!readOnly) {
        // With the log kept apart, readers and a writer do not block each other. It brings the
        // files "-wal" and "-shm" beside the database, which moveAsideAndStartNew has to carry
        // along.
        db_->execute("PRAGMA journal_mode=WAL");
        // The log is synced at each commit, so a change reported as saved outlasts a power cut.
        // The setting belongs to the connection and must be made at each open.
        db_->execute("PRAGMA synchronous=FULL");
        // Beyond this many pages a write fails with SQLITE_FULL, which reasonOf words as a full
        // disk.
        if (options.maxPages > 0) db_->execute("PRAGMA max_page_count=" + std::to_string(options.maxPages));
        if (version < kSchemaVersion) {
            // One transaction holds the steps and both header numbers, so a failure midway leaves
            // no half-made schema. From version 0 the loop runs kMigrations[0]; if another process
            // has just finished, it reads 1 and runs none.
            sqlite::Transaction transaction(*db_);
            int step = transaction.beginCode();
            // Read again under the write lock: another reader may have made it meanwhile.
            for (std::int64_t k = db_->integer("PRAGMA user_version", 0); step == SQLITE_OK && k < kSchemaVersion; ++k)
                step = db_->execute(kMigrations[k]);
            if (step == SQLITE_OK) step = db_->execute("PRAGMA application_id=" + std::to_string(kApplicationId));
            if (step == SQLITE_OK) step = db_->execute("PRAGMA user_version=" + std::to_string(kSchemaVersion));
            if (step == SQLITE_OK) step = transaction.commit();
            if (step != SQLITE_OK) {
                // That the file cannot be written may show only at this first write. It is then
                // opened for reading rather than refused.
                if ((step & 0xFF) != SQLITE_READONLY)
                    return fail(OpenStatus::CannotOpen,
                                "Базу заметок не удается подготовить: " + reasonOf(step) + "." + where);
                readOnly = true;
            }
        }
    }
    db_->execute("PRAGMA foreign_keys=ON");
    if (readOnly) db_->execute("PRAGMA query_only=ON");
    // A caller who asked for read-only gets the plain status; ReadOnly and its message are for one
    // who expected to write.
    if (readOnly && !options.readOnly) status = OpenStatus::ReadOnly;
    writable_ = !readOnly;
    // The starting point for changedElsewhere.
    dataVersion_ = db_->integer("PRAGMA data_version", -1);
    OpenResult result{status, path_, {}};
    if (status == OpenStatus::ReadOnly)
        result.message =
            "Базу заметок можно только читать: папка или файл закрыты для записи. Заметки видны, но "
            "изменения не сохранятся." +
            where;
    return result;
}

// Puts the present file aside under a new name and opens a fresh one with the path and options of
// the last open. The connection is closed first, so that it does not go on using the renamed file.
OpenResult MarkStore::moveAsideAndStartNew() {
    close();
    const std::string aside = asideName(path_, std::time(nullptr));
    if (std::rename(path_.c_str(), aside.c_str()) != 0)
        return fail(OpenStatus::CannotOpen, "Поврежденную базу заметок не удается отложить: " +
                                                text::systemErrorText(errno) + ". Файл: " + path_ + ".");
    // SQLite finds the log by the name of the database. Left here, the old log would lie beside
    // the new file; renamed with the same suffix, it stays with the data it belongs to.
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string companion = path_ + suffix;
        struct stat info {};
        if (::lstat(companion.c_str(), &info) == 0) std::rename(companion.c_str(), (aside + suffix).c_str());
    }
    OpenResult result = open(path_, options_);
    // On success this replaces whatever open had to say; on failure the message of open stands.
    if (result.usable()) result.message = "Прежняя база заметок отложена в файл " + aside + "; начата новая.";
    return result;
}

// Keeps path_ and options_, which moveAsideAndStartNew reads after closing.
void MarkStore::close() {
    db_.reset();
    writable_ = false;
}

bool MarkStore::isOpen() const { return db_ && db_->isOpen(); }

bool MarkStore::writable() const { return isOpen() && writable_; }

// data_version moves only when another connection commits, so the store's own changes do not
// count. The new number is kept, so a change is reported once: with 2 stored and 3 read the answer
// is true, and on the next call false. A failed read gives -1 and counts as a change the first
// time.
bool MarkStore::changedElsewhere() {
    if (!isOpen()) return false;
    const std::int64_t version = db_->integer("PRAGMA data_version", -1);
    const bool changed = version != dataVersion_;
    dataVersion_ = version;
    return changed;
}

namespace {

// One change: its transaction, and its message should it fail.
class Change {
public:
    // transaction_ is made only for an open, writable database; otherwise problem_ is already set.
    // The methods below therefore touch it only while ok() holds.
    Change(sqlite::Database* db, bool writable, std::string what) : db_(db), what_(std::move(what)) {
        if (!db_) {
            problem_ = "база заметок не открыта";
            return;
        }
        if (!writable) {
            problem_ = reasonOf(SQLITE_READONLY);
            return;
        }
        transaction_.emplace(*db_);
        if (transaction_->beginCode() != SQLITE_OK) problem_ = reasonOf(transaction_->beginCode());
    }
    bool ok() const { return problem_.empty(); }
    // Records the failure of a step; false from then on.
    bool check(int code) {
        // The first failure is kept, as later ones tend to follow from it. SQLITE_DONE and
        // SQLITE_ROW are how a step reports success, SQLITE_OK how a plain call does.
        if (ok() && code != SQLITE_OK && code != SQLITE_DONE && code != SQLITE_ROW) problem_ = reasonOf(code);
        return ok();
    }
    // For a failure SQLite does not report: a bad mark, a missing row, a name already taken.
    void refuse(std::string reason) {
        if (ok()) problem_ = std::move(reason);
    }
    // Commits only if no step failed; a failed commit is reported like any other step. On failure
    // the id is handed back as given and does not show that a row exists.
    Saved finish(std::int64_t id) {
        if (ok()) check(transaction_->commit());
        if (!ok()) return {false, id, "Не удалось сохранить " + what_ + ": " + problem_ + "."};
        return {true, id, {}};
    }

private:
    sqlite::Database* db_;
    std::string what_;
    std::string problem_;
    std::optional<sqlite::Transaction> transaction_;
};

// Replaces the labels of a mark, so an empty list clears them. Labels are selected from their
// table, so an id no longer there inserts nothing instead of breaking the foreign key, and OR
// IGNORE drops repeats: {4, 4, 9} with 9 deleted leaves one row, for 4. Success is SQLITE_DONE.
// Run it inside a Change, or a failed insert would leave the old labels already deleted.
int writeLabels(sqlite::Database& db, MarkId id, const std::vector<LabelId>& labels) {
    int code = db.prepare("DELETE FROM mark_labels WHERE mark_id = ?").bind(1, id).run();
    for (const LabelId label : labels) {
        if (code != SQLITE_DONE) break;
        code = db.prepare(
                     "INSERT OR IGNORE INTO mark_labels(mark_id, label_id) "
                     "SELECT ?1, id FROM labels WHERE id = ?2")
                   .bind(1, id)
                   .bind(2, label)
                   .run();
    }
    return code;
}

// The columns from kind to note_key, in the order both the insert and the update name them, from
// the parameter first on.
sqlite::Statement& bindContent(sqlite::Statement& statement, int first, const Mark& mark) {
    // Takes nine parameters, first to first + 8: the insert starts at 3 and goes on with 12, the
    // updates start at 2 and go on with 11. note_key is bound together with note because the text
    // search looks only at the key.
    return statement.bind(first, static_cast<int>(mark.kind))
        .bind(first + 1, static_cast<int>(mark.colour))
        .bind(first + 2, mark.first.book)
        .bind(first + 3, mark.first.chapter)
        .bind(first + 4, mark.first.verse)
        .bind(first + 5, mark.last.chapter)
        .bind(first + 6, mark.last.verse)
        .bind(first + 7, mark.note)
        .bind(first + 8, searchKey(mark.note));
}

// An id above zero is kept, which restore relies on; otherwise NULL lets SQLite assign the next
// one. An id or uid already present fails with a constraint error.
int insertMark(sqlite::Database& db, const Mark& mark) {
    auto insert = db.prepare(
        "INSERT INTO marks(id, uid, kind, colour, book, first_chapter, first_verse, last_chapter, last_verse, note, "
        "note_key, created, changed) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13)");
    if (mark.id > 0)
        insert.bind(1, mark.id);
    else
        insert.bindNull(1);
    insert.bind(2, mark.uid);
    bindContent(insert, 3, mark).bind(12, mark.created).bind(13, mark.changed);
    return insert.run();
}

}  // namespace

// Stores a new mark and gives its id. uid, created and changed are filled in only where blank, so
// a caller may supply them; an id passed in is ignored. Once the mark is refused or the database
// cannot be written, the steps below are skipped and finish reports why.
Saved MarkStore::add(Mark mark) {
    Change change(db_.get(), writable(), (mark.kind == MarkKind::Note ? "новую " : "новое ") + changeOf(mark));
    if (const auto problem = markProblem(mark)) change.refuse(*problem);
    if (mark.uid.empty()) mark.uid = newUid();
    if (mark.created == 0) mark.created = now();
    if (mark.changed == 0) mark.changed = mark.created;
    mark.id = 0;
    if (change.ok() && change.check(insertMark(*db_, mark))) {
        mark.id = db_->lastInsertId();
        change.check(writeLabels(*db_, mark.id, mark.labels));
    }
    return change.finish(mark.id);
}

Saved MarkStore::addHighlight(const text::VerseAddress& first, const text::VerseAddress& last, Colour colour) {
    Mark mark;
    mark.kind = MarkKind::Highlight;
    mark.colour = colour;
    mark.first = first;
    mark.last = last;
    return add(std::move(mark));
}

// A note carries no colour. The verses and the text are checked in add.
Saved MarkStore::addNote(const text::VerseAddress& first, const text::VerseAddress& last, const std::string& note) {
    Mark mark;
    mark.kind = MarkKind::Note;
    mark.colour = Colour::None;
    mark.first = first;
    mark.last = last;
    mark.note = note;
    return add(std::move(mark));
}

// Writes the whole mark, labels included, so a caller must pass it complete: an empty label list
// removes them all. uid and created stay as stored.
Saved MarkStore::update(const Mark& mark) {
    Change change(db_.get(), writable(), "изменение " + ofMark(mark));
    if (const auto problem = markProblem(mark)) change.refuse(*problem);
    if (change.ok()) {
        auto write = db_->prepare(
            "UPDATE marks SET kind = ?2, colour = ?3, book = ?4, first_chapter = ?5, first_verse = ?6, "
            "last_chapter = ?7, last_verse = ?8, note = ?9, note_key = ?10, changed = ?11 WHERE id = ?1");
        write.bind(1, mark.id);
        // If the clock was set back, the time does not fall below the one the mark carries: with
        // changed 5000 and a clock at 4000 it stays 5000. import compares these times to find the
        // newer version.
        bindContent(write, 2, mark).bind(11, std::max(now(), mark.changed));
        // SQLite counts a matched row even if its values stay the same, so zero means the id is
        // gone. The count must be read before writeLabels runs statements of its own.
        if (change.check(write.run()) && db_->changes() == 0) change.refuse("ее уже нет в базе");
    }
    if (change.ok()) change.check(writeLabels(*db_, mark.id, mark.labels));
    return change.finish(mark.id);
}

// Reads the stored mark first because update rewrites all its content and its labels; only the
// note differs.
Saved MarkStore::setNote(MarkId id, const std::string& note) {
    auto stored = mark(id);
    if (!stored) return {false, id, "Не удалось сохранить заметку: ее уже нет в базе."};
    stored->note = note;
    return update(*stored);
}

Saved MarkStore::setColour(MarkId id, Colour colour) {
    auto stored = mark(id);
    if (!stored) return {false, id, "Не удалось сохранить цвет выделения: его уже нет в базе."};
    stored->colour = colour;
    return update(*stored);
}

// The mark is read before it is deleted, only to name it in a message. An id that is already gone
// is no failure: the delete matches nothing and the result is ok.
Saved MarkStore::remove(MarkId id) {
    const auto stored = mark(id);
    Change change(db_.get(), writable(), "удаление " + ofMark(stored));
    if (change.ok()) change.check(db_->prepare("DELETE FROM marks WHERE id = ?").bind(1, id).run());
    return change.finish(id);
}

// Deletes each highlight that shares a verse with the range, whole and not trimmed, and returns
// them complete, so that each can be given to restore. All go or none. An empty result means
// nothing was touched or the change failed; only a failure writes to problem. Both ends must lie
// in one book.
std::vector<Mark> MarkStore::removeHighlights(const text::VerseAddress& first, const text::VerseAddress& last,
                                              std::string* problem) {
    std::vector<Mark> touching;
    // The query narrows by chapter, the test by verse. For 3:16 to 3:18, a highlight on 3:10 to
    // 3:15 ends before the range and stays, while one on 3:18 to 3:20 shares a verse and goes.
    for (Mark& mark : marksOfChapters(first.book, first.chapter, last.chapter))
        if (mark.kind == MarkKind::Highlight && !(mark.last < first) && !(last < mark.first))
            touching.push_back(std::move(mark));
    Mark range;
    range.first = first;
    range.last = last;
    Change change(db_.get(), writable(), "снятие выделения " + markReference(range));
    for (const Mark& mark : touching)
        if (!change.check(db_->prepare("DELETE FROM marks WHERE id = ?").bind(1, mark.id).run())) break;
    const Saved saved = change.finish(0);
    if (!saved.ok) {
        if (problem) *problem = saved.problem;
        return {};
    }
    return touching;
}

// Puts back a removed mark with its id, uid and times, so that ids held elsewhere name it again
// and import still recognises it. If the id or uid is in use, the insert fails and nothing
// changes. Labels deleted meanwhile are left out by writeLabels.
Saved MarkStore::restore(const Mark& mark) {
    Change change(db_.get(), writable(), "возвращение " + ofMark(mark));
    if (const auto problem = markProblem(mark)) change.refuse(*problem);
    if (change.ok() && change.check(insertMark(*db_, mark))) {
        const MarkId id = db_->lastInsertId();
        change.check(writeLabels(*db_, id, mark.labels));
        return change.finish(id);
    }
    return change.finish(mark.id);
}

// Empty for a closed store, an unknown id and a failed read alike.
std::optional<Mark> MarkStore::mark(MarkId id) const {
    if (!isOpen()) return std::nullopt;
    auto query = db_->prepare(std::string("SELECT ") + kMarkColumns + " FROM marks m WHERE m.id = ?");
    query.bind(1, id);
    if (query.step() != SQLITE_ROW) return std::nullopt;
    return readMark(query);
}

// Finds marks that overlap the chapters, not only those inside: they start no later than
// lastChapter and end no earlier than firstChapter. For chapters 3 to 4, a mark on 2 to 3 is found
// and one on 5 is not.
std::vector<Mark> MarkStore::marksOfChapters(int book, int firstChapter, int lastChapter) const {
    if (!isOpen()) return {};
    auto query = db_->prepare(std::string("SELECT ") + kMarkColumns +
                              " FROM marks m WHERE m.book = ?1 AND m.first_chapter <= ?3 AND m.last_chapter >= ?2" +
                              kBibleOrder);
    query.bind(1, book).bind(2, firstChapter).bind(3, lastChapter);
    return readMarks(query, readProblem_);
}

std::vector<Mark> MarkStore::marks(const MarkFilter& filter) const {
    if (!isOpen()) return {};
    // WHERE 1 lets each condition be added with AND. The parameters are numbered, so one left out
    // does not shift the rest: a filter by label alone uses only ?3. Each bind below repeats the
    // test that added its parameter.
    std::string sql = std::string("SELECT ") + kMarkColumns + " FROM marks m WHERE 1";
    if (filter.kind) sql += " AND m.kind = ?1";
    if (filter.colour) sql += " AND m.colour = ?2";
    // EXISTS rather than a join, so that a mark stays one row.
    if (filter.label) sql += " AND EXISTS (SELECT 1 FROM mark_labels l WHERE l.mark_id = m.id AND l.label_id = ?3)";
    // The text is folded by searchKey as the stored notes were, or the two would not match. Text
    // whose key is empty does not narrow the list.
    const std::string key = searchKey(filter.text);
    // instr looks for the key literally; with LIKE, a percent sign or underscore typed by the
    // reader would match other characters.
    if (!key.empty()) sql += " AND instr(m.note_key, ?4) > 0";
    sql += filter.order == MarkOrder::Bible ? kBibleOrder : " ORDER BY m.changed DESC, m.id DESC";
    auto query = db_->prepare(sql);
    if (filter.kind) query.bind(1, static_cast<int>(*filter.kind));
    if (filter.colour) query.bind(2, static_cast<int>(*filter.colour));
    if (filter.label) query.bind(3, *filter.label);
    if (!key.empty()) query.bind(4, key);
    return readMarks(query, readProblem_);
}

// Zero also stands for a closed store or a failed count.
int MarkStore::markCount() const {
    return isOpen() ? static_cast<int>(db_->integer("SELECT count(*) FROM marks", 0)) : 0;
}

Saved MarkStore::addLabel(const std::string& name, Colour colour) {
    Change change(db_.get(), writable(), "новую метку " + quoted(name));
    if (name.empty()) change.refuse("у метки нет имени");
    // Names are compared by searchKey, so two spellings with one key clash. The UNIQUE name_key
    // would refuse the insert anyway; this gives a clearer reason.
    if (change.ok() && labelNamed(name)) change.refuse("такая метка уже есть");
    std::int64_t id = 0;
    if (change.ok() && change.check(db_->prepare("INSERT INTO labels(name, name_key, colour) VALUES (?, ?, ?)")
                                        .bind(1, name)
                                        .bind(2, searchKey(name))
                                        .bind(3, static_cast<int>(colour))
                                        .run()))
        id = db_->lastInsertId();
    return change.finish(id);
}

Saved MarkStore::renameLabel(LabelId id, const std::string& name) {
    Change change(db_.get(), writable(), "новое имя метки " + quoted(name));
    if (name.empty()) change.refuse("у метки нет имени");
    const auto same = labelNamed(name);
    // A label may take a new spelling that has its own old key; only another label with that key
    // stands in the way.
    if (change.ok() && same && same->id != id) change.refuse("такая метка уже есть");
    if (change.ok() &&
        change.check(db_->prepare("UPDATE labels SET name = ?2, name_key = ?3 WHERE id = ?1")
                         .bind(1, id)
                         .bind(2, name)
                         .bind(3, searchKey(name))
                         .run()) &&
        db_->changes() == 0)
        change.refuse("такой метки уже нет");
    return change.finish(id);
}

Saved MarkStore::recolourLabel(LabelId id, Colour colour) {
    // Read before the change to name the label in a message and to refuse one that is gone, as the
    // update would quietly match no row.
    const auto stored = label(id);
    Change change(db_.get(), writable(), "цвет метки " + quoted(stored ? stored->name : std::string()));
    if (!stored) change.refuse("такой метки уже нет");
    if (change.ok())
        change.check(db_->prepare("UPDATE labels SET colour = ?2 WHERE id = ?1")
                         .bind(1, id)
                         .bind(2, static_cast<int>(colour))
                         .run());
    return change.finish(id);
}

// Marks that carried the label stay; only their links to it go, by the cascade. Deleting a label
// that is already gone counts as success.
Saved MarkStore::removeLabel(LabelId id) {
    const auto stored = label(id);
    Change change(db_.get(), writable(), "удаление метки " + quoted(stored ? stored->name : std::string()));
    if (change.ok()) change.check(db_->prepare("DELETE FROM labels WHERE id = ?").bind(1, id).run());
    return change.finish(id);
}

std::vector<Label> MarkStore::labels() const {
    std::vector<Label> labels;
    if (!isOpen()) return labels;
    auto query = db_->prepare("SELECT id, name, colour FROM labels ORDER BY name_key, id");
    while (query.step() == SQLITE_ROW)
        labels.push_back({query.integer(0), query.text(1), static_cast<Colour>(query.integer(2))});
    return labels;
}

std::optional<Label> MarkStore::label(LabelId id) const {
    if (!isOpen()) return std::nullopt;
    auto query = db_->prepare("SELECT id, name, colour FROM labels WHERE id = ?");
    query.bind(1, id);
    if (query.step() != SQLITE_ROW) return std::nullopt;
    return Label{query.integer(0), query.text(1), static_cast<Colour>(query.integer(2))};
}

// Looks up by the folded key, not the exact spelling; as name_key is unique, at most one label
// matches.
std::optional<Label> MarkStore::labelNamed(const std::string& name) const {
    if (!isOpen()) return std::nullopt;
    auto query = db_->prepare("SELECT id, name, colour FROM labels WHERE name_key = ?");
    query.bind(1, searchKey(name));
    if (query.step() != SQLITE_ROW) return std::nullopt;
    return Label{query.integer(0), query.text(1), static_cast<Colour>(query.integer(2))};
}

// Changes only the labels and the time of change, so the mark moves up in the list ordered by
// change and import sees it as newer.
Saved MarkStore::setLabels(MarkId id, const std::vector<LabelId>& labels) {
    const auto stored = mark(id);
    Change change(db_.get(), writable(), "метки " + ofMark(stored));
    if (!stored) change.refuse("ее уже нет в базе");
    if (change.ok() &&
        change.check(db_->prepare("UPDATE marks SET changed = ?2 WHERE id = ?1").bind(1, id).bind(2, now()).run()))
        change.check(writeLabels(*db_, id, labels));
    return change.finish(id);
}

Backup MarkStore::backup(const MarkFilter& filter) const {
    // If the marks could not be read to the end, the backup holds only a part of them, and marks
    // has left the reason in readProblem_.
    Backup backup{labels(), marks(filter)};
    // A part of the marks takes the labels it carries; the whole backup every label, used or not.
    if (filter.kind || filter.colour || filter.label || !filter.text.empty()) {
        std::vector<Label> used;
        for (const Label& label : backup.labels)
            if (std::any_of(backup.marks.begin(), backup.marks.end(), [&](const Mark& mark) {
                    return std::find(mark.labels.begin(), mark.labels.end(), label.id) != mark.labels.end();
                }))
                used.push_back(label);
        backup.labels = std::move(used);
    }
    return backup;
}

// Merges a backup in one transaction: labels first, since the marks need their new ids, then each
// mark is updated or skipped by its uid, skipped if one of the same content is here, or added. One
// failure undoes it all.
ImportReport MarkStore::import(const Backup& backup) {
    ImportReport report;
    Change change(db_.get(), writable(), "импорт заметок");
    // The backup's label ids to ours, by name.
    std::map<LabelId, LabelId> labelIds;
    for (const Label& label : backup.labels) {
        if (!change.ok()) break;
        // A label we already have keeps its own colour. Two labels of the backup with one key end
        // up as one: the lookup sees the row just inserted, though it is not committed yet.
        if (const auto same = labelNamed(label.name)) {
            labelIds[label.id] = same->id;
            continue;
        }
        // An unnamed label gets no entry in labelIds, so the marks that carry it are imported
        // without it.
        if (label.name.empty()) continue;
        if (change.check(db_->prepare("INSERT INTO labels(name, name_key, colour) VALUES (?, ?, ?)")
                             .bind(1, label.name)
                             .bind(2, searchKey(label.name))
                             .bind(3, static_cast<int>(label.colour))
                             .run())) {
            labelIds[label.id] = db_->lastInsertId();
            ++report.labelsAdded;
        }
    }
    for (Mark mark : backup.marks) {
        if (!change.ok()) break;
        // One bad mark stops the whole import; its reference goes into the message so that the
        // reader can find it.
        if (const auto problem = markProblem(mark)) {
            change.refuse(markReference(mark) + ": " + *problem);
            break;
        }
        // Ids from the backup mean nothing here, so each is exchanged for ours and those without a
        // match are dropped. Repeats that arise when two labels become one are removed by
        // writeLabels.
        std::vector<LabelId> labels;
        for (const LabelId label : mark.labels)
            if (const auto found = labelIds.find(label); found != labelIds.end()) labels.push_back(found->second);
        mark.labels = labels;
        auto byUid = db_->prepare("SELECT id, changed FROM marks WHERE uid = ?");
        byUid.bind(1, mark.uid);
        if (!mark.uid.empty() && byUid.step() == SQLITE_ROW) {
            const MarkId id = byUid.integer(0);
            // The later change wins, and a tie keeps ours: with 2000 stored, 1500 and 2000 are
            // skipped and 2500 is written. That makes a second import of the same backup harmless.
            if (byUid.integer(1) >= mark.changed) {
                ++report.marksSkipped;
                continue;
            }
            auto write = db_->prepare(
                "UPDATE marks SET kind = ?2, colour = ?3, book = ?4, first_chapter = ?5, first_verse = ?6, "
                "last_chapter = ?7, last_verse = ?8, note = ?9, note_key = ?10, changed = ?11 WHERE id = ?1");
            // The time of change comes from the backup, not from now(), so the next import of it
            // finds equal times and skips. The id, uid and created of our row stay.
            write.bind(1, id)
                .bind(2, static_cast<int>(mark.kind))
                .bind(3, static_cast<int>(mark.colour))
                .bind(4, mark.first.book)
                .bind(5, mark.first.chapter)
                .bind(6, mark.first.verse)
                .bind(7, mark.last.chapter)
                .bind(8, mark.last.verse)
                .bind(9, mark.note)
                .bind(10, searchKey(mark.note))
                .bind(11, mark.changed);
            if (change.check(write.run()) && change.check(writeLabels(*db_, id, mark.labels))) ++report.marksUpdated;
            continue;
        }
        // Reached when the uid is empty or unknown: a mark of the same kind, colour, verses and
        // note is taken as already here. Labels are not compared, and those of the skipped mark
        // are not added to ours.
        auto same = db_->prepare(
            "SELECT 1 FROM marks WHERE kind = ?1 AND colour = ?2 AND book = ?3 AND first_chapter = ?4 AND "
            "first_verse = ?5 AND last_chapter = ?6 AND last_verse = ?7 AND note = ?8");
        same.bind(1, static_cast<int>(mark.kind))
            .bind(2, static_cast<int>(mark.colour))
            .bind(3, mark.first.book)
            .bind(4, mark.first.chapter)
            .bind(5, mark.first.verse)
            .bind(6, mark.last.chapter)
            .bind(7, mark.last.verse)
            .bind(8, mark.note);
        if (same.step() == SQLITE_ROW) {
            ++report.marksSkipped;
            continue;
        }
        // An id from another database could belong to a different mark here, so insertMark is left
        // to assign one.
        mark.id = 0;
        if (mark.uid.empty()) mark.uid = newUid();
        if (mark.created == 0) mark.created = now();
        if (mark.changed == 0) mark.changed = mark.created;
        if (change.check(insertMark(*db_, mark)) && change.check(writeLabels(*db_, db_->lastInsertId(), mark.labels)))
            ++report.marksAdded;
    }
    const Saved saved = change.finish(0);
    // The counts gathered so far are dropped, as nothing they counted was kept.
    if (!saved.ok) return ImportReport{0, 0, 0, 0, saved.problem};
    return report;
}

}  // namespace lexaro::study

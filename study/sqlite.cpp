/*
 * Puts SQLite's C calls behind a connection, the statements prepared on it and a write
 * transaction, with failures handed back as SQLite's result codes. A statement that could not be
 * prepared still accepts binds, ignores them and answers the prepare error from step(), so a
 * caller may chain binds and look at the code once, at the end. Columns may be read only after a
 * step() that gave SQLITE_ROW. A Transaction holds its Database by reference and must end before
 * it does.
 */
#include "study/sqlite.h"

#include <sqlite3.h>
#include <utility>

namespace lexaro::study::sqlite {

Database::~Database() { close(); }

int Database::open(const std::string& path, int flags) {
    close();
    // SQLITE_OPEN_EXRESCODE makes later calls answer extended codes: a failed read is 266 (10 | 1
    // << 8), not SQLITE_IOERR's 10, so compare code & 0xFF where only the kind of error matters.
    const int code = sqlite3_open_v2(path.c_str(), &db_, flags | SQLITE_OPEN_EXRESCODE, nullptr);
    if (code != SQLITE_OK) {
        // A handle comes back even on failure, to tell why; the code is kept, the handle not.
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    return code;
}

void Database::close() {
    // With the _v2 call, a connection that still has unfinalized statements lives on until the
    // last is finalized, so a Statement may be destroyed after close().
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int Database::execute(std::string_view sql) {
    if (!db_) return SQLITE_MISUSE;
    return sqlite3_exec(db_, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}

Statement Database::prepare(std::string_view sql) { return Statement(db_, sql); }

int Database::errorCode() const { return db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE; }

std::string Database::errorText() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

std::int64_t Database::lastInsertId() const { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

int Database::changes() const { return db_ ? sqlite3_changes(db_) : 0; }

std::int64_t Database::integer(std::string_view sql, std::int64_t fallback) {
    Statement statement = prepare(sql);
    if (!statement.valid() || statement.step() != SQLITE_ROW || statement.isNull(0)) return fallback;
    return statement.integer(0);
}

std::string Database::text(std::string_view sql) {
    Statement statement = prepare(sql);
    if (!statement.valid() || statement.step() != SQLITE_ROW) return {};
    return statement.text(0);
}

Statement::Statement(sqlite3* db, std::string_view sql) {
    if (!db) {
        prepareCode_ = SQLITE_MISUSE;
        return;
    }
    // A view need not end in a zero byte, hence the size. Only the first statement in sql is
    // compiled; empty SQL gives SQLITE_OK but no statement, which step() turns into SQLITE_MISUSE.
    prepareCode_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
    if (prepareCode_ != SQLITE_OK) {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

Statement::Statement(Statement&& other) noexcept
    : stmt_(std::exchange(other.stmt_, nullptr)), prepareCode_(other.prepareCode_) {}

Statement& Statement::operator=(Statement&& other) noexcept {
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
        prepareCode_ = other.prepareCode_;
    }
    return *this;
}

Statement& Statement::bind(int index, std::int64_t value) {
    if (stmt_) sqlite3_bind_int64(stmt_, index, value);
    return *this;
}

Statement& Statement::bind(int index, std::string_view value) {
    // An empty view may carry no pointer; SQLite takes a null pointer for NULL, so give it "".
    if (stmt_)
        sqlite3_bind_text(stmt_, index, value.empty() ? "" : value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT);
    return *this;
}

Statement& Statement::bindNull(int index) {
    if (stmt_) sqlite3_bind_null(stmt_, index);
    return *this;
}

int Statement::step() { return stmt_ ? sqlite3_step(stmt_) : prepareCode_ ? prepareCode_ : SQLITE_MISUSE; }

int Statement::run() {
    int code = step();
    while (code == SQLITE_ROW) code = step();
    return code;
}

void Statement::reset() {
    if (stmt_) sqlite3_reset(stmt_);
}

std::int64_t Statement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

// The text is asked for before its size: the first call may convert the value to UTF-8, and the
// size must count the converted bytes. NULL gives an empty string; isNull() tells the two apart.
std::string Statement::text(int column) const {
    const auto* bytes = sqlite3_column_text(stmt_, column);
    const int size = sqlite3_column_bytes(stmt_, column);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)) : std::string();
}

bool Statement::isNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

Transaction::Transaction(Database& db) : db_(db) {
    beginCode_ = db_.execute("BEGIN IMMEDIATE");
    // When BEGIN fails, as it does inside another transaction, open_ stays false and the
    // destructor leaves the outer transaction alone.
    open_ = beginCode_ == SQLITE_OK;
}

Transaction::~Transaction() {
    if (open_) db_.execute("ROLLBACK");
}

int Transaction::commit() {
    if (!open_) return beginCode_ ? beginCode_ : SQLITE_MISUSE;
    const int code = db_.execute("COMMIT");
    // A failed COMMIT (a full disk) leaves the transaction open: the destructor rolls it back.
    if (code == SQLITE_OK) open_ = false;
    return code;
}

}  // namespace lexaro::study::sqlite

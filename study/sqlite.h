#pragma once
// A thin wrapper of our own over the SQLite C library: a connection and prepared statements that
// finalize themselves, and errors kept with their code so that the store can say what happened.

#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace lexaro::study::sqlite {

class Statement;

class Database {
public:
    Database() = default;
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // flags: SQLITE_OPEN_*; the result code (SQLITE_OK on success).
    int open(const std::string& path, int flags);
    void close();
    bool isOpen() const { return db_ != nullptr; }

    // Runs statements without results; the result code.
    int execute(std::string_view sql);
    Statement prepare(std::string_view sql);

    // The latest error: the code with its extended part, and SQLite's words (English, for the log).
    int errorCode() const;
    std::string errorText() const;
    std::int64_t lastInsertId() const;
    int changes() const;
    // The single integer a pragma or a query answers, or fallback.
    std::int64_t integer(std::string_view sql, std::int64_t fallback = -1);
    std::string text(std::string_view sql);

    sqlite3* handle() { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement() = default;
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;

    bool valid() const { return stmt_ != nullptr; }
    int prepareCode() const { return prepareCode_; }

    // Parameters from 1.
    Statement& bind(int index, std::int64_t value);
    Statement& bind(int index, int value) { return bind(index, static_cast<std::int64_t>(value)); }
    Statement& bind(int index, std::string_view value);
    Statement& bindNull(int index);

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step();
    // Steps to the end; SQLITE_DONE or an error code.
    int run();
    void reset();

    std::int64_t integer(int column) const;
    std::string text(int column) const;
    bool isNull(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
    int prepareCode_ = 0;
};

// Commits when told to, else rolls back as it goes out of scope.
class Transaction {
public:
    explicit Transaction(Database& db);  // BEGIN IMMEDIATE: takes the write lock at once
    ~Transaction();
    int beginCode() const { return beginCode_; }
    int commit();

private:
    Database& db_;
    int beginCode_ = 0;
    bool open_ = false;
};

}  // namespace lexaro::study::sqlite

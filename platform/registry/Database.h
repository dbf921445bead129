#pragma once
// The process's one connection to the registry database. It is opened on
// first use from the location rule, checked to be a registry of our schema,
// and set to WAL with a busy timeout so that several processes can share the
// file. Every call of the registry API holds mutex() for its whole length, so
// a write and the transaction around it never interleave with another
// thread's. A connection inherited through fork() is never used or closed by
// the child (SQLite forbids both); the child opens its own.
#include <sqlite3.h>
#include <sys/types.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "platform/registry/Registry.h"

namespace registry::detail {

class Database {
  public:
    static Database& Instance();

    std::recursive_mutex& mutex() { return mutex_; }

    // Opens the connection when it is not open; ERROR_SUCCESS or the reason it
    // cannot be (ERROR_CANTOPEN, ERROR_BADDB, ERROR_REGISTRY_CORRUPT, ...).
    LONG Ensure();
    void Close();

    // A cached prepared statement for `sql` (a string literal), or null with
    // *error set.
    sqlite3_stmt* Statement(const char* sql, LONG* error);
    LONG Exec(const char* sql, bool write);

    // Starts a write level: the outermost is BEGIN IMMEDIATE (taking the
    // write lock at once, so the busy timeout applies and no reader has to
    // be upgraded), the ones inside it are savepoints. Returns the level in
    // *level; End(level, commit) must close levels innermost first.
    LONG Begin(int* level);
    LONG End(int level, bool commit);
    int depth() const { return depth_; }
    // Changes whenever the connection is closed; a transaction begun on an
    // older connection has been rolled back with it.
    uint64_t generation() const { return generation_; }

    static LONG MapError(int rc, bool write);

  private:
    Database() = default;
    LONG Open();
    LONG CheckSchema();
    void Forget();

    std::recursive_mutex mutex_;
    sqlite3* db_ = nullptr;
    pid_t pid_ = 0;
    std::map<const char*, sqlite3_stmt*> statements_;
    int depth_ = 0;
    uint64_t generation_ = 1;
};

// A write made of several statements, applied whole or not at all.
class WriteScope {
  public:
    explicit WriteScope(Database& db) : db_(db) { status_ = db_.Begin(&level_); }
    ~WriteScope() {
        if (status_ == ERROR_SUCCESS && !done_) db_.End(level_, false);
    }
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;
    LONG status() const { return status_; }
    LONG Commit() {
        done_ = true;
        return db_.End(level_, true);
    }

  private:
    Database& db_;
    LONG status_;
    int level_ = 0;
    bool done_ = false;
};

// Resets a cached statement when it goes out of scope.
class StatementUse {
  public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse() {
        if (s_) {
            sqlite3_reset(s_);
            sqlite3_clear_bindings(s_);
        }
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

  private:
    sqlite3_stmt* s_;
};

}  // namespace registry::detail

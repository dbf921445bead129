#include "platform/registry/Database.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace registry::detail {
namespace {

constexpr int kBusyTimeoutMs = 8000;
constexpr const char* kFormat = "curat-registry";
constexpr const char* kVersion = "1";

// Key 1 is HKEY_CURRENT_USER itself; key ids are never reused, so a handle
// on a deleted key can tell that its key is gone.
constexpr const char* kSchema =
    "CREATE TABLE meta(name TEXT PRIMARY KEY, value TEXT NOT NULL);"
    "INSERT INTO meta VALUES('format','curat-registry'),('version','1');"
    "CREATE TABLE keys(id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER NOT NULL,"
    " name TEXT NOT NULL, folded TEXT NOT NULL, UNIQUE(parent, folded));"
    "INSERT INTO keys(id, parent, name, folded) VALUES(1, 0, '', '');"
    "CREATE TABLE vals(key INTEGER NOT NULL, name TEXT NOT NULL, folded TEXT NOT NULL,"
    " type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY(key, folded)) WITHOUT ROWID;";

// Creates the missing folders above `path`, readable by the user only.
bool MakeParents(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos;
         slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return true;
}

}  // namespace

Database& Database::Instance() {
    static Database* db = new Database;  // never destroyed: used until exit
    return *db;
}

LONG Database::MapError(int rc, bool write) {
    switch (rc & 0xFF) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return ERROR_SUCCESS;
        case SQLITE_NOTADB:
            return ERROR_BADDB;
        case SQLITE_CORRUPT:
            return ERROR_REGISTRY_CORRUPT;
        case SQLITE_CANTOPEN:
            return ERROR_CANTOPEN;
        case SQLITE_NOMEM:
            return ERROR_OUTOFMEMORY;
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return ERROR_ACCESS_DENIED;
        default:
            return write ? ERROR_CANTWRITE : ERROR_CANTREAD;
    }
}

LONG Database::Ensure() {
    if (db_ && pid_ == getpid()) return ERROR_SUCCESS;
    if (db_) Forget();
    return Open();
}

void Database::Forget() {
    // The parent process still owns this connection and its locks; it stays
    // reachable so that leak checkers do not count it.
    static auto* abandoned = new std::vector<sqlite3*>;
    abandoned->push_back(db_);
    db_ = nullptr;
    statements_.clear();
    depth_ = 0;
    ++generation_;
}

void Database::Close() {
    if (db_ && pid_ != getpid()) {
        Forget();
        return;
    }
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    statements_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    depth_ = 0;
    ++generation_;
}

LONG Database::Open() {
    const std::string path = DatabasePath();
    if (path.empty()) return ERROR_CANTOPEN;
    if (path[0] == '/' && !MakeParents(path)) return ERROR_CANTOPEN;
    struct stat st {};
    if (lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return ERROR_CANTOPEN;
    } else if (errno == ENOENT) {
        // Made here so that it is the user's alone; SQLite would use 0644.
        const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            close(fd);
        else if (errno != EEXIST)
            return ERROR_CANTOPEN;
    } else {
        return ERROR_CANTOPEN;
    }
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return ERROR_CANTOPEN;

    sqlite3* db = nullptr;
    int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close_v2(db);
        return rc == SQLITE_NOMEM ? ERROR_OUTOFMEMORY : ERROR_CANTOPEN;
    }
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    db_ = db;
    pid_ = getpid();
    depth_ = 0;
    // Nothing is written before the file is known to be ours: another
    // program's database is left exactly as it was.
    LONG error = CheckSchema();
    if (error == ERROR_SUCCESS) {
        // Once set, WAL stays with the file. Should another process hold the
        // file past the busy timeout right now, the rollback journal keeps
        // writes just as atomic; the next opening switches.
        const LONG wal = Exec("PRAGMA journal_mode=WAL", true);
        if (wal == ERROR_BADDB || wal == ERROR_REGISTRY_CORRUPT) error = wal;
    }
    if (error == ERROR_SUCCESS) error = Exec("PRAGMA synchronous=FULL", true);
    if (error != ERROR_SUCCESS) Close();
    return error;
}

LONG Database::CheckSchema() {
    LONG error = ERROR_SUCCESS;
    auto countTables = [&](int* count) {
        sqlite3_stmt* s = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master", -1, &s, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_step(s);
        if (rc == SQLITE_ROW) *count = sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return MapError(rc, false);
    };
    int tables = 0;
    if ((error = countTables(&tables)) != ERROR_SUCCESS) return error;
    if (tables == 0) {
        // Another process may be creating it at this very moment: decide
        // again under the write lock.
        int level = 0;
        if ((error = Begin(&level)) != ERROR_SUCCESS) return error;
        if ((error = countTables(&tables)) == ERROR_SUCCESS && tables == 0) {
            char* message = nullptr;
            const int rc = sqlite3_exec(db_, kSchema, nullptr, nullptr, &message);
            sqlite3_free(message);
            error = MapError(rc, true);
        }
        if (error != ERROR_SUCCESS) {
            End(level, false);
            return error;
        }
        if ((error = End(level, true)) != ERROR_SUCCESS) return error;
    }

    sqlite3_stmt* s = nullptr;
    int rc = sqlite3_prepare_v2(db_,
                                "SELECT (SELECT value FROM meta WHERE name='format'),"
                                " (SELECT value FROM meta WHERE name='version')",
                                -1, &s, nullptr);
    if (rc != SQLITE_OK) {
        // No meta table: some other program's database.
        sqlite3_finalize(s);
        return (rc & 0xFF) == SQLITE_ERROR ? ERROR_BADDB : MapError(rc, false);
    }
    rc = sqlite3_step(s);
    bool ours = false;
    if (rc == SQLITE_ROW) {
        const auto* format = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        const auto* version = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
        ours =
            format && version && std::string(format) == kFormat && std::string(version) == kVersion;
    }
    sqlite3_finalize(s);
    if (rc != SQLITE_ROW) return MapError(rc, false);
    if (!ours) return ERROR_BADDB;
    // The tables must be the ones we use: preparing our statements proves it.
    const char* probes[] = {"SELECT id, parent, name, folded FROM keys WHERE id = 1",
                            "SELECT key, name, folded, type, data FROM vals LIMIT 0"};
    for (const char* probe : probes) {
        if (!Statement(probe, &error)) return error == ERROR_CANTREAD ? ERROR_BADDB : error;
    }
    return ERROR_SUCCESS;
}

sqlite3_stmt* Database::Statement(const char* sql, LONG* error) {
    if (auto it = statements_.find(sql); it != statements_.end()) return it->second;
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(s);
        *error = MapError(rc, false);
        return nullptr;
    }
    statements_[sql] = s;
    return s;
}

LONG Database::Exec(const char* sql, bool write) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    return MapError(rc, write);
}

LONG Database::Begin(int* level) {
    *level = depth_;
    const std::string sql =
        depth_ == 0 ? std::string("BEGIN IMMEDIATE") : "SAVEPOINT s" + std::to_string(depth_);
    const LONG error = Exec(sql.c_str(), true);
    if (error == ERROR_SUCCESS) ++depth_;
    return error;
}

LONG Database::End(int level, bool commit) {
    if (!db_ || level != depth_ - 1) return ERROR_CANTWRITE;  // the connection went away
    --depth_;
    if (level == 0) {
        if (!commit) return Exec("ROLLBACK", true);
        const LONG error = Exec("COMMIT", true);
        if (error != ERROR_SUCCESS && !sqlite3_get_autocommit(db_)) Exec("ROLLBACK", true);
        return error;
    }
    const std::string name = "s" + std::to_string(level);
    if (!commit) Exec(("ROLLBACK TO " + name).c_str(), true);
    return Exec(("RELEASE " + name).c_str(), true);
}

}  // namespace registry::detail

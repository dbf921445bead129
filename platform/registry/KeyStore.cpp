/*
 * Stores a tree of keys and their values in the keys and vals tables and turns each SQLite outcome
 * into a registry error code. Lookups compare the folded name under a parent or key id, while the
 * name as written is kept beside it for listing. Each method prepares a statement, lets
 * StatementUse reset it on return, binds, steps once and reads the row. No method here opens a
 * transaction, so a caller that needs several steps applied whole puts a WriteScope around them.
 */
#include "platform/registry/KeyStore.h"

#include "platform/registry/NameFold.h"

namespace registry::detail {
namespace {

// The text may be a temporary, such as a folded name, that is gone before the statement is
// stepped, so SQLite is told to make its own copy. The length is passed because a string_view need
// not end in a zero.
void BindText(sqlite3_stmt* s, int index, std::string_view text) {
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// Reading by pointer and byte count keeps zero bytes inside the text. SQLite gives a null pointer
// for empty content, which becomes an empty string.
std::string ColumnText(sqlite3_stmt* s, int column) {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(s, column));
    return text ? std::string(text, sqlite3_column_bytes(s, column)) : std::string();
}

std::vector<BYTE> ColumnBytes(sqlite3_stmt* s, int column) {
    const auto* data = static_cast<const BYTE*>(sqlite3_column_blob(s, column));
    return data ? std::vector<BYTE>(data, data + sqlite3_column_bytes(s, column))
                : std::vector<BYTE>();
}

}  // namespace

// A missing row is reported as a deleted key, not as one never found, because callers hold an id
// only for a key that once existed.
LONG KeyStore::CheckExists(KeyId id) {
    LONG error = ERROR_SUCCESS;
    sqlite3_stmt* s = Prepare("SELECT 1 FROM keys WHERE id = ?1", &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, id);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) return ERROR_SUCCESS;
    if (rc == SQLITE_DONE) return ERROR_KEY_DELETED;
    return Database::MapError(rc, false);
}

// The table allows one row for each parent and folded name, so a single step decides. *child is
// written only on success.
LONG KeyStore::FindChild(KeyId parent, std::string_view name, KeyId* child) {
    LONG error = ERROR_SUCCESS;
    sqlite3_stmt* s = Prepare("SELECT id FROM keys WHERE parent = ?1 AND folded = ?2", &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, parent);
    BindText(s, 2, FoldName(name));
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        *child = sqlite3_column_int64(s, 0);
        return ERROR_SUCCESS;
    }
    if (rc == SQLITE_DONE) return ERROR_FILE_NOT_FOUND;
    return Database::MapError(rc, false);
}

LONG KeyStore::CreateChild(KeyId parent, std::string_view name, KeyId* child) {
    LONG error = FindChild(parent, name, child);
    // Only "not found" leads on to the insert: success means the key was there and its id is
    // already in *child, and other errors end the call.
    if (error != ERROR_FILE_NOT_FOUND) return error;
    sqlite3_stmt* s = Prepare("INSERT INTO keys(parent, name, folded) VALUES(?1, ?2, ?3)", &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, parent);
    BindText(s, 2, name);
    BindText(s, 3, FoldName(name));
    // The new id is read from the connection after this step, so no other insert may run on it in
    // between; the mutex held by registry calls ensures that.
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) return Database::MapError(rc, true);
    *child = sqlite3_last_insert_rowid(sqlite3_db_handle(s));
    return ERROR_SUCCESS;
}

// An empty path yields from itself without checking that it exists. If a later part fails, *result
// is untouched, but keys already created stay unless the caller rolls back.
LONG KeyStore::Walk(KeyId from, const std::vector<std::string>& path, bool create, KeyId* result) {
    KeyId id = from;
    for (const std::string& part : path) {
        // id is both the parent and the output. That works because the parent is passed by value
        // before the child's id is written.
        const LONG error = create ? CreateChild(id, part, &id) : FindChild(id, part, &id);
        if (error != ERROR_SUCCESS) return error;
    }
    *result = id;
    return ERROR_SUCCESS;
}

LONG KeyStore::Name(KeyId id, std::string* name) {
    LONG error = ERROR_SUCCESS;
    sqlite3_stmt* s = Prepare("SELECT name FROM keys WHERE id = ?1", &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, id);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW) {
        *name = ColumnText(s, 0);
        return ERROR_SUCCESS;
    }
    return rc == SQLITE_DONE ? ERROR_KEY_DELETED : Database::MapError(rc, false);
}

// The vals table has no foreign key to keys, so the insert would also succeed for a deleted key;
// the caller has to check the key first.
LONG KeyStore::SetValue(KeyId key, std::string_view name, DWORD type, const void* data,
                        size_t size) {
    LONG error = ERROR_SUCCESS;
    // A value keeps the case of the name it was first written with.
    sqlite3_stmt* s = Prepare(
        "INSERT INTO vals(key, name, folded, type, data) VALUES(?1, ?2, ?3, ?4, ?5)"
        " ON CONFLICT(key, folded) DO UPDATE SET type = excluded.type, data = excluded.data",
        &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, key);
    BindText(s, 2, name);
    BindText(s, 3, FoldName(name));
    sqlite3_bind_int64(s, 4, type);
    // A null pointer would bind NULL, which the data column refuses, so a value of size 0 gets a
    // non-null pointer and is stored as an empty blob.
    sqlite3_bind_blob(s, 5, size ? data : "", static_cast<int>(size), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s);
    return rc == SQLITE_DONE ? ERROR_SUCCESS : Database::MapError(rc, true);
}

// The key itself is not checked: a deleted key and a missing value both give ERROR_FILE_NOT_FOUND.
LONG KeyStore::GetValue(KeyId key, std::string_view name, DWORD* type, std::vector<BYTE>* data) {
    LONG error = ERROR_SUCCESS;
    sqlite3_stmt* s = Prepare("SELECT type, data FROM vals WHERE key = ?1 AND folded = ?2", &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, key);
    BindText(s, 2, FoldName(name));
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return ERROR_FILE_NOT_FOUND;
    if (rc != SQLITE_ROW) return Database::MapError(rc, false);
    *type = static_cast<DWORD>(sqlite3_column_int64(s, 0));
    *data = ColumnBytes(s, 1);
    return ERROR_SUCCESS;
}

LONG KeyStore::DeleteValue(KeyId key, std::string_view name) {
    LONG error = ERROR_SUCCESS;
    sqlite3_stmt* s = Prepare("DELETE FROM vals WHERE key = ?1 AND folded = ?2", &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, key);
    BindText(s, 2, FoldName(name));
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE) return Database::MapError(rc, true);
    // A DELETE that matches nothing also ends in SQLITE_DONE, so the row count has to tell whether
    // the value was there.
    return sqlite3_changes(sqlite3_db_handle(s)) ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
}

// With key 5 and its child 8, withKey false removes the values of both but only the row of 8;
// withKey true removes the row of 5 too.
LONG KeyStore::DeleteTree(KeyId key, bool withKey) {
    static constexpr const char* kValues =
        "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL"
        " SELECT k.id FROM keys k JOIN sub ON k.parent = sub.id)"
        " DELETE FROM vals WHERE key IN sub";
    static constexpr const char* kKeys =
        "WITH RECURSIVE sub(id) AS (SELECT ?1 UNION ALL"
        " SELECT k.id FROM keys k JOIN sub ON k.parent = sub.id)"
        " DELETE FROM keys WHERE id IN sub AND (?2 OR id <> ?1)";
    // Values go first: their statement finds the subkeys through the rows in keys, which the
    // second statement deletes.
    for (const char* sql : {kValues, kKeys}) {
        LONG error = ERROR_SUCCESS;
        sqlite3_stmt* s = Prepare(sql, &error);
        if (!s) return error;
        StatementUse use(s);
        sqlite3_bind_int64(s, 1, key);
        // Only the second statement has a ?2 to bind.
        if (sql == kKeys) sqlite3_bind_int(s, 2, withKey ? 1 : 0);
        const int rc = sqlite3_step(s);
        if (rc != SQLITE_DONE) return Database::MapError(rc, true);
    }
    return ERROR_SUCCESS;
}

// index counts rows in folded order at the moment of the call, so deleting a key shifts those
// after it: once index 0 is deleted, the next key is at 0, not 1.
LONG KeyStore::EnumKey(KeyId key, DWORD index, std::string* name) {
    LONG error = ERROR_SUCCESS;
    sqlite3_stmt* s = Prepare(
        "SELECT name FROM keys WHERE parent = ?1 ORDER BY folded LIMIT 1 OFFSET ?2", &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, key);
    sqlite3_bind_int64(s, 2, index);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return ERROR_NO_MORE_ITEMS;
    if (rc != SQLITE_ROW) return Database::MapError(rc, false);
    *name = ColumnText(s, 0);
    return ERROR_SUCCESS;
}

LONG KeyStore::EnumValue(KeyId key, DWORD index, std::string* name, DWORD* type,
                         std::vector<BYTE>* data) {
    LONG error = ERROR_SUCCESS;
    sqlite3_stmt* s = Prepare(
        "SELECT name, type, data FROM vals WHERE key = ?1 ORDER BY folded LIMIT 1 OFFSET ?2",
        &error);
    if (!s) return error;
    StatementUse use(s);
    sqlite3_bind_int64(s, 1, key);
    sqlite3_bind_int64(s, 2, index);
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_DONE) return ERROR_NO_MORE_ITEMS;
    if (rc != SQLITE_ROW) return Database::MapError(rc, false);
    // Each output may be null, so a caller can ask for the name alone.
    if (name) *name = ColumnText(s, 0);
    if (type) *type = static_cast<DWORD>(sqlite3_column_int64(s, 1));
    if (data) *data = ColumnBytes(s, 2);
    return ERROR_SUCCESS;
}

}  // namespace registry::detail

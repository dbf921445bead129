// The registry calls: argument checks, handles and the mapping of the two
// predefined roots onto key ids; the SQL itself is in KeyStore.
#include "platform/registry/Registry.h"

#include <cstring>
#include <mutex>
#include <unordered_map>

#include "platform/registry/Database.h"
#include "platform/registry/KeyStore.h"

using registry::detail::Database;
using registry::detail::KeyId;
using registry::detail::KeyStore;
using registry::detail::WriteScope;

// Never defined: an HKEY is a number from a counter, dressed as a pointer.
struct RegKeyObject;

namespace {

// Far above anything the editor stores, and well inside SQLite's own limit.
constexpr DWORD kMaxValueSize = 64u << 20;

// Every handle RegCreateKey/RegOpenKey gave out and RegCloseKey has not yet
// taken back, with the key it names. Handle values count up and are never
// given out twice in a process: were they addresses, a key opened after a
// close could get the closed handle's value, and a stale handle would reach
// it. A closed, foreign or invented handle is ERROR_INVALID_HANDLE.
struct HandleTable {
    // Keyed by the handle's number, so looking up an invented handle only hashes it and never
    // follows it as a pointer. An entry stays until RegCloseKey even when its key has been
    // deleted, which is why Resolve checks the id again on each use.
    std::unordered_map<uintptr_t, KeyId> open;
    // Starts far from 0 and from the predefined roots, and steps by 16 so a
    // handle never looks like a small integer or an odd pointer.
    uintptr_t next = uintptr_t{1} << 32;
};

// Created on the first call and never freed, so the table is still there for calls made while
// static objects are being destroyed. It has no lock of its own: callers hold the database mutex.
HandleTable& Handles() {
    static auto* handles = new HandleTable;
    return *handles;
}

uintptr_t HandleValue(HKEY key) {
    return reinterpret_cast<uintptr_t>(key);
}

// The caller holds the database mutex.
HKEY NewHandle(KeyId id) {
    // Two opens of one key get two handles with the same id, each to be closed on its own. The
    // first handle is 0x100000000, the second 0x100000010.
    HandleTable& table = Handles();
    const uintptr_t value = table.next;
    table.next += 16;
    table.open.emplace(value, id);
    return reinterpret_cast<HKEY>(value);
}

// Already split, in the form KeyStore::Walk takes, so Resolve need not parse a path for each use
// of HKEY_CLASSES_ROOT.
const std::vector<std::string>& ClassesPath() {
    static const std::vector<std::string> path = {"Software", "Classes"};
    return path;
}

// "a\b" gives {"a", "b"}; null and "" give an empty list, which stands for the starting key
// itself. On failure `parts` may already hold the leading components, so callers drop it.
LONG SplitPath(const char* subKey, std::vector<std::string>* parts) {
    parts->clear();
    if (!subKey || !*subKey) return ERROR_SUCCESS;
    const std::string_view path(subKey);
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('\\', start);
        const std::string_view part =
            path.substr(start, slash == std::string_view::npos ? slash : slash - start);
        // Catches a leading, doubled or trailing backslash. For "a\" the second round starts at 2,
        // the end of the text, where substr yields an empty part instead of throwing.
        if (part.empty()) return ERROR_INVALID_PARAMETER;
        parts->emplace_back(part);
        if (slash == std::string_view::npos) return ERROR_SUCCESS;
        start = slash + 1;
    }
}

// The key a handle stands for. For HKEY_CLASSES_ROOT that is
// HKEY_CURRENT_USER\Software\Classes, made on demand when `create`; without
// it, a missing classes key is ERROR_FILE_NOT_FOUND.
LONG Resolve(KeyStore& store, HKEY key, bool create, KeyId* id) {
    // The roots are tested before the table because they are fixed numbers that NewHandle never
    // enters there.
    if (key == HKEY_CURRENT_USER) {
        *id = registry::detail::kCurrentUserKey;
        return ERROR_SUCCESS;
    }
    // `create` matters for this root alone: an ordinary handle whose key is gone is never made
    // again. With `create` the caller must have a WriteScope open, as Walk may insert two keys.
    if (key == HKEY_CLASSES_ROOT)
        return store.Walk(registry::detail::kCurrentUserKey, ClassesPath(), create, id);
    const auto found = Handles().open.find(HandleValue(key));
    if (found == Handles().open.end()) return ERROR_INVALID_HANDLE;
    *id = found->second;
    // The table does not hear of deletions, made here or by another process, so the database is
    // asked whether the key still exists.
    return store.CheckExists(*id);
}

// A string_view must not be built from a null pointer, so null becomes "", the default value's
// name.
std::string_view ValueName(const char* name) {
    return name ? std::string_view(name) : "";
}

// The common start of a registry call. Member order matters: the lock is taken before Ensure opens
// or checks the connection. Callers declare their WriteScope after the Call, so it is destroyed
// first and a rollback still runs under the mutex. The mutex is recursive, which lets a thread
// make calls inside its own Transaction.
struct Call {
    Database& db = Database::Instance();
    std::lock_guard<std::recursive_mutex> lock{db.mutex()};
    KeyStore store{db};
    LONG status = db.Ensure();
};

// *result is null on every failure past the first check, and a handle is made only once the work
// has succeeded, so a failed call leaves no table entry behind.
LONG OpenOrCreate(HKEY parent, const char* subKey, HKEY* result, bool create) {
    if (!result) return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    std::vector<std::string> parts;
    // Split before Call is built, so a malformed path is refused without waiting for the mutex or
    // opening the database.
    if (LONG error = SplitPath(subKey, &parts)) return error;
    Call call;
    if (call.status) return call.status;
    KeyId id = 0;
    if (create) {
        // Covers the classes key and all components together: if "a\b\c" fails at c, the new a and
        // b are rolled back by the scope's destructor.
        WriteScope scope(call.db);
        if (scope.status()) return scope.status();
        LONG error = Resolve(call.store, parent, true, &id);
        if (!error) error = call.store.Walk(id, parts, true, &id);
        if (!error) error = scope.Commit();
        if (error) return error;
    } else {
        // Opening only reads, so it takes no write scope and does not wait for the database's
        // write lock.
        LONG error = Resolve(call.store, parent, false, &id);
        if (!error) error = call.store.Walk(id, parts, false, &id);
        if (error) return error;
    }
    *result = NewHandle(id);
    return ERROR_SUCCESS;
}

}  // namespace

LONG RegCreateKey(HKEY parent, const char* subKey, HKEY* result) {
    return OpenOrCreate(parent, subKey, result, true);
}

LONG RegOpenKey(HKEY parent, const char* subKey, HKEY* result) {
    return OpenOrCreate(parent, subKey, result, false);
}

// The predefined roots have no table entry, and closing them does nothing.
LONG RegCloseKey(HKEY key) {
    if (key == HKEY_CURRENT_USER || key == HKEY_CLASSES_ROOT) return ERROR_SUCCESS;
    // Takes the mutex without a Call: closing needs only the table, so it works even when the
    // database cannot be opened.
    std::lock_guard<std::recursive_mutex> lock(Database::Instance().mutex());
    if (!Handles().open.erase(HandleValue(key))) return ERROR_INVALID_HANDLE;
    return ERROR_SUCCESS;
}

LONG RegSetValue(HKEY key, const char* name, DWORD type, const void* data, DWORD size) {
    if (type != REG_SZ && type != REG_DWORD && type != REG_BINARY) return ERROR_INVALID_PARAMETER;
    // Null data is accepted only with size 0, which stores an empty value.
    if ((!data && size) || size > kMaxValueSize) return ERROR_INVALID_PARAMETER;
    if (type == REG_DWORD && size != sizeof(DWORD)) return ERROR_INVALID_PARAMETER;
    // Drops one NUL at most: "abc" passed with size 4 is stored as 3 bytes. Testing `size` first
    // keeps an empty value from reading before the buffer.
    if (type == REG_SZ && size && static_cast<const char*>(data)[size - 1] == '\0') --size;
    Call call;
    if (call.status) return call.status;
    WriteScope scope(call.db);
    if (scope.status()) return scope.status();
    KeyId id = 0;
    // Setting a value directly on HKEY_CLASSES_ROOT makes the classes key when it is missing;
    // should SetValue then fail, that key is rolled back too.
    LONG error = Resolve(call.store, key, true, &id);
    if (!error) error = call.store.SetValue(id, ValueName(name), type, data, size);
    if (!error) error = scope.Commit();
    return error;
}

LONG RegQueryValue(HKEY key, const char* name, DWORD* type, void* data, DWORD* size) {
    if (data && !size) return ERROR_INVALID_PARAMETER;
    Call call;
    if (call.status) return call.status;
    KeyId id = 0;
    DWORD stored = REG_NONE;
    std::vector<BYTE> bytes;
    LONG error = Resolve(call.store, key, false, &id);
    if (!error) error = call.store.GetValue(id, ValueName(name), &stored, &bytes);
    if (error) return error;
    // The stored text has no NUL, so one is added to the count here: "abc" needs 4 bytes, while
    // REG_DWORD and REG_BINARY need just their length.
    const DWORD needed = static_cast<DWORD>(bytes.size()) + (stored == REG_SZ ? 1 : 0);
    // Set before the size checks, so a caller learns the type from a size query and from
    // ERROR_MORE_DATA as well.
    if (type) *type = stored;
    if (!data) {
        if (size) *size = needed;
        return ERROR_SUCCESS;
    }
    if (*size < needed) {
        *size = needed;
        return ERROR_MORE_DATA;
    }
    // An empty vector's data() may be null, which memcpy does not allow even for zero bytes.
    if (!bytes.empty()) std::memcpy(data, bytes.data(), bytes.size());
    if (stored == REG_SZ) static_cast<char*>(data)[bytes.size()] = '\0';
    *size = needed;
    return ERROR_SUCCESS;
}

LONG RegDeleteValue(HKEY key, const char* name) {
    Call call;
    if (call.status) return call.status;
    WriteScope scope(call.db);
    if (scope.status()) return scope.status();
    KeyId id = 0;
    // Resolved without `create`: deleting from a classes key that does not exist is
    // ERROR_FILE_NOT_FOUND and makes nothing.
    LONG error = Resolve(call.store, key, false, &id);
    if (!error) error = call.store.DeleteValue(id, ValueName(name));
    if (!error) error = scope.Commit();
    return error;
}

LONG RegDeleteTree(HKEY key, const char* subKey) {
    std::vector<std::string> parts;
    if (LONG error = SplitPath(subKey, &parts)) return error;
    Call call;
    if (call.status) return call.status;
    WriteScope scope(call.db);
    if (scope.status()) return scope.status();
    KeyId id = 0;
    LONG error = Resolve(call.store, key, false, &id);
    // With an empty path `id` stays the key itself. The root is recognised below by id and not by
    // handle, so a handle got by opening HKEY_CURRENT_USER with "" is covered too.
    if (!error) error = call.store.Walk(id, parts, false, &id);
    // HKEY_CURRENT_USER itself always exists; only its contents go.
    if (!error) error = call.store.DeleteTree(id, id != registry::detail::kCurrentUserKey);
    if (!error) error = scope.Commit();
    return error;
}

LONG RegEnumKey(HKEY key, DWORD index, std::string* name) {
    if (!name) return ERROR_INVALID_PARAMETER;
    Call call;
    if (call.status) return call.status;
    KeyId id = 0;
    LONG error = Resolve(call.store, key, false, &id);
    // While nothing is registered the classes root enumerates as an empty key, so loops over it
    // end normally; RegOpenKey reports the same state as ERROR_FILE_NOT_FOUND.
    if (error == ERROR_FILE_NOT_FOUND && key == HKEY_CLASSES_ROOT) return ERROR_NO_MORE_ITEMS;
    if (!error) error = call.store.EnumKey(id, index, name);
    return error;
}

LONG RegEnumValue(HKEY key, DWORD index, std::string* name, DWORD* type, std::vector<BYTE>* data) {
    Call call;
    if (call.status) return call.status;
    KeyId id = 0;
    LONG error = Resolve(call.store, key, false, &id);
    // Same rule as in RegEnumKey: a classes root not yet made has no values.
    if (error == ERROR_FILE_NOT_FOUND && key == HKEY_CLASSES_ROOT) return ERROR_NO_MORE_ITEMS;
    if (!error) error = call.store.EnumValue(id, index, name, type, data);
    return error;
}

namespace registry {

LONG SetString(HKEY key, const char* name, const std::string& value) {
    // Checked before the cast to DWORD: a length of 4 GiB + 5 would otherwise shrink to 5, pass
    // RegSetValue's own check and store a cut string.
    if (value.size() > kMaxValueSize) return ERROR_INVALID_PARAMETER;
    return RegSetValue(key, name, REG_SZ, value.data(), static_cast<DWORD>(value.size()));
}

LONG SetDword(HKEY key, const char* name, DWORD value) {
    return RegSetValue(key, name, REG_DWORD, &value, sizeof value);
}

// Asks for the size, then reads. Each RegQueryValue takes the mutex by itself, so the value may
// change in between unless the caller holds a Transaction. *value is written only on success.
LONG GetString(HKEY key, const char* name, std::string* value) {
    if (!value) return ERROR_INVALID_PARAMETER;
    DWORD type = REG_NONE;
    DWORD size = 0;
    LONG error = RegQueryValue(key, name, &type, nullptr, &size);
    if (error) return error;
    if (type != REG_SZ) return ERROR_INVALID_PARAMETER;  // as the profile reads a wrong type
    std::string buffer(size, '\0');
    error = RegQueryValue(key, name, &type, buffer.data(), &size);
    if (error) return error;  // changed under us between the two reads: the caller retries
    if (type != REG_SZ) return ERROR_INVALID_PARAMETER;
    // `size` is what the second read returned, so text that became shorter is cut to its new
    // length. The NUL is removed: 4 bytes read for "abc" leave 3.
    buffer.resize(size ? size - 1 : 0);
    *value = std::move(buffer);
    return ERROR_SUCCESS;
}

LONG GetDword(HKEY key, const char* name, DWORD* value) {
    if (!value) return ERROR_INVALID_PARAMETER;
    DWORD type = REG_NONE;
    DWORD data = 0;
    DWORD size = sizeof data;
    LONG error = RegQueryValue(key, name, &type, &data, &size);
    // Both ways of meeting another type give one error. The text "hello" needs 6 bytes and ends in
    // ERROR_MORE_DATA; "abc" needs 4, fits the buffer and is refused by its type.
    if (error == ERROR_MORE_DATA || (!error && (type != REG_DWORD || size != sizeof data)))
        return ERROR_INVALID_PARAMETER;
    if (error) return error;
    *value = data;
    return ERROR_SUCCESS;
}

// For HKEY_CLASSES_ROOT this is the stored name of the Classes key, or ERROR_FILE_NOT_FOUND until
// that key exists.
LONG GetKeyName(HKEY key, std::string* name) {
    if (!name) return ERROR_INVALID_PARAMETER;
    Call call;
    if (call.status) return call.status;
    KeyId id = 0;
    LONG error = Resolve(call.store, key, false, &id);
    if (!error) error = call.store.Name(id, name);
    return error;
}

// Leaves the handle table alone, which is how open handles outlive the connection. It skips
// Ensure, so nothing is opened just to be closed.
void Reset() {
    Database& db = Database::Instance();
    std::lock_guard<std::recursive_mutex> lock(db.mutex());
    db.Close();
}

// Returns string literals, which the caller must not free; a code not listed gets the general
// phrase, never null.
const char* ErrorText(LONG error) {
    switch (error) {
        case ERROR_SUCCESS:
            return "success";
        case ERROR_FILE_NOT_FOUND:
            return "not found";
        case ERROR_ACCESS_DENIED:
            return "access denied";
        case ERROR_INVALID_HANDLE:
            return "invalid key handle";
        case ERROR_OUTOFMEMORY:
            return "out of memory";
        case ERROR_INVALID_PARAMETER:
            return "invalid parameter";
        case ERROR_MORE_DATA:
            return "buffer too small";
        case ERROR_NO_MORE_ITEMS:
            return "no more items";
        case ERROR_KEY_DELETED:
            return "the key has been deleted";
        case ERROR_BADDB:
            return "the registry database file is not a registry";
        case ERROR_CANTOPEN:
            return "the registry database cannot be opened or created";
        case ERROR_CANTREAD:
            return "the registry database cannot be read";
        case ERROR_CANTWRITE:
            return "the registry database cannot be written";
        case ERROR_REGISTRY_CORRUPT:
            return "the registry database is damaged";
        default:
            return "unknown registry error";
    }
}

}  // namespace registry

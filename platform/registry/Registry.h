#pragma once
// The per-user registry: a hierarchical key/value store kept in one SQLite
// database (see docs/architecture.md for the location rule). The calls keep the
// platform's names and error codes so that editor code reads as it would there;
// strings are UTF-8. HKEY_CLASSES_ROOT is an alias of
// HKEY_CURRENT_USER\Software\Classes. Key and value names compare without
// regard to case and keep the case they were created with.
#include <cstdint>
#include <string>
#include <vector>

using LONG = int32_t;
using DWORD = uint32_t;
using BYTE = uint8_t;

struct RegKeyObject;
using HKEY = RegKeyObject*;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u)))

constexpr LONG ERROR_SUCCESS = 0;
constexpr LONG ERROR_FILE_NOT_FOUND = 2;
constexpr LONG ERROR_ACCESS_DENIED = 5;
constexpr LONG ERROR_INVALID_HANDLE = 6;
constexpr LONG ERROR_OUTOFMEMORY = 14;
constexpr LONG ERROR_INVALID_PARAMETER = 87;
constexpr LONG ERROR_MORE_DATA = 234;
constexpr LONG ERROR_NO_MORE_ITEMS = 259;
constexpr LONG ERROR_KEY_DELETED = 1018;
constexpr LONG ERROR_BADDB = 1009;     // the database file is not a registry
constexpr LONG ERROR_CANTOPEN = 1011;  // the database cannot be opened or created
constexpr LONG ERROR_CANTREAD = 1012;
constexpr LONG ERROR_CANTWRITE = 1013;
constexpr LONG ERROR_REGISTRY_CORRUPT = 1015;

constexpr DWORD REG_NONE = 0;
constexpr DWORD REG_SZ = 1;
constexpr DWORD REG_BINARY = 3;
constexpr DWORD REG_DWORD = 4;

// Opens (creating as needed) every key along `subKey` ("a\b\c"; "" or null is
// `parent` itself). *result must be closed with RegCloseKey.
LONG RegCreateKey(HKEY parent, const char* subKey, HKEY* result);
// Opens an existing key; ERROR_FILE_NOT_FOUND when it does not exist (also
// for HKEY_CLASSES_ROOT itself while nothing is registered at all).
LONG RegOpenKey(HKEY parent, const char* subKey, HKEY* result);
LONG RegCloseKey(HKEY key);

// `name` null or "" is the key's default value. REG_SZ data is UTF-8 text; a
// trailing NUL in `size` is accepted and not stored.
LONG RegSetValue(HKEY key, const char* name, DWORD type, const void* data, DWORD size);
// Platform semantics: with data null, *size receives the size needed; with a
// buffer too small, ERROR_MORE_DATA and *size the size needed. REG_SZ comes
// back NUL-terminated (the NUL is counted in *size).
LONG RegQueryValue(HKEY key, const char* name, DWORD* type, void* data, DWORD* size);
LONG RegDeleteValue(HKEY key, const char* name);
// Deletes `subKey` of `key` (or `key` itself's contents and itself when
// subKey is null or "") with all its subkeys and values, as one transaction.
// HKEY_CURRENT_USER itself cannot go: only its contents are deleted.
LONG RegDeleteTree(HKEY key, const char* subKey);

// Enumeration in name order (case-insensitive); ERROR_NO_MORE_ITEMS past the end.
// RegEnumValue's out pointers other than the key may be null.
LONG RegEnumKey(HKEY key, DWORD index, std::string* name);
LONG RegEnumValue(HKEY key, DWORD index, std::string* name, DWORD* type, std::vector<BYTE>* data);

namespace registry {

// Convenience forms over the calls above.
LONG SetString(HKEY key, const char* name, const std::string& value);
LONG SetDword(HKEY key, const char* name, DWORD value);
LONG GetString(HKEY key, const char* name, std::string* value);
LONG GetDword(HKEY key, const char* name, DWORD* value);

// The stored name (in the case it was created with) of the key's last
// component; "" for HKEY_CURRENT_USER.
LONG GetKeyName(HKEY key, std::string* name);

// A short English phrase for an error code, for messages.
const char* ErrorText(LONG error);

// The database path the location rule gives now:
// $CURAT_REGISTRY, else ${XDG_CONFIG_HOME:-$HOME/.config}/curat/registry.db
// (a relative XDG_CONFIG_HOME is ignored, as its own rules say). Missing
// folders on the way are made, readable by the user only.
// Failures: ERROR_CANTOPEN (no usable file there), ERROR_BADDB (not a
// registry: not SQLite, or another program's schema), ERROR_REGISTRY_CORRUPT
// (our file, damaged), ERROR_CANTWRITE / ERROR_CANTREAD (locked past the busy
// timeout, disk full, I/O error). The file is never changed or replaced on a
// failure; callers go on with their defaults.
std::string DatabasePath();

// Closes the process's connection; the next call opens the database again
// from the location rule (tests point CURAT_REGISTRY at a fresh file). Open
// key handles survive it and go on naming the same key of the same file.
void Reset();

// Groups every write made on this thread until Commit into one SQLite
// transaction; destroyed without Commit, it rolls everything back. Nestable:
// only the outermost one commits; an inner one destroyed without Commit undoes
// just its own writes (a savepoint). Other threads' registry calls wait until
// the outermost one ends. Reset() inside one rolls it back; Commit then fails
// with ERROR_CANTWRITE.
class Transaction {
  public:
    Transaction();
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    // ERROR_SUCCESS when begun; other calls fail with this code otherwise.
    LONG status() const { return status_; }
    LONG Commit();

  private:
    LONG status_;
    bool done_ = false;
    int level_ = 0;
    uint64_t generation_ = 0;
};

}  // namespace registry

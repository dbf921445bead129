#pragma once
// The SQL behind the registry calls, on key ids. Callers hold the database
// mutex and have opened the connection; writes of several statements run
// inside a WriteScope of the caller's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/registry/Database.h"

namespace registry::detail {

using KeyId = int64_t;
constexpr KeyId kCurrentUserKey = 1;

class KeyStore {
  public:
    explicit KeyStore(Database& db) : db_(db) {}

    // ERROR_SUCCESS, ERROR_KEY_DELETED, or a database error.
    LONG CheckExists(KeyId id);
    LONG FindChild(KeyId parent, std::string_view name, KeyId* child);
    LONG CreateChild(KeyId parent, std::string_view name, KeyId* child);
    // Follows (or with `create`, makes) every component of a path already split.
    LONG Walk(KeyId from, const std::vector<std::string>& path, bool create, KeyId* result);
    LONG Name(KeyId id, std::string* name);

    LONG SetValue(KeyId key, std::string_view name, DWORD type, const void* data, size_t size);
    LONG GetValue(KeyId key, std::string_view name, DWORD* type, std::vector<BYTE>* data);
    LONG DeleteValue(KeyId key, std::string_view name);
    // Removes the key's subkeys and values, and the key too when `withKey`.
    LONG DeleteTree(KeyId key, bool withKey);

    LONG EnumKey(KeyId key, DWORD index, std::string* name);
    LONG EnumValue(KeyId key, DWORD index, std::string* name, DWORD* type, std::vector<BYTE>* data);

  private:
    sqlite3_stmt* Prepare(const char* sql, LONG* error) { return db_.Statement(sql, error); }
    Database& db_;
};

}  // namespace registry::detail

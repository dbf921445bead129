/*
 * Moves registry content between the database and the .reg form. ApplyRegOperations replays a
 * parsed list of operations inside one Transaction, carrying the handle of the latest created key
 * from one operation to the next, and commits only after the last one succeeds. ExportRegFile goes
 * the other way: it opens the key, recovers the stored spelling of its path, and recursively
 * appends the lines built by FormatKeyLine and FormatValueLine. ParseKeyPath turns the textual
 * root into a handle and also serves the parser's section lines.
 */
#include "platform/registry/RegFile.h"

#include <functional>

namespace registry {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 32);
        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 32);
        if (x != y) return false;
    }
    return true;
}

// Closes the handle it holds whenever it is given another, and at the end.
class KeyHolder {
  public:
    ~KeyHolder() { Reset(nullptr); }
    // Takes over `key`, which must not be closed elsewhere; nullptr just releases the current one.
    void Reset(HKEY key) {
        if (key_) RegCloseKey(key_);
        key_ = key;
    }
    HKEY get() const { return key_; }

  private:
    HKEY key_ = nullptr;
};

}  // namespace

// On false the outputs may already be partly written, so use them only after true.
bool ParseKeyPath(std::string_view path, HKEY* root, std::string* subKey) {
    const size_t slash = path.find('\\');
    // Without a backslash `slash` is npos and the whole path is the root name. "HKCU\Software\A"
    // gives "HKCU" here and "Software\A" as `rest`.
    const std::string_view rootName = path.substr(0, slash);
    if (EqualsNoCase(rootName, "HKEY_CLASSES_ROOT") || EqualsNoCase(rootName, "HKCR")) {
        *root = HKEY_CLASSES_ROOT;
    } else if (EqualsNoCase(rootName, "HKEY_CURRENT_USER") || EqualsNoCase(rootName, "HKCU")) {
        *root = HKEY_CURRENT_USER;
    } else {
        return false;
    }
    subKey->clear();
    if (slash == std::string_view::npos) return true;
    const std::string_view rest = path.substr(slash + 1);
    // Every component must have a name: no "a\\b", no leading or trailing '\'.
    if (rest.empty() || rest.front() == '\\' || rest.back() == '\\' ||
        rest.find("\\\\") != std::string_view::npos)
        return false;
    *subKey = rest;
    return true;
}

LONG ApplyRegOperations(const std::vector<RegOperation>& ops, RegFileError* error) {
    *error = {};
    Transaction transaction;
    if (transaction.status()) {
        error->message = ErrorText(transaction.status());
        return transaction.status();
    }
    // Declared after `transaction`, so on an early return the handle is closed before the
    // transaction ends.
    KeyHolder current;
    for (const RegOperation& op : ops) {
        LONG result = ERROR_SUCCESS;
        const char* action = "";
        switch (op.kind) {
            case RegOperation::Kind::kCreateKey: {
                HKEY key = nullptr;
                action = "cannot create the key";
                result = RegCreateKey(op.root, op.subKey.c_str(), &key);
                // Runs before `result` is checked, so the previous section's handle is released
                // whether or not the new key could be created.
                current.Reset(key);
                break;
            }
            case RegOperation::Kind::kDeleteKey:
                action = "cannot delete the key";
                // The open handle may belong to the tree about to go. With none held, a value
                // operation fails until another key is created.
                current.Reset(nullptr);
                result = RegDeleteTree(op.root, op.subKey.c_str());
                // A key that is already absent counts as deleted.
                if (result == ERROR_FILE_NOT_FOUND) result = ERROR_SUCCESS;
                break;
            case RegOperation::Kind::kSetValue:
                action = "cannot set the value";
                // The target is the handle left by the last kCreateKey; op.root and op.subKey are
                // not consulted, so the order of the list matters.
                result = current.get()
                             ? RegSetValue(current.get(), op.name.c_str(), op.type, op.data.data(),
                                           static_cast<DWORD>(op.data.size()))
                             : ERROR_INVALID_HANDLE;
                break;
            case RegOperation::Kind::kDeleteValue:
                action = "cannot delete the value";
                result = current.get() ? RegDeleteValue(current.get(), op.name.c_str())
                                       : ERROR_INVALID_HANDLE;
                if (result == ERROR_FILE_NOT_FOUND) result = ERROR_SUCCESS;
                break;
        }
        if (result != ERROR_SUCCESS) {
            *error = {op.line, std::string(action) + ": " + ErrorText(result)};
            return result;
        }
    }
    current.Reset(nullptr);
    const LONG result = transaction.Commit();
    if (result) *error = {0, std::string("cannot commit: ") + ErrorText(result)};
    return result;
}

LONG ExportRegFile(HKEY root, const std::string& subKey, std::string* out, std::string* message) {
    out->clear();
    message->clear();
    // One read transaction, so the export is one consistent picture even
    // while another process writes.
    Transaction snapshot;
    if (snapshot.status()) {
        *message = ErrorText(snapshot.status());
        return snapshot.status();
    }
    HKEY top = nullptr;
    LONG error = RegOpenKey(root, subKey.c_str(), &top);
    if (error) {
        *message = error == ERROR_FILE_NOT_FOUND ? "key not found" : ErrorText(error);
        return error;
    }
    // The path in the case the keys were created with.
    std::string path;
    {
        HKEY walk = nullptr;
        // A null subkey stands for the root itself, where the walk starts.
        error = RegOpenKey(root, nullptr, &walk);
        size_t start = 0;
        while (!error && start < subKey.size()) {
            size_t slash = subKey.find('\\', start);
            if (slash == std::string::npos) slash = subKey.size();
            HKEY next = nullptr;
            // Opens one component at a time and asks for its stored name: "software\app" becomes
            // "Software\App" if the keys were created that way.
            error = RegOpenKey(walk, subKey.substr(start, slash - start).c_str(), &next);
            std::string name;
            if (!error) error = GetKeyName(next, &name);
            if (!error) path += (path.empty() ? "" : "\\") + name;
            RegCloseKey(walk);
            // If GetKeyName failed, `next` is still open; it becomes `walk` and is closed after
            // the loop.
            walk = next;
            start = slash + 1;
        }
        if (walk) RegCloseKey(walk);
    }

    *out = std::string(kRegFileHeader) + "\n\n";
    std::function<LONG(HKEY, const std::string&)> writeKey = [&](HKEY key,
                                                                 const std::string& keyPath) {
        std::string line;
        if (!FormatKeyLine(root, keyPath, &line)) {
            *message = "a key name under " + keyPath + " holds a line break";
            return ERROR_INVALID_PARAMETER;
        }
        *out += line;
        for (DWORD i = 0;; ++i) {
            std::string name;
            DWORD type = REG_NONE;
            std::vector<BYTE> data;
            LONG e = RegEnumValue(key, i, &name, &type, &data);
            if (e == ERROR_NO_MORE_ITEMS) break;
            if (!e && !FormatValueLine(name, type, data, &line)) {
                *message = "a value name in " + keyPath + " holds a line break";
                e = ERROR_INVALID_PARAMETER;
            }
            if (e) return e;
            *out += line;
        }
        *out += '\n';
        // Subkeys come after the key's own values, because a value line belongs to the nearest
        // section above it.
        for (DWORD i = 0;; ++i) {
            std::string name;
            LONG e = RegEnumKey(key, i, &name);
            if (e == ERROR_NO_MORE_ITEMS) break;
            HKEY child = nullptr;
            if (!e) e = RegOpenKey(key, name.c_str(), &child);
            if (!e) {
                e = writeKey(child, keyPath.empty() ? name : keyPath + "\\" + name);
                RegCloseKey(child);
            }
            if (e) return e;
        }
        return ERROR_SUCCESS;
    };
    // An error from the path walk skips the writing but still reaches the common cleanup.
    if (!error) error = writeKey(top, path);
    RegCloseKey(top);
    if (error) {
        // A message set by writeKey is more precise than the text of the error code, so it is
        // kept; the partial output is dropped.
        if (message->empty()) *message = ErrorText(error);
        out->clear();
    }
    return error;
}

}  // namespace registry

/*
 * Keeps an application's settings as registry values under HKEY_CURRENT_USER, one subkey per
 * section. SetRegistryKey and SetProfileName fill a record shared by the whole process, from which
 * every path is built; while the key is empty, reads give their default or fail and writes return
 * false. Each read or write opens the section's key for itself and closes it again, and only
 * writes create a section that does not exist.
 */
#include "platform/ui/AppProfile.h"

#include "platform/registry/Registry.h"

namespace ui {
namespace {

struct Profile {
    std::string key;
    std::string name;
};

// A local static is built on first use, so the setters work even when called during the start-up
// of other static objects.
Profile& Current() {
    static Profile profile;
    return profile;
}

// The section's key, opened or (when `create`) made; null when unavailable.
HKEY OpenSection(const char* section, bool create) {
    std::string path = ProfileKeyPath();
    // An empty section is refused because the path would then end in a backslash and name no
    // section.
    if (path.empty() || !section || !*section) return nullptr;
    path += '\\';
    path += section;
    HKEY key = nullptr;
    LONG rc = create ? RegCreateKey(HKEY_CURRENT_USER, path.c_str(), &key)
                     : RegOpenKey(HKEY_CURRENT_USER, path.c_str(), &key);
    return rc == ERROR_SUCCESS ? key : nullptr;
}

// Owns the key handle for one call and closes it on every way out, early returns included. A null
// handle means the section could not be opened.
class SectionKey {
  public:
    SectionKey(const char* section, bool create) : key_(OpenSection(section, create)) {}
    ~SectionKey() {
        if (key_) RegCloseKey(key_);
    }
    // A copy would close the same handle a second time.
    SectionKey(const SectionKey&) = delete;
    SectionKey& operator=(const SectionKey&) = delete;
    HKEY get() const { return key_; }

  private:
    HKEY key_;
};

bool Write(const char* section, const char* entry, DWORD type, const void* data, DWORD size) {
    // Tested before the section is opened, so a null entry does not leave an empty section behind.
    if (!entry) return false;
    SectionKey key(section, true);
    return key.get() && RegSetValue(key.get(), entry, type, data, size) == ERROR_SUCCESS;
}

}  // namespace

void SetRegistryKey(const std::string& key) {
    Current().key = key;
}

void SetProfileName(const std::string& name) {
    Current().name = name;
}

// With key "Demo" and name "Editor" this gives Software\Demo\Editor; without a name,
// Software\Demo. Without a key it is empty, which callers take as not configured.
std::string ProfileKeyPath() {
    const Profile& p = Current();
    if (p.key.empty()) return {};
    std::string path = "Software\\" + p.key;
    if (!p.name.empty()) path += "\\" + p.name;
    return path;
}

uint32_t GetProfileInt(const char* section, const char* entry, int defaultValue) {
    SectionKey key(section, false);
    DWORD value = 0;
    // A stored 0 is a real value and is returned as such; the default serves only when the read
    // fails. A default of -1 comes back as 0xFFFFFFFF, and a caller expecting a negative number
    // must cast it to int.
    if (!key.get() || !entry || registry::GetDword(key.get(), entry, &value) != ERROR_SUCCESS)
        return static_cast<uint32_t>(defaultValue);
    return value;
}

bool WriteProfileInt(const char* section, const char* entry, int value) {
    DWORD v = static_cast<DWORD>(value);
    return Write(section, entry, REG_DWORD, &v, sizeof v);
}

std::string GetProfileString(const char* section, const char* entry,
                             const std::string& defaultValue) {
    SectionKey key(section, false);
    std::string value;
    if (!key.get() || !entry || registry::GetString(key.get(), entry, &value) != ERROR_SUCCESS)
        return defaultValue;
    return value;
}

bool WriteProfileString(const char* section, const char* entry, const std::string& value) {
    return Write(section, entry, REG_SZ, value.data(), static_cast<DWORD>(value.size()));
}

bool GetProfileBinary(const char* section, const char* entry, std::vector<uint8_t>* data) {
    // Cleared first, so a failure leaves the caller an empty vector and not old data.
    data->clear();
    SectionKey key(section, false);
    if (!key.get() || !entry) return false;
    DWORD type = 0, size = 0;
    // Asks with no buffer to learn type and size; a value of another type is refused before
    // anything is read.
    if (RegQueryValue(key.get(), entry, &type, nullptr, &size) != ERROR_SUCCESS ||
        type != REG_BINARY)
        return false;
    data->resize(size);
    if (RegQueryValue(key.get(), entry, &type, data->data(), &size) != ERROR_SUCCESS) {
        data->clear();
        return false;
    }
    // The second query sets size to the bytes it delivered, and the vector is fitted to that.
    data->resize(size);
    return true;
}

bool WriteProfileBinary(const char* section, const char* entry, const std::vector<uint8_t>& data) {
    return Write(section, entry, REG_BINARY, data.data(), static_cast<DWORD>(data.size()));
}

bool DeleteProfile() {
    const Profile& p = Current();
    if (p.key.empty()) return false;
    HKEY software = nullptr;
    std::string parent = "software\\" + p.key;
    if (RegOpenKey(HKEY_CURRENT_USER, parent.c_str(), &software) != ERROR_SUCCESS)
        return true;  // nothing was ever written
    // With a name, only that subtree goes and other profiles under the same key stay. With null,
    // RegDeleteTree empties the opened key itself.
    LONG rc = RegDeleteTree(software, p.name.empty() ? nullptr : p.name.c_str());
    RegCloseKey(software);
    // A profile that is not there counts as deleted, so a second call succeeds as well.
    return rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
}

}  // namespace ui

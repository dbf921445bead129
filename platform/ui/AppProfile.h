#pragma once
// The application profile: the process's per-user settings, kept in the
// registry under HKEY_CURRENT_USER\Software\<registry key>\<profile name>,
// one subkey per section. Nothing is read or written until a registry key
// is set. Reads fall back to the caller's default on any failure (no key, a
// value of another type, a registry that cannot be opened); writes report
// failure and the caller carries on, so settings are simply not kept.
#include <cstdint>
#include <string>
#include <vector>

namespace ui {

void SetRegistryKey(const std::string& key);
void SetProfileName(const std::string& name);
// "Software\<key>\<profile>", or "" while no registry key is set.
std::string ProfileKeyPath();

uint32_t GetProfileInt(const char* section, const char* entry, int defaultValue);
bool WriteProfileInt(const char* section, const char* entry, int value);
std::string GetProfileString(const char* section, const char* entry,
                             const std::string& defaultValue);
bool WriteProfileString(const char* section, const char* entry, const std::string& value);
// False (and `data` emptied) when there is no such binary value.
bool GetProfileBinary(const char* section, const char* entry, std::vector<uint8_t>* data);
bool WriteProfileBinary(const char* section, const char* entry, const std::vector<uint8_t>& data);

// Deletes the profile's key with every section and value under it (the
// reset after a damaged record); true when nothing of it is left.
bool DeleteProfile();

}  // namespace ui

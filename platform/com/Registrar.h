#pragma once
// The registrar: applies a registration script (.rgs) to the registry, or
// removes what it registered. The script language is the one component
// modules of the platform use:
//
//   HKCR {
//       NoRemove CLSID {
//           ForceRemove {0E2E6A43-...} = s 'Tally Class' {
//               InprocServer32 = s '%MODULE%' { val ThreadingModel = s 'Apartment' }
//               'Version' = s '1.0'
//           }
//       }
//   }
//
// Roots HKCR/HKEY_CLASSES_ROOT and HKCU/HKEY_CURRENT_USER. Values: s 'text',
// d 'decimal or 0xhex' (32 bits), b 'hex pairs'. Names are bare words or
// quoted with ' (a quote inside is written ''). NoRemove keys stay on
// removal, ForceRemove keys are deleted whole before registering and on
// removal, Delete keys are deleted when registering. Replaceable parameters
// %NAME% (and %% for a percent sign) are substituted inside names and values
// after the script is read, so a value such as a path with a quote in it
// cannot change the script's structure.
//
// The whole script is read before anything is written and applied in one
// registry transaction: a malformed script fails with the line named, and a
// failure while writing leaves the registry as it was.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/com/Types.h"
#include "platform/registry/Registry.h"

namespace com {

struct RgsError {
    int line = 0;  // 0: not tied to a line
    std::string message;
    std::string ToString() const;
};

struct RgsValue {
    DWORD type = REG_SZ;
    std::string text;         // REG_SZ
    DWORD number = 0;         // REG_DWORD
    std::vector<BYTE> bytes;  // REG_BINARY
    int line = 0;
};

struct RgsKey {
    enum class Flag { Plain, NoRemove, ForceRemove, Delete };
    Flag flag = Flag::Plain;
    std::string name;
    std::optional<RgsValue> value;  // the key's default value
    std::vector<std::pair<std::string, RgsValue>> values;
    std::vector<RgsKey> keys;
    int line = 0;
};

struct RgsRoot {
    HKEY hive = HKEY_CLASSES_ROOT;
    std::vector<RgsKey> keys;
};

using RgsReplacements = std::map<std::string, std::string>;

// Reads a script; false with *error set when it is malformed or names a
// parameter missing from `replacements`.
bool ParseRgs(std::string_view script, const RgsReplacements& replacements,
              std::vector<RgsRoot>* roots, RgsError* error);

// Parse and apply (register) or remove (unregister). S_OK; E_INVALIDARG for a
// malformed script; HRESULT_FROM_WIN32(code) when the registry refused a
// write (nothing of the script is then left applied). `log`, when given,
// receives one line per key or value written or deleted.
HRESULT RegisterScript(std::string_view script, const RgsReplacements& replacements,
                       RgsError* error = nullptr, std::vector<std::string>* log = nullptr);
HRESULT UnregisterScript(std::string_view script, const RgsReplacements& replacements,
                         RgsError* error = nullptr, std::vector<std::string>* log = nullptr);

// For a module's DllRegisterServer / DllUnregisterServer: runs `script` with
// %MODULE% set to the path of the module that contains `addressInModule`.
HRESULT UpdateRegistryFromScript(const void* addressInModule, std::string_view script,
                                 bool registering, RgsReplacements extra = {});

}  // namespace com

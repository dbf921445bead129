/*
 * Points the process at a registry database in a new temporary folder and registers the module
 * there, unless the environment already names one. The destructor removes the folder.
 */
#include "tools/curat-host/HostRegistry.h"

#include <stdlib.h>

#include <filesystem>

#include "platform/base/Paths.h"
#include "platform/com/ServerModule.h"
#include "platform/registry/Registry.h"

bool HostRegistry::Prepare(const std::string& modulePath, std::string* error) {
    const char* given = getenv("CURAT_REGISTRY");
    if (given && *given) return true;
    std::string folder = base::TempFolder() + "curat-host-XXXXXX";
    if (!mkdtemp(folder.data())) {  // made 0700, so nobody else reads the run's registry
        *error = "cannot make a temporary folder in " + base::TempFolder();
        return false;
    }
    // Set before registration, so a failed registration still has its folder removed.
    folder_ = folder;
    // The variable must be set before the reset and the registration that follow.
    setenv("CURAT_REGISTRY", (folder_ + "/registry.db").c_str(), 1);
    registry::Reset();
    std::string message;
    std::error_code ec;
    const std::string absolute = std::filesystem::absolute(modulePath, ec).string();
    HRESULT hr = com::CallRegistrationExport(absolute, false, &message, true);
    if (FAILED(hr)) {
        *error = message.empty() ? "cannot register " + absolute : message;
        return false;
    }
    return true;
}

HostRegistry::~HostRegistry() {
    // Empty when the registry was given from outside, which is therefore never deleted.
    if (folder_.empty()) return;
    registry::Reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

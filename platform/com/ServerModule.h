#pragma once
// Calling a component module's registration exports, as a registration tool
// does: load the module, call DllRegisterServer or DllUnregisterServer,
// unload it. A module that is missing, is not a shared library or lacks the
// export gives a failure code and a message, never a crash.
#include <string>

#include "platform/com/Types.h"

namespace com {

// The export's own result, or CO_E_DLLNOTFOUND (no such file),
// CO_E_ERRORINDLL (cannot be loaded, or no such export); *message says why.
// With keepLoaded the module stays in memory after a successful call: a
// tool about to exit keeps the module's own state (its registry connection)
// reachable rather than leaking it with the unloaded module.
HRESULT CallRegistrationExport(const std::string& path, bool unregister, std::string* message,
                               bool keepLoaded = false);

}  // namespace com

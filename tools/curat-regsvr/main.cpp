// curat-regsvr [-u] MODULE: registers (or with -u unregisters) a component
// module by calling its DllRegisterServer (DllUnregisterServer), then prints
// what changed under HKEY_CLASSES_ROOT. Exit status: 0 done, 1 the module's
// export reported a failure, 2 bad arguments or a module that cannot be
// loaded or lacks the export.
#include <limits.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/com/ServerModule.h"
#include "tools/curat-regsvr/RegistryDiff.h"

namespace {

// On standard output with status 0 when asked for, else on standard error with 2.
int Usage(bool asked = false) {
    std::fprintf(asked ? stdout : stderr, "usage: curat-regsvr [-u] MODULE\n");
    return asked ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
    bool unregister = false;
    const char* module = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Usage(true);
        if (std::strcmp(argv[i], "-u") == 0 && !unregister && !module)
            unregister = true;
        else if (argv[i][0] != '-' && !module)
            module = argv[i];
        else
            return Usage();
    }
    if (!module || !*module) return Usage();

    // The module registers the path it was loaded from: make it absolute.
    char resolved[PATH_MAX];
    std::string path = realpath(module, resolved) ? resolved : module;
    const char* call = unregister ? "DllUnregisterServer" : "DllRegisterServer";

    RegistryDiff diff;
    diff.Before();
    std::string message;
    HRESULT hr = com::CallRegistrationExport(path, unregister, &message, true);
    if (hr == CO_E_DLLNOTFOUND || hr == CO_E_ERRORINDLL) {
        std::fprintf(stderr, "curat-regsvr: %s\n", message.c_str());
        return 2;
    }
    if (FAILED(hr)) {
        std::fprintf(stderr, "curat-regsvr: %s in %s failed: 0x%08X\n", call, path.c_str(),
                     static_cast<unsigned>(hr));
        return 1;
    }
    std::printf("%s in %s succeeded.\n", call, path.c_str());
    std::string changes = diff.After();
    std::fputs(changes.empty() ? "No change under HKEY_CLASSES_ROOT.\n" : changes.c_str(), stdout);
    return 0;
}

/*
 * Runs one registration export of a module in steps that each have their own failure message:
 * check the file, load it, find the export, call it. When the export itself fails, its code is
 * returned and the message stays empty.
 */
#include "platform/com/ServerModule.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include "platform/com/ClassFactory.h"

namespace com {

HRESULT CallRegistrationExport(const std::string& path, bool unregister, std::string* message,
                               bool keepLoaded) {
    message->clear();
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        *message = "no such file: " + path;
        return CO_E_DLLNOTFOUND;
    }
    if (!S_ISREG(st.st_mode)) {
        *message = "not a file: " + path;
        return CO_E_ERRORINDLL;
    }
    // A path without a slash would make dlopen search the library path.
    std::string load = path.find('/') == std::string::npos ? "./" + path : path;
    // RTLD_NOW makes unresolved symbols fail here, where dlerror can explain them, rather than in
    // the middle of the registration.
    void* handle = dlopen(load.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        *message = "cannot load " + path + ": " + (why ? why : "unknown error");
        return CO_E_ERRORINDLL;
    }
    const char* name = unregister ? "DllUnregisterServer" : "DllRegisterServer";
    auto fn = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, name));
    if (!fn) {
        dlclose(handle);
        *message = path + " has no " + name;
        return CO_E_ERRORINDLL;
    }
    HRESULT hr = fn();
    // hr is a plain integer, so it outlives the unloaded module.
    if (!keepLoaded) dlclose(handle);
    return hr;
}

}  // namespace com

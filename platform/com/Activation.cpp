/*
 * Turns a ProgID or class identifier into an object. ClsidFromProgId resolves the name through the
 * registry, InprocServerPath finds the module's path, Load opens it or takes it from the cache,
 * and the module's class factory then creates the object. The cache is the shared state: Load,
 * LoadedModuleCount and CoFreeUnusedLibraries each take cacheLock around it.
 */
#include "platform/com/Activation.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdlib>
#include <map>
#include <mutex>

#include "platform/base/Utf.h"
#include "platform/com/Guid.h"
#include "platform/registry/Registry.h"

namespace com {
namespace {

struct LoadedModule {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
};

// Modules loaded by this process, by the path the registry names. The lock
// is for hosts that create objects on more than one thread.
std::mutex cacheLock;
// Does no locking itself: the caller must hold cacheLock for as long as it uses the reference.
std::map<std::string, LoadedModule>& Cache() {
    static std::map<std::string, LoadedModule> cache;
    return cache;
}

// Keeps "not there" apart from "could not be read"; ClsidFromProgId goes on after the first and
// gives up on the second.
HRESULT FromRegistry(LONG code) {
    return code == ERROR_FILE_NOT_FOUND ? REGDB_E_CLASSNOTREG : REGDB_E_READREGDB;
}

HRESULT ReadDefault(const std::string& subKey, std::string* value) {
    HKEY key = nullptr;
    LONG rc = RegOpenKey(HKEY_CLASSES_ROOT, subKey.c_str(), &key);
    if (rc != ERROR_SUCCESS) return FromRegistry(rc);
    rc = registry::GetString(key, nullptr, value);
    // Closed before rc is tested, so a failed read doesn't leak the key.
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS) return FromRegistry(rc);
    return S_OK;
}

HRESULT Load(const std::string& path, LoadedModule* out) {
    std::lock_guard<std::mutex> lock(cacheLock);
    auto it = Cache().find(path);
    if (it != Cache().end()) {
        *out = it->second;
        return S_OK;
    }
    struct stat st;
    // A path with a slash must exist, which tells a missing file from a broken one. A bare name
    // such as libx.so is left to dlopen's library search, so a failed stat proves nothing about
    // it.
    if (stat(path.c_str(), &st) != 0 && path.find('/') != std::string::npos)
        return CO_E_DLLNOTFOUND;
    // RTLD_NOW makes unresolved functions fail here and not at a later call; RTLD_LOCAL keeps the
    // modules' identically named exports from clashing.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return path.find('/') == std::string::npos ? CO_E_DLLNOTFOUND : CO_E_ERRORINDLL;
    LoadedModule m;
    m.handle = handle;
    m.getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    m.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, "DllCanUnloadNow"));
    // DllCanUnloadNow may be absent, but without DllGetClassObject the module is useless. It is
    // closed and not cached, so a later call tries again.
    if (!m.getClassObject) {
        dlclose(handle);
        return CO_E_ERRORINDLL;
    }
    Cache()[path] = m;
    *out = m;
    return S_OK;
}

}  // namespace

HRESULT InprocServerPath(REFCLSID clsid, std::string* path) {
    path->clear();
    HRESULT hr = ReadDefault("CLSID\\" + GuidToString(clsid) + "\\InprocServer32", path);
    if (FAILED(hr)) return hr;
    if (path->empty()) return REGDB_E_CLASSNOTREG;
    return S_OK;
}

// With A\CurVer naming B and no B\CurVer, the result comes from B\CLSID. If A and B name each
// other, the eight hops end back at A, and A\CLSID is read.
HRESULT ClsidFromProgId(const std::string& progId, CLSID* clsid) {
    if (!clsid) return E_INVALIDARG;
    *clsid = CLSID_NULL;
    // A backslash would make the registry path reach into a deeper key instead of naming one
    // ProgID.
    if (progId.empty() || progId.find('\\') != std::string::npos) return REGDB_E_CLASSNOTREG;
    std::string current = progId;
    // CurVer chains are one step in practice; the bound stops a loop.
    for (int hops = 0; hops < 8; ++hops) {
        std::string next;
        HRESULT hr = ReadDefault(current + "\\CurVer", &next);
        // A missing CurVer is the normal end of the chain, but an unreadable one must not pass for
        // it.
        if (hr == REGDB_E_READREGDB) return hr;
        if (FAILED(hr) || next.empty() || next == current || next.find('\\') != std::string::npos)
            break;
        current = next;
    }
    std::string text;
    HRESULT hr = ReadDefault(current + "\\CLSID", &text);
    if (FAILED(hr)) return hr;
    if (!GuidFromString(text, clsid)) return REGDB_E_CLASSNOTREG;
    return S_OK;
}

HRESULT CreateInstanceByProgId(const std::string& progId, REFIID riid, void** ppv) {
    // Cleared here because a failed lookup returns before CoCreateInstance could do it.
    if (ppv) *ppv = nullptr;
    CLSID clsid;
    HRESULT hr = ClsidFromProgId(progId, &clsid);
    if (FAILED(hr)) return hr;
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, riid, ppv);
}

size_t LoadedModuleCount() {
    std::lock_guard<std::mutex> lock(cacheLock);
    return Cache().size();
}

}  // namespace com

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void*, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    // Tests one bit, so CLSCTX_ALL (0x17) passes while CLSCTX_LOCAL_SERVER (0x4) alone does not.
    if (!(context & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;
    std::string path;
    HRESULT hr = com::InprocServerPath(clsid, &path);
    if (FAILED(hr)) return hr;
    com::LoadedModule m;
    hr = com::Load(path, &m);
    if (FAILED(hr)) return hr;
    // Load has released cacheLock by now, so the module may create objects of other classes from
    // inside this call.
    return m.getClassObject(clsid, riid, ppv);
}

HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv) {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    ComPtr<IClassFactory> factory;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, factory.put_void());
    if (FAILED(hr)) return hr;
    // Guards against a module that reports success but hands back no factory.
    if (!factory) return E_UNEXPECTED;
    return factory->CreateInstance(outer, riid, ppv);
}

HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid) {
    if (!progId) return E_INVALIDARG;
    return com::ClsidFromProgId(base::Utf16ToUtf8(progId), clsid);
}

// Compares with S_OK exactly, since S_FALSE, the answer of a busy module, is a success code too.
// The lock is held and not recursive, so DllCanUnloadNow must not call back into activation.
void CoFreeUnusedLibraries() {
    std::lock_guard<std::mutex> lock(com::cacheLock);
    auto& cache = com::Cache();
    for (auto it = cache.begin(); it != cache.end();) {
        const com::LoadedModule& m = it->second;
        // A module without DllCanUnloadNow cannot say it is idle: it stays.
        if (m.canUnloadNow && m.canUnloadNow() == S_OK) {
            dlclose(m.handle);
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

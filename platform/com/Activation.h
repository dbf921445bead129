#pragma once
// Creating objects of registered classes, as the platform's runtime does:
// HKCR\CLSID\{clsid}\InprocServer32 names the module, which is loaded once
// with dlopen (and kept in a cache) and asked for its class object through
// DllGetClassObject. CoFreeUnusedLibraries unloads every cached module whose
// DllCanUnloadNow says S_OK. Only in-process servers exist here.
//
// Codes: REGDB_E_CLASSNOTREG (class or ProgID not registered, or no
// in-process server asked for), REGDB_E_READREGDB (registry unreadable),
// CO_E_DLLNOTFOUND (module file missing), CO_E_ERRORINDLL (not a loadable
// shared library, or no DllGetClassObject).
#include <string>

#include "platform/com/ClassFactory.h"

constexpr DWORD CLSCTX_INPROC_SERVER = 0x1;
constexpr DWORD CLSCTX_INPROC_HANDLER = 0x2;
constexpr DWORD CLSCTX_LOCAL_SERVER = 0x4;
constexpr DWORD CLSCTX_REMOTE_SERVER = 0x10;
constexpr DWORD CLSCTX_INPROC = CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER;
constexpr DWORD CLSCTX_SERVER = CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER;
constexpr DWORD CLSCTX_ALL = CLSCTX_SERVER | CLSCTX_INPROC_HANDLER;

HRESULT CoGetClassObject(REFCLSID clsid, DWORD context, void* reserved, REFIID riid, void** ppv);
HRESULT CoCreateInstance(REFCLSID clsid, IUnknown* outer, DWORD context, REFIID riid, void** ppv);
// Follows HKCR\<progid>\CurVer to the current version's ProgID first.
// REGDB_E_CLASSNOTREG for a ProgID that is not registered.
HRESULT CLSIDFromProgID(LPCOLESTR progId, CLSID* clsid);
void CoFreeUnusedLibraries();

namespace com {

// UTF-8 forms for callers that hold narrow strings.
HRESULT ClsidFromProgId(const std::string& progId, CLSID* clsid);
HRESULT CreateInstanceByProgId(const std::string& progId, REFIID riid, void** ppv);
// Path of the registered in-process server of clsid.
HRESULT InprocServerPath(REFCLSID clsid, std::string* path);
// Number of modules loaded through the cache (for tests and diagnostics).
size_t LoadedModuleCount();

}  // namespace com

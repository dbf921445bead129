#pragma once
// The module's own count of live objects and of server locks. Every ComObject
// counts itself; IClassFactory::LockServer counts locks. A module may be
// unloaded only when both are zero (DllCanUnloadNow). The counters live in
// this library, which each shared module links statically with hidden
// symbols, so every module has counters of its own.
#include "platform/com/Types.h"

namespace com::module {

void ObjectCreated();
void ObjectDestroyed();
void Lock();
void Unlock();
LONG ObjectCount();
LONG LockCount();
// S_OK when no object is alive and no lock is held, else S_FALSE.
HRESULT CanUnloadNow();

}  // namespace com::module

#include "platform/com/Module.h"

#include <atomic>

namespace com::module {
namespace {
// Atomic although objects live in one apartment: a factory's LockServer may
// come from any thread the host likes.
std::atomic<LONG> objects{0};
std::atomic<LONG> locks{0};
}  // namespace

void ObjectCreated() {
    ++objects;
}
void ObjectDestroyed() {
    --objects;
}
void Lock() {
    ++locks;
}
void Unlock() {
    --locks;
}
LONG ObjectCount() {
    return objects.load();
}
LONG LockCount() {
    return locks.load();
}
HRESULT CanUnloadNow() {
    return objects.load() == 0 && locks.load() == 0 ? S_OK : S_FALSE;
}

}  // namespace com::module

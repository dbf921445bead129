// The process-wide table of live GDI objects. Handle values count up and are
// never reused, so a handle that outlived its object cannot reach a new one.
#include <mutex>
#include <unordered_map>

#include "platform/gdi/Object.h"

namespace gdi {
namespace {

struct Table {
    std::mutex mutex;
    std::unordered_map<uintptr_t, std::shared_ptr<Object>> byHandle;
    std::unordered_map<const Object*, uintptr_t> byObject;
    uintptr_t next = 0x10000;
};

Table& TheTable() {
    static Table* table = new Table;  // never destroyed: handles may be used at exit
    return *table;
}

// Keeps a runaway caller from exhausting memory with objects it never frees.
constexpr size_t kMaxObjects = size_t(1) << 22;

}  // namespace

void* RegisterObject(std::shared_ptr<Object> obj) {
    if (!obj) return nullptr;
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    if (t.byHandle.size() >= kMaxObjects) return nullptr;
    uintptr_t h = t.next;
    t.next += 4;
    t.byObject[obj.get()] = h;
    t.byHandle.emplace(h, std::move(obj));
    return reinterpret_cast<void*>(h);
}

std::shared_ptr<Object> LookupObject(const void* handle) {
    if (!handle) return nullptr;
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.byHandle.find(reinterpret_cast<uintptr_t>(handle));
    return it == t.byHandle.end() ? nullptr : it->second;
}

bool UnregisterObject(const void* handle) {
    std::shared_ptr<Object> doomed;  // destroyed outside the lock
    Table& t = TheTable();
    {
        std::lock_guard lock(t.mutex);
        auto it = t.byHandle.find(reinterpret_cast<uintptr_t>(handle));
        if (it == t.byHandle.end()) return false;
        if (it->second->IsStock()) return true;
        doomed = std::move(it->second);
        t.byObject.erase(doomed.get());
        t.byHandle.erase(it);
    }
    return true;
}

void* HandleOf(const Object* obj) {
    if (!obj) return nullptr;
    Table& t = TheTable();
    std::lock_guard lock(t.mutex);
    auto it = t.byObject.find(obj);
    return it == t.byObject.end() ? nullptr : reinterpret_cast<void*>(it->second);
}

}  // namespace gdi

// Base of every GDI object a handle can name, and the process-wide handle
// table. Handles are opaque numbers that are never reused, so a stale or forged
// handle is looked up, found missing and refused rather than dereferenced.
// Objects are held by shared_ptr: a DC that has an object selected keeps it
// alive even after DeleteObject, so nothing ever points at freed memory.
#pragma once

#include <memory>

#include "platform/gdi/Gdi.h"

namespace gdi {

class Object {
  public:
    explicit Object(DWORD type) : type_(type) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    DWORD Type() const { return type_; }
    bool IsStock() const { return stock_; }
    void MarkStock() { stock_ = true; }

  private:
    DWORD type_;
    bool stock_ = false;
};

// Adds an object to the table and returns its new handle (null if the table
// is full). Thread-safe.
void* RegisterObject(std::shared_ptr<Object> obj);
// The object behind a handle, or null.
std::shared_ptr<Object> LookupObject(const void* handle);
// Removes a handle; returns false if it was not there. Stock objects stay.
bool UnregisterObject(const void* handle);
// The handle of an object (null if it is not registered).
void* HandleOf(const Object* obj);

template <class T>
std::shared_ptr<T> Lookup(const void* handle, DWORD type) {
    auto obj = LookupObject(handle);
    if (!obj || obj->Type() != type) return nullptr;
    return std::static_pointer_cast<T>(obj);
}

// Registers a freshly made object and returns its handle typed as H.
template <class H, class T>
H Publish(std::shared_ptr<T> obj) {
    return static_cast<H>(RegisterObject(std::move(obj)));
}

}  // namespace gdi

#pragma once
// The base of the engine's COM objects that callers hand back to it (an
// element to insert, a pointer to move to, a range to compare with): each
// such class answers a private interface identifier of its own, kOwnIid,
// with itself. From() is the one way an interface pointer is known to be
// one of ours, and which, without trusting a cast: any other object,
// however it calls itself, gives null.
#include "platform/com/ComObject.h"

namespace html {

template <class Derived, class... Interfaces>
class OwnObject : public com::ComObject<Derived, Interfaces...> {
  public:
    // The object behind `unknown` when it is a Derived, else null. No
    // reference is added: the caller's pointer keeps it alive.
    static Derived* From(IUnknown* unknown) {
        if (!unknown) return nullptr;
        void* self = nullptr;
        if (FAILED(unknown->QueryInterface(Derived::kOwnIid, &self)) || !self) return nullptr;
        auto* object = static_cast<Derived*>(self);
        object->Release();
        return object;
    }

  protected:
    void* FindInterface(REFIID riid) override {
        if (riid == Derived::kOwnIid) return static_cast<Derived*>(this);
        return com::ComObject<Derived, Interfaces...>::FindInterface(riid);
    }
};

}  // namespace html

#pragma once
// ComObject<Derived, I1, I2, ...> is the base of every object we implement:
// it answers QueryInterface for each listed interface and every base it
// declares with COM_INTERFACE (so listing ICurator also answers IDispatch and
// IUnknown), keeps the reference count (apartment objects: not thread-safe,
// as their callers are all on one thread) and counts the object in the
// module's object count while it lives. An object starts with no reference;
// MakeCom hands out the first one.
//
//   class Grid : public com::ComObject<Grid, IGrid> { ... };
//   ComPtr<Grid> grid = com::MakeCom<Grid>();
//
// Tear-offs or extra interfaces: override FindInterface and fall back to
// ComObject::FindInterface.
#include <type_traits>
#include <utility>

#include "platform/com/ComPtr.h"
#include "platform/com/Module.h"

namespace com {

namespace detail {

template <class T>
concept HasComBase = requires {
    typename T::ComBase;
};

// Walks the base chain of interface I (I, its ComBase, ... IUnknown) and
// returns `self` converted to the base whose identifier is riid.
template <class I>
void* MatchInterface(I* self, REFIID riid) {
    if (riid == I::iid) return self;
    if constexpr (HasComBase<I>) {
        using B = typename I::ComBase;
        static_assert(std::is_base_of_v<B, I> && !std::is_same_v<B, I>,
                      "COM_INTERFACE base must be a base of the interface");
        return MatchInterface<B>(static_cast<B*>(self), riid);
    } else {
        return nullptr;
    }
}

}  // namespace detail

template <class Derived, class First, class... Rest>
class ComObject : public First, public Rest... {
  public:
    ComObject() { module::ObjectCreated(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() { module::ObjectDestroyed(); }

    HRESULT QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv) return E_POINTER;
        *ppv = nullptr;
        void* found = FindInterface(riid);
        if (!found) return E_NOINTERFACE;
        *ppv = found;
        AddRef();
        return S_OK;
    }
    ULONG AddRef() override { return ++refs_; }
    ULONG Release() override {
        ULONG left = --refs_;
        if (left == 0) delete this;
        return left;
    }

    // The object's identity: its first interface seen as IUnknown.
    IUnknown* GetUnknown() { return static_cast<IUnknown*>(static_cast<First*>(this)); }
    ULONG RefCount() const { return refs_; }

  protected:
    virtual void* FindInterface(REFIID riid) {
        if (riid == IID_IUnknown) return GetUnknown();
        void* found = detail::MatchInterface<First>(static_cast<First*>(this), riid);
        ((found = found ? found : detail::MatchInterface<Rest>(static_cast<Rest*>(this), riid)),
         ...);
        return found;
    }

  private:
    ULONG refs_ = 0;
};

// Creates a ComObject-derived object and returns its first reference.
template <class T, class... Args>
ComPtr<T> MakeCom(Args&&... args) {
    return ComPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace com

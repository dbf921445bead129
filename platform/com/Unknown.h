#pragma once
// IUnknown and the way interfaces are declared. Every interface is an abstract
// struct in the platform's member order that names its identifier, its base
// and its name with COM_INTERFACE; IID_OF<T>() then gives the identifier and
// the object base class (ComObject.h) walks the bases for QueryInterface:
//
//   struct IGrid : IUnknown {
//       COM_INTERFACE(IGrid, IUnknown, "3F2A...-....");
//       virtual HRESULT get_GridSize(LONG* size) = 0;
//       virtual HRESULT put_GridSize(LONG size) = 0;
//   };
//   ComPtr<IGrid> grid;
//   unknown->QueryInterface(IID_PPV_ARGS(grid.put()));
#include <type_traits>

#include "platform/com/Types.h"

#define COM_INTERFACE(Name, BaseName, guid)                            \
    [[maybe_unused]] static constexpr IID iid = ::com::MakeGuid(guid); \
    using ComBase = BaseName;                                          \
    [[maybe_unused]] static constexpr const char* interfaceName = #Name

struct IUnknown {
    static constexpr IID iid = ::com::MakeGuid("057DB483-2701-4324-8A6E-06A75F2A324A");
    static constexpr const char* interfaceName = "IUnknown";

    virtual HRESULT QueryInterface(REFIID riid, void** ppv) = 0;
    virtual ULONG AddRef() = 0;
    virtual ULONG Release() = 0;

  protected:
    ~IUnknown() = default;  // objects die through Release, never through delete
};

template <class T>
constexpr const IID& IID_OF() {
    return T::iid;
}

inline constexpr const IID& IID_IUnknown = IUnknown::iid;

// QueryInterface(IID_PPV_ARGS(&raw)) or QueryInterface(IID_PPV_ARGS(ptr.put())).
#define IID_PPV_ARGS(pp)                                                       \
    IID_OF<std::remove_pointer_t<std::remove_reference_t<decltype(*(pp))>>>(), \
        reinterpret_cast<void**>(pp)

#pragma once
// The test module's one class: a counter with a dual interface (a property
// and a method with an optional argument) that fires an event whenever its
// total changes. Shared by the module and the tests that drive it.
#include "platform/com/DispatchTable.h"

struct ITally : IDispatch {
    COM_INTERFACE(ITally, IDispatch, "B4690C3F-A30E-4926-B6C7-B5BC3830C130");
    static const com::InterfaceInfo& Info();
    virtual HRESULT get_Count(LONG* count) = 0;
    virtual HRESULT put_Count(LONG count) = 0;
    // Adds `amount` (optional, 1 when left out) and returns the new count.
    virtual HRESULT Add(VARIANT amount, LONG* count) = 0;
};

// Events: Changed(long count), dispatch identifier 1.
struct _DTallyEvents : IDispatch {
    COM_INTERFACE(_DTallyEvents, IDispatch, "A1526AA3-9CD5-4FA4-B4B7-8C823975A06D");
    static const com::InterfaceInfo& Info();
};

inline constexpr CLSID CLSID_Tally = com::MakeGuid("0E97E92D-26BD-4387-B10F-5E0F9FFCE826");
inline constexpr DISPID DISPID_TALLY_CHANGED = 1;

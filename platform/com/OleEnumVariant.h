#pragma once
// IEnumVARIANT, the enumerator a collection's _NewEnum (DISPID_NEWENUM)
// hands out. Next copies up to `celt` items out (the caller clears them) and
// answers S_FALSE when fewer were left; `pCeltFetched` may be null only
// when celt is 1. OleVariantEnumerator.h has one over a list of values.
#include "platform/com/Variant.h"

struct IEnumVARIANT : IUnknown {
    COM_INTERFACE(IEnumVARIANT, IUnknown, "4B7D1E20-8C3A-4F61-A2D4-5E9B0C7F0270");
    virtual HRESULT Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) = 0;
    virtual HRESULT Skip(ULONG celt) = 0;
    virtual HRESULT Reset() = 0;
    virtual HRESULT Clone(IEnumVARIANT** ppEnum) = 0;
};

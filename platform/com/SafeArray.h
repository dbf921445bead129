#pragma once
// One-dimensional SAFEARRAYs, the form automation uses for lists: vectors of
// VARIANT, BSTR, interface pointers or plain numbers. The array owns its
// elements: Put copies in (a BSTR is duplicated, an interface AddRef'ed, a
// VARIANT copied) and Get copies out, so the caller always frees what it got.
// AccessData locks the array (it cannot be destroyed while locked) and gives
// the raw elements.
//
//   SAFEARRAY* sa = SafeArrayCreateVector(VT_BSTR, 0, 2);
//   LONG i = 0; SafeArrayPutElement(sa, &i, Bstr("a").get());
//   ...
//   SafeArrayDestroy(sa);
#include "platform/com/Types.h"

struct SAFEARRAYBOUND {
    ULONG cElements;
    LONG lLbound;
};

struct SAFEARRAY {
    USHORT cDims;
    USHORT fFeatures;
    ULONG cbElements;
    ULONG cLocks;
    void* pvData;
    SAFEARRAYBOUND rgsabound[1];
    VARTYPE vt;  // element type (kept here rather than in front of the block)
};

constexpr USHORT FADF_HAVEVARTYPE = 0x0080;
constexpr USHORT FADF_BSTR = 0x0100;
constexpr USHORT FADF_UNKNOWN = 0x0200;
constexpr USHORT FADF_DISPATCH = 0x0400;
constexpr USHORT FADF_VARIANT = 0x0800;

// Null when the element type is not supported or the size overflows.
SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements);
// Frees every element and the array; DISP_E_ARRAYISLOCKED while accessed.
HRESULT SafeArrayDestroy(SAFEARRAY* psa);
UINT SafeArrayGetDim(SAFEARRAY* psa);
UINT SafeArrayGetElemsize(SAFEARRAY* psa);
HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt);
HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound);
// An empty vector's upper bound is its lower bound minus one.
HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound);
// pv points at a value of the element type (for VT_BSTR the BSTR itself, for
// VT_VARIANT a VARIANT*, for interfaces the pointer itself).
HRESULT SafeArrayPutElement(SAFEARRAY* psa, LONG* rgIndices, void* pv);
// pv receives a copy of the element (BSTR*, VARIANT*, IUnknown**, ...).
HRESULT SafeArrayGetElement(SAFEARRAY* psa, LONG* rgIndices, void* pv);
HRESULT SafeArrayLock(SAFEARRAY* psa);
HRESULT SafeArrayUnlock(SAFEARRAY* psa);
HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData);
HRESULT SafeArrayUnaccessData(SAFEARRAY* psa);
// A deep copy.
HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut);

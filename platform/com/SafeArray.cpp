/*
 * Keeps a one-dimensional array as two heap blocks, a zeroed SAFEARRAY header and a zeroed data
 * block. Public calls check their arguments, turn a caller's index into a slot number with Offset
 * and find its address with ElementAt. CopyElement and FreeElement then hold the ownership rules
 * per element type, so put, get, copy and destroy treat BSTRs, interfaces and VARIANTs alike. The
 * lock count in the header is the shared state: lock and unlock calls must balance before
 * SafeArrayDestroy agrees to free anything.
 */
#include "platform/com/SafeArray.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/com/Bstr.h"
#include "platform/com/Variant.h"

namespace {

// Returns the slot size in bytes, and doubles as the list of supported element types: 0 makes
// SafeArrayCreateVector refuse the type. A type added here that owns memory also needs a case in
// FreeElement and CopyElement, or it would be copied bit by bit and not freed.
ULONG ElementSize(VARTYPE vt) {
    switch (vt) {
        case VT_I1:
        case VT_UI1:
            return 1;
        case VT_I2:
        case VT_UI2:
        case VT_BOOL:
            return 2;
        case VT_I4:
        case VT_UI4:
        case VT_INT:
        case VT_UINT:
        case VT_R4:
        case VT_ERROR:
            return 4;
        case VT_I8:
        case VT_UI8:
        case VT_R8:
            return 8;
        case VT_BSTR:
            return sizeof(BSTR);
        case VT_UNKNOWN:
        case VT_DISPATCH:
            return sizeof(IUnknown*);
        case VT_VARIANT:
            return sizeof(VARIANT);
        default:
            return 0;
    }
}

void* ElementAt(SAFEARRAY* psa, ULONG index) {
    // Widening index to size_t before the multiplication keeps the byte offset from wrapping at 32
    // bits.
    return static_cast<char*>(psa->pvData) + size_t{index} * psa->cbElements;
}

// Index of rgIndices[0] into the data, or false when out of bounds.
bool Offset(SAFEARRAY* psa, const LONG* rgIndices, ULONG* index) {
    // The subtraction is done in 64 bits because two LONGs far apart would overflow 32. With lower
    // bound 1 and 3 elements, indices 1 to 3 give slots 0 to 2, while 0 gives -1 and 4 gives 3,
    // both refused.
    int64_t i = int64_t{rgIndices[0]} - psa->rgsabound[0].lLbound;
    if (i < 0 || i >= psa->rgsabound[0].cElements) return false;
    *index = static_cast<ULONG>(i);
    return true;
}

// Releases what the slot owns but leaves its bits as they were, so the caller must overwrite the
// slot or free the block afterwards. A zeroed slot is fine for BSTRs and interfaces, as null is
// accepted.
void FreeElement(SAFEARRAY* psa, void* at) {
    switch (psa->vt) {
        case VT_BSTR:
            SysFreeString(*static_cast<BSTR*>(at));
            break;
        case VT_UNKNOWN:
        case VT_DISPATCH:
            if (auto* p = *static_cast<IUnknown**>(at)) p->Release();
            break;
        case VT_VARIANT:
            VariantClear(static_cast<VARIANT*>(at));
            break;
        default:
            break;
    }
}

// Copies one element from `from` into the (empty) slot `to`.
HRESULT CopyElement(VARTYPE vt, ULONG size, void* to, const void* from) {
    switch (vt) {
        case VT_BSTR: {
            BSTR s = *static_cast<const BSTR*>(from);
            // Copying by stored length rather than up to a terminator keeps embedded NUL
            // characters.
            BSTR copy = s ? SysAllocStringLen(s, SysStringLen(s)) : nullptr;
            if (s && !copy) return E_OUTOFMEMORY;
            *static_cast<BSTR*>(to) = copy;
            return S_OK;
        }
        case VT_UNKNOWN:
        case VT_DISPATCH: {
            IUnknown* p = *static_cast<IUnknown* const*>(from);
            if (p) p->AddRef();
            *static_cast<IUnknown**>(to) = p;
            return S_OK;
        }
        case VT_VARIANT:
            // VariantCopy clears its destination first, so a raw slot must become VT_EMPTY before
            // the call or stray bits would be freed as a value.
            VariantInit(static_cast<VARIANT*>(to));
            return VariantCopy(static_cast<VARIANT*>(to), static_cast<const VARIANT*>(from));
        default:
            std::memcpy(to, from, size);
            return S_OK;
    }
}

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
    ULONG size = ElementSize(vt);
    if (size == 0) return nullptr;
    // Dividing instead of multiplying tests the total without overflowing. For 4-byte elements the
    // largest count accepted is 536870911.
    if (cElements > 0x7FFFFFFFu / size) return nullptr;
    auto* psa = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
    if (!psa) return nullptr;
    // calloc may return null for a zero-size request, which would look like a failure, so an empty
    // vector still gets room for one element. The zero fill also makes each BSTR or interface slot
    // a null pointer.
    psa->pvData = std::calloc(cElements ? cElements : 1, size);
    if (!psa->pvData) {
        std::free(psa);
        return nullptr;
    }
    psa->cDims = 1;
    psa->cbElements = size;
    psa->vt = vt;
    psa->rgsabound[0] = {cElements, lLbound};
    psa->fFeatures = FADF_HAVEVARTYPE;
    if (vt == VT_BSTR) psa->fFeatures |= FADF_BSTR;
    if (vt == VT_UNKNOWN) psa->fFeatures |= FADF_UNKNOWN;
    if (vt == VT_DISPATCH) psa->fFeatures |= FADF_DISPATCH;
    if (vt == VT_VARIANT) {
        psa->fFeatures |= FADF_VARIANT;
        for (ULONG i = 0; i < cElements; ++i) VariantInit(static_cast<VARIANT*>(ElementAt(psa, i)));
    }
    return psa;
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
    if (!psa) return S_OK;
    // The lock test comes before any element is freed, so a refused destroy leaves the array
    // whole.
    if (psa->cLocks) return DISP_E_ARRAYISLOCKED;
    for (ULONG i = 0; i < psa->rgsabound[0].cElements; ++i) FreeElement(psa, ElementAt(psa, i));
    std::free(psa->pvData);
    std::free(psa);
    return S_OK;
}

UINT SafeArrayGetDim(SAFEARRAY* psa) {
    return psa ? psa->cDims : 0;
}
UINT SafeArrayGetElemsize(SAFEARRAY* psa) {
    return psa ? psa->cbElements : 0;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt) {
    if (!psa || !pvt) return E_INVALIDARG;
    *pvt = psa->vt;
    return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
    if (!psa || !plLbound) return E_INVALIDARG;
    // Dimensions count from 1 here, so 1 is the only valid number for a vector.
    if (nDim != 1) return DISP_E_BADINDEX;
    *plLbound = psa->rgsabound[0].lLbound;
    return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
    if (!psa || !plUbound) return E_INVALIDARG;
    if (nDim != 1) return DISP_E_BADINDEX;
    *plUbound =
        static_cast<LONG>(int64_t{psa->rgsabound[0].lLbound} + psa->rgsabound[0].cElements - 1);
    return S_OK;
}

HRESULT SafeArrayPutElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
    if (!psa || !rgIndices) return E_INVALIDARG;
    // A null pv is a legal value only for BSTR and interface elements, where pv is the element
    // itself. For other types it would be dereferenced.
    if (!pv && psa->vt != VT_BSTR && psa->vt != VT_UNKNOWN && psa->vt != VT_DISPATCH)
        return E_INVALIDARG;
    ULONG index;
    if (!Offset(psa, rgIndices, &index)) return DISP_E_BADINDEX;
    // Pointer element types are passed by value (pv is the BSTR / interface).
    void* from = pv;
    BSTR bstr;
    IUnknown* unk;
    if (psa->vt == VT_BSTR) {
        bstr = static_cast<BSTR>(pv);
        from = &bstr;
    } else if (psa->vt == VT_UNKNOWN || psa->vt == VT_DISPATCH) {
        unk = static_cast<IUnknown*>(pv);
        from = &unk;
    }
    // The new value is built here first, so a failed copy leaves the old element in place. It also
    // makes it possible to put an element's own BSTR back into its slot, since the duplicate
    // exists before the original is freed.
    alignas(VARIANT) unsigned char fresh[sizeof(VARIANT)];
    HRESULT hr = CopyElement(psa->vt, psa->cbElements, fresh, from);
    if (FAILED(hr)) return hr;
    void* at = ElementAt(psa, index);
    FreeElement(psa, at);
    // Moves ownership from the buffer to the slot bit by bit, which is why the buffer's value is
    // not freed afterwards.
    std::memcpy(at, fresh, psa->cbElements);
    return S_OK;
}

HRESULT SafeArrayGetElement(SAFEARRAY* psa, LONG* rgIndices, void* pv) {
    if (!psa || !rgIndices || !pv) return E_INVALIDARG;
    ULONG index;
    if (!Offset(psa, rgIndices, &index)) return DISP_E_BADINDEX;
    // Whatever pv held before is overwritten without being freed, so the caller should pass an
    // empty variable.
    return CopyElement(psa->vt, psa->cbElements, pv, ElementAt(psa, index));
}

HRESULT SafeArrayLock(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    // Incrementing past the maximum would wrap to 0 and make a locked array look free to destroy.
    if (psa->cLocks == 0xFFFFFFFFu) return E_UNEXPECTED;
    ++psa->cLocks;
    return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
    if (!psa) return E_INVALIDARG;
    if (psa->cLocks == 0) return E_UNEXPECTED;
    --psa->cLocks;
    return S_OK;
}

HRESULT SafeArrayAccessData(SAFEARRAY* psa, void** ppvData) {
    if (!psa || !ppvData) return E_INVALIDARG;
    // A successful call takes one lock, so each one needs its own SafeArrayUnaccessData.
    HRESULT hr = SafeArrayLock(psa);
    *ppvData = SUCCEEDED(hr) ? psa->pvData : nullptr;
    return hr;
}

HRESULT SafeArrayUnaccessData(SAFEARRAY* psa) {
    return SafeArrayUnlock(psa);
}

HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut) {
    if (!ppsaOut) return E_INVALIDARG;
    *ppsaOut = nullptr;
    if (!psa) return S_OK;
    SAFEARRAY* copy =
        SafeArrayCreateVector(psa->vt, psa->rgsabound[0].lLbound, psa->rgsabound[0].cElements);
    if (!copy) return E_OUTOFMEMORY;
    for (ULONG i = 0; i < psa->rgsabound[0].cElements; ++i) {
        void* to = ElementAt(copy, i);
        if (psa->vt == VT_VARIANT) VariantClear(static_cast<VARIANT*>(to));
        HRESULT hr = CopyElement(psa->vt, psa->cbElements, to, ElementAt(psa, i));
        if (FAILED(hr)) {
            // The partial copy can be destroyed at any point: slots not reached yet, and the one
            // that failed, are still null or VT_EMPTY.
            SafeArrayDestroy(copy);
            return hr;
        }
    }
    *ppsaOut = copy;
    return S_OK;
}

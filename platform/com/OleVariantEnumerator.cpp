/*
 * Walks the shared list by moving next_, which stays between 0 and the list's size, so the
 * subtraction that finds the remaining count cannot wrap.
 */
#include "platform/com/OleVariantEnumerator.h"

#include <algorithm>

namespace com {

HRESULT VariantEnumerator::Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) {
    if (pCeltFetched) *pCeltFetched = 0;
    // Without a count pointer the caller could not learn of a short result, so only single-item
    // requests may omit it.
    if (!rgVar || (!pCeltFetched && celt != 1)) return E_POINTER;
    const size_t left = items_->size() - next_;
    const ULONG n = static_cast<ULONG>(std::min<size_t>(celt, left));
    for (ULONG i = 0; i < n; ++i) {
        VariantInit(&rgVar[i]);
        HRESULT hr = VariantCopy(&rgVar[i], &(*items_)[next_ + i]);
        if (FAILED(hr)) {
            for (ULONG j = 0; j < i; ++j) VariantClear(&rgVar[j]);
            return hr;
        }
    }
    // Advances only after all copies succeed, so a failed call keeps its position. With 5 items
    // and next_ at 3, asking for 4 copies 2, moves to 5 and returns S_FALSE.
    next_ += n;
    if (pCeltFetched) *pCeltFetched = n;
    return n == celt ? S_OK : S_FALSE;
}

HRESULT VariantEnumerator::Skip(ULONG celt) {
    const size_t left = items_->size() - next_;
    next_ += std::min<size_t>(celt, left);
    return celt <= left ? S_OK : S_FALSE;
}

HRESULT VariantEnumerator::Clone(IEnumVARIANT** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = ComPtr<IEnumVARIANT>(new VariantEnumerator(items_, next_)).Detach();
    return S_OK;
}

}  // namespace com

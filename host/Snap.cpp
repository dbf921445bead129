#include "host/Snap.h"

namespace host {

void SnapToGrid(LONG n, int corner, SnapRectangle& r) {
    if (n <= 0) return;  // no grid to snap to (and no division by zero)
    auto low = [n](LONG v) { return n * ((v + n / 2) / n) - 2; };
    auto high = [n](LONG v) { return n * ((v + n / 2) / n) + 1; };
    switch (corner) {
        case 0: {
            const LONG top = low(r.top), left = low(r.left);
            r.bottom += top - r.top, r.right += left - r.left;
            r.top = top, r.left = left;
            break;
        }
        case 1:
            r.top = low(r.top);
            break;
        case 2:
            r.left = low(r.left);
            break;
        case 3:
            r.bottom = high(r.bottom);
            break;
        case 4:
            r.right = high(r.right);
            break;
        case 5:
            r.top = low(r.top), r.left = low(r.left);
            break;
        case 6:
            r.top = low(r.top), r.right = high(r.right);
            break;
        case 7:
            r.bottom = high(r.bottom), r.left = low(r.left);
            break;
        case 8:
            r.bottom = high(r.bottom), r.right = high(r.right);
            break;
        default:
            break;
    }
}

HRESULT Snap::get_SnapIncrement(LONG* value) {
    if (!value) return E_POINTER;
    *value = increment_;
    return S_OK;
}

HRESULT Snap::put_SnapIncrement(LONG value) {
    increment_ = value;
    return S_OK;
}

HRESULT Snap::get_SnapOn(LONG* value) {
    if (!value) return E_POINTER;
    *value = on_;
    return S_OK;
}

HRESULT Snap::put_SnapOn(LONG value) {
    on_ = value;
    return S_OK;
}

HRESULT Snap::SnapRect(SnapRectangle& rect, int corner) {
    if (on_) SnapToGrid(increment_, corner, rect);
    return S_OK;
}

}  // namespace host

/*
 * Pulls the edges of a rectangle onto grid lines, the corner deciding which edges move. SnapRect
 * feeds it with the step and the on flag held in the Snap object and changes the caller's
 * rectangle in place. CurrentSnap is the shared slot through which other code reaches the latest
 * such object.
 */
#include "host/Snap.h"

namespace host {

void SnapToGrid(LONG n, int corner, RECT& r) {
    if (n <= 0) return;  // no grid to snap to (and no division by zero)
    // Adding half a step before the division rounds to the nearest line: with n 40, 50 gives 70 /
    // 40 = 1, so low is 38 and high 41; 60 gives 80 / 40 = 2, so 78 and 81.
    auto low = [n](LONG v) { return n * ((v + n / 2) / n) - 2; };
    auto high = [n](LONG v) { return n * ((v + n / 2) / n) + 1; };
    switch (corner) {
        case ELEMENT_CORNER_NONE: {
            // Worked out before r changes, because the shifts of bottom and right need the old top
            // and left; the size is kept.
            const LONG top = low(r.top), left = low(r.left);
            r.bottom += top - r.top, r.right += left - r.left;
            r.top = top, r.left = left;
            break;
        }
        case ELEMENT_CORNER_TOP:
            r.top = low(r.top);
            break;
        case ELEMENT_CORNER_LEFT:
            r.left = low(r.left);
            break;
        case ELEMENT_CORNER_BOTTOM:
            r.bottom = high(r.bottom);
            break;
        case ELEMENT_CORNER_RIGHT:
            r.right = high(r.right);
            break;
        case ELEMENT_CORNER_TOPLEFT:
            r.top = low(r.top), r.left = low(r.left);
            break;
        case ELEMENT_CORNER_TOPRIGHT:
            r.top = low(r.top), r.right = high(r.right);
            break;
        case ELEMENT_CORNER_BOTTOMLEFT:
            r.bottom = high(r.bottom), r.left = low(r.left);
            break;
        case ELEMENT_CORNER_BOTTOMRIGHT:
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

HRESULT Snap::SnapRect(IHTMLElement*, RECT* rect, ELEMENT_CORNER corner) {
    if (rect && on_) SnapToGrid(increment_, corner, *rect);
    return S_OK;
}

ComPtr<ISnap>& CurrentSnap() {
    // Never destroyed, as the engine references are not.
    static ComPtr<ISnap>* snap = new ComPtr<ISnap>;
    return *snap;
}

}  // namespace host

// Rectangle arithmetic (pure functions, no DC).
#include <algorithm>

#include "platform/gdi/Gdi.h"

extern "C" {

BOOL SetRect(RECT* rc, int l, int t, int r, int b) {
    // The edges are stored as given, without being put in order, so l > r makes a rectangle that
    // IsRectEmpty reports as empty.
    if (!rc) return FALSE;
    *rc = RECT{l, t, r, b};
    return TRUE;
}

BOOL SetRectEmpty(RECT* rc) {
    return SetRect(rc, 0, 0, 0, 0);
}

BOOL CopyRect(RECT* dst, const RECT* src) {
    if (!dst || !src) return FALSE;
    *dst = *src;
    return TRUE;
}

BOOL IsRectEmpty(const RECT* rc) {
    // A null pointer counts as empty, as do reversed edges.
    return !rc || rc->left >= rc->right || rc->top >= rc->bottom;
}

BOOL EqualRect(const RECT* a, const RECT* b) {
    if (!a || !b) return FALSE;
    // Edges are compared, not areas, so two empty rectangles at different places are unequal.
    return a->left == b->left && a->top == b->top && a->right == b->right && a->bottom == b->bottom;
}

BOOL PtInRect(const RECT* rc, POINT p) {
    // Right and bottom are excluded: {0, 0, 10, 10} contains (9, 9) but not (10, 9).
    return rc && p.x >= rc->left && p.x < rc->right && p.y >= rc->top && p.y < rc->bottom;
}

BOOL OffsetRect(RECT* rc, int dx, int dy) {
    if (!rc) return FALSE;
    // The 64-bit sum avoids signed overflow before the result is narrowed to LONG.
    rc->left = LONG(int64_t(rc->left) + dx);
    rc->right = LONG(int64_t(rc->right) + dx);
    rc->top = LONG(int64_t(rc->top) + dy);
    rc->bottom = LONG(int64_t(rc->bottom) + dy);
    return TRUE;
}

BOOL InflateRect(RECT* rc, int dx, int dy) {
    if (!rc) return FALSE;
    // Negative amounts shrink and can reverse the edges: {0, 0, 10, 10} with dx = -6 gets left 6
    // and right 4.
    rc->left = LONG(int64_t(rc->left) - dx);
    rc->right = LONG(int64_t(rc->right) + dx);
    rc->top = LONG(int64_t(rc->top) - dy);
    rc->bottom = LONG(int64_t(rc->bottom) + dy);
    return TRUE;
}

BOOL IntersectRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // The result is built in a local, so dst may be the same rectangle as a or b.
    RECT r{std::max(a->left, b->left), std::max(a->top, b->top), std::min(a->right, b->right),
           std::min(a->bottom, b->bottom)};
    if (IsRectEmpty(&r)) {
        SetRectEmpty(dst);
        return FALSE;
    }
    *dst = r;
    return TRUE;
}

BOOL UnionRect(RECT* dst, const RECT* a, const RECT* b) {
    if (!dst || !a || !b) return FALSE;
    // An empty operand is ignored, so its coordinates do not stretch the union.
    if (IsRectEmpty(a)) {
        if (IsRectEmpty(b)) {
            SetRectEmpty(dst);
            return FALSE;
        }
        *dst = *b;
        return TRUE;
    }
    if (IsRectEmpty(b)) {
        *dst = *a;
        return TRUE;
    }
    *dst = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
    return TRUE;
}

}  // extern "C"

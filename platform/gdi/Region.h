// A region as the platform keeps it: y-x banded rectangles. Rectangles are
// sorted by top, then left; the rectangles of one band share top and bottom,
// never touch or overlap, and vertically adjacent bands with the same x runs
// are merged. Every operation keeps that form, so equality is comparison of
// the lists and iteration by row is a binary search.
#pragma once

#include <vector>

#include "platform/gdi/Geometry.h"
#include "platform/gdi/Object.h"

// Rectangles compare by their four edges (found by lookup on RECT itself).
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace gdi {

class Region {
  public:
    Region() = default;
    explicit Region(const RECT& rc);  // empty when the rectangle is empty

    // Builds a region from spans (any order; overlaps allowed).
    static Region FromSpans(std::vector<Span> spans);
    // The union of rectangles (any order; overlaps allowed; empty ones ignored).
    static Region FromRects(std::vector<RECT> rects);
    static Region Combine(const Region& a, const Region& b, int mode);

    bool Empty() const { return rects_.empty(); }
    const std::vector<RECT>& Rects() const { return rects_; }
    RECT Bounds() const { return bounds_; }
    // NULLREGION, SIMPLEREGION or COMPLEXREGION.
    int Kind() const;
    bool Contains(int x, int y) const;
    bool Intersects(const RECT& rc) const;
    void Offset(int dx, int dy);
    bool operator==(const Region& o) const { return rects_ == o.rects_; }

    // Calls f(x0, x1) for each run of row y inside [x0, x1) that is in the region.
    template <class F>
    void ForEachRun(int y, int x0, int x1, F&& f) const {
        if (y < bounds_.top || y >= bounds_.bottom || x1 <= bounds_.left || x0 >= bounds_.right)
            return;
        size_t i = FirstRectOfRow(y);
        for (; i < rects_.size() && rects_[i].top <= y; ++i) {
            const RECT& r = rects_[i];
            if (r.left >= x1) break;
            int a = r.left > x0 ? r.left : x0;
            int b = r.right < x1 ? r.right : x1;
            if (a < b) f(a, b);
        }
    }

  private:
    friend class RegionBuilder;
    size_t FirstRectOfRow(int y) const;
    void UpdateBounds();

    std::vector<RECT> rects_;
    RECT bounds_{0, 0, 0, 0};
};

class RegionObject : public Object {
  public:
    RegionObject() : Object(OBJ_REGION) {}
    Region rgn;
};

}  // namespace gdi

/*
 * Regions are built and combined by sweeping downwards, one horizontal band at a time. Each band
 * is reduced to sorted, separate x runs and passed to AppendBand, which joins it to the band above
 * when they match. That gives equal areas equal rectangle lists. Combine walks the band lists of
 * both operands together and leaves the horizontal work to CombineRuns. The cached bounds serve
 * for quick rejection, so UpdateBounds has to follow any change to the rectangles.
 */
#include "platform/gdi/Region.h"

#include <algorithm>
#include <cstdint>

namespace gdi {

namespace {

using Runs = std::vector<std::pair<int, int>>;

// Appends band [top, bottom) with runs, merging it into the previous band
// when that one touches it and has the same runs.
void AppendBand(std::vector<RECT>& out, size_t& lastBandStart, int top, int bottom,
                const Runs& runs) {
    // A band without runs adds nothing and leaves a gap, so the next band does not touch the
    // previous one and is not merged across it.
    if (runs.empty() || top >= bottom) return;
    if (!out.empty() && out.back().bottom == top) {
        size_t n = out.size() - lastBandStart;
        if (n == runs.size()) {
            bool same = true;
            for (size_t i = 0; i < n && same; ++i)
                same = out[lastBandStart + i].left == runs[i].first &&
                       out[lastBandStart + i].right == runs[i].second;
            if (same) {
                // All rectangles of the band grow together, and lastBandStart stays put so a
                // further matching band can join too. Runs 2..8 over rows [0, 5) and then [5, 9)
                // give one rectangle over [0, 9).
                for (size_t i = lastBandStart; i < out.size(); ++i) out[i].bottom = bottom;
                return;
            }
        }
    }
    lastBandStart = out.size();
    for (auto& r : runs) out.push_back(RECT{r.first, top, r.second, bottom});
}

bool Inside(int mode, bool inA, bool inB) {
    switch (mode) {
        case RGN_AND:
            return inA && inB;
        case RGN_OR:
            return inA || inB;
        case RGN_XOR:
            return inA != inB;
        case RGN_DIFF:
            return inA && !inB;
        // Any other mode keeps the first operand, in line with the default case in Combine.
        default:
            return inA;
    }
}

// Combines the runs of rectangles a[0..na) and b[0..nb) (each sorted by left,
// disjoint) into out: a merge of the two edge lists, toggling inside-a and
// inside-b at every edge and emitting where the combined state holds.
void CombineRuns(const RECT* a, size_t na, const RECT* b, size_t nb, int mode, Runs& out) {
    out.clear();
    size_t ia = 0, ib = 0;  // edge indices: 2*i is left of rect i, 2*i+1 its right
    const size_t ea = na * 2, eb = nb * 2;
    auto edge = [](const RECT* r, size_t i) { return i & 1 ? r[i >> 1].right : r[i >> 1].left; };
    bool inA = false, inB = false, in = false;
    int start = 0;
    while (ia < ea || ib < eb) {
        int x;
        if (ia < ea && ib < eb)
            x = std::min(edge(a, ia), edge(b, ib));
        else
            x = ia < ea ? edge(a, ia) : edge(b, ib);
        // All edges at x are toggled before the state is tested. With RGN_OR, [0, 5) and [5, 9)
        // both change at 5, the state stays inside, and one run [0, 9) results instead of two
        // touching ones.
        while (ia < ea && edge(a, ia) == x) {
            inA = !inA;
            ++ia;
        }
        while (ib < eb && edge(b, ib) == x) {
            inB = !inB;
            ++ib;
        }
        bool now = Inside(mode, inA, inB);
        if (now && !in) start = x;
        // A run is emitted only on leaving the inside state. RGN_XOR of [0, 10) and [4, 6) emits
        // [0, 4) and [6, 10). Edges come in pairs, so no run is left open at the end.
        if (!now && in && x > start) out.emplace_back(start, x);
        in = now;
    }
}

// Index one past the last rectangle of the band starting at i.
size_t BandEnd(const std::vector<RECT>& rects, size_t i) {
    // Comparing tops is enough, because the rectangles of one band share theirs and bands do not
    // overlap.
    size_t e = i + 1;
    while (e < rects.size() && rects[e].top == rects[i].top) ++e;
    return e;
}

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

bool Disjoint(const RECT& a, const RECT& b) {
    // Rectangles that only touch count as disjoint, since right and bottom edges are excluded.
    return a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
}

}  // namespace

Region::Region(const RECT& rc) {
    if (rc.left < rc.right && rc.top < rc.bottom) rects_.push_back(rc);
    UpdateBounds();
}

void Region::UpdateBounds() {
    if (rects_.empty()) {
        bounds_ = RECT{0, 0, 0, 0};
        return;
    }
    bounds_ = rects_.front();
    // The top needs no search, as the first rectangle is the highest; the other three edges do.
    for (const RECT& r : rects_) {
        bounds_.left = std::min(bounds_.left, r.left);
        bounds_.right = std::max(bounds_.right, r.right);
        bounds_.bottom = std::max(bounds_.bottom, r.bottom);
    }
}

Region Region::FromSpans(std::vector<Span> spans) {
    // Scanned polygons come in order already; only other sources need the sort.
    auto before = [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; };
    if (!std::is_sorted(spans.begin(), spans.end(), before))
        std::sort(spans.begin(), spans.end(), before);
    Region rgn;
    size_t lastBand = 0;
    Runs runs;
    for (size_t i = 0; i < spans.size();) {
        int y = spans[i].y;
        runs.clear();
        for (; i < spans.size() && spans[i].y == y; ++i) {
            const Span& s = spans[i];
            // Empty spans are dropped here, so callers need not filter them.
            if (s.x0 >= s.x1) continue;
            // Since spans are sorted by x0, only the last run can be extended. The comparison
            // includes equality, so touching spans join: [0, 4), [2, 6) and [6, 9) become [0, 9).
            if (!runs.empty() && s.x0 <= runs.back().second)
                runs.back().second = std::max(runs.back().second, s.x1);
            else
                runs.emplace_back(s.x0, s.x1);
        }
        // Each row is offered as a band one pixel high; ten consecutive rows with equal runs end
        // as a single rectangle.
        AppendBand(rgn.rects_, lastBand, y, y + 1, runs);
    }
    rgn.UpdateBounds();
    return rgn;
}

Region Region::FromRects(std::vector<RECT> rects) {
    rects.erase(
        std::remove_if(rects.begin(), rects.end(),
                       [](const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }),
        rects.end());
    Region rgn;
    if (rects.empty()) return rgn;
    // Order by top lets the sweep take up rectangles with a single advancing index.
    std::sort(rects.begin(), rects.end(),
              [](const RECT& a, const RECT& b) { return a.top < b.top; });
    std::vector<int> ys;
    ys.reserve(rects.size() * 2);
    for (const RECT& r : rects) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    std::sort(ys.begin(), ys.end());
    // Between two neighbouring distinct edges the set of crossing rectangles is constant. Rows
    // 0..10 and 5..15 give the bands [0, 5), [5, 10) and [10, 15).
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Sweep the bands between consecutive edges with the rectangles crossing them.
    std::vector<RECT> active;
    Runs runs;
    size_t next = 0, lastBand = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        const int y0 = ys[i], y1 = ys[i + 1];
        active.erase(std::remove_if(active.begin(), active.end(),
                                    [y0](const RECT& r) { return r.bottom <= y0; }),
                     active.end());
        bool added = false;
        for (; next < rects.size() && rects[next].top <= y0; ++next) {
            active.push_back(rects[next]);
            added = true;
        }
        // Removal keeps the order by left, so only new arrivals call for another sort.
        if (added)
            std::sort(active.begin(), active.end(),
                      [](const RECT& a, const RECT& b) { return a.left < b.left; });
        runs.clear();
        for (const RECT& r : active) {
            if (!runs.empty() && r.left <= runs.back().second)
                runs.back().second = std::max(runs.back().second, int(r.right));
            else
                runs.emplace_back(r.left, r.right);
        }
        AppendBand(rgn.rects_, lastBand, y0, y1, runs);
    }
    rgn.UpdateBounds();
    return rgn;
}

Region Region::Combine(const Region& a, const Region& b, int mode) {
    if (mode == RGN_COPY) return a;
    // Shortcuts where the result is one of the operands; the form is unique,
    // so they give what the sweep would.
    switch (mode) {
        case RGN_AND:
            // Rectangles can be far apart even when the bounds overlap; such cases go on to the
            // sweep.
            if (a.Empty() || b.Empty() || Disjoint(a.bounds_, b.bounds_)) return Region();
            // A single rectangle that covers the other operand's bounds cannot cut anything from
            // it.
            if (a.rects_.size() == 1 && Covers(a.rects_[0], b.bounds_)) return b;
            if (b.rects_.size() == 1 && Covers(b.rects_[0], a.bounds_)) return a;
            break;
        case RGN_OR:
        case RGN_XOR:
            if (a.Empty()) return b;
            if (b.Empty()) return a;
            break;
        case RGN_DIFF:
            if (a.Empty() || b.Empty() || Disjoint(a.bounds_, b.bounds_)) return a;
            break;
        default:
            return a;
    }
    // Sweep down both band lists at once; every top and bottom of either
    // starts a new output band, and AppendBand merges equal neighbours.
    const std::vector<RECT>& ra = a.rects_;
    const std::vector<RECT>& rb = b.rects_;
    Region out;
    out.rects_.reserve(ra.size() + rb.size());
    Runs runs;
    size_t lastBand = 0;
    size_t ia = 0, ib = 0;
    size_t ea = ra.empty() ? 0 : BandEnd(ra, 0), eb = rb.empty() ? 0 : BandEnd(rb, 0);
    // Both operands hold rectangles by now, because the cases with an empty one have returned
    // above. The sweep starts at the higher of the two tops.
    int y = std::min(ra.empty() ? rb[0].top : ra[0].top, rb.empty() ? ra[0].top : rb[0].top);
    for (;;) {
        // A band that ends at or above y is finished, so the index jumps to the start of the next
        // band and its end is found anew.
        while (ia < ra.size() && ra[ia].bottom <= y) {
            ia = ea;
            if (ia < ra.size()) ea = BandEnd(ra, ia);
        }
        while (ib < rb.size() && rb[ib].bottom <= y) {
            ib = eb;
            if (ib < rb.size()) eb = BandEnd(rb, ib);
        }
        const bool moreA = ia < ra.size(), moreB = ib < rb.size();
        if (!moreA && !moreB) break;
        // An operand whose next band starts below y is in a gap and contributes no runs to this
        // step.
        const bool inA = moreA && ra[ia].top <= y, inB = moreB && rb[ib].top <= y;
        // The step ends at the nearest change: the bottom of a band being crossed or the top of
        // one still ahead. Bands 0..10 and 4..6 give steps 0..4, 4..6 and 6..10. Both kinds of
        // edge lie below y, so the sweep moves on each time.
        int y1 = INT32_MAX;
        if (moreA) y1 = std::min(y1, int(inA ? ra[ia].bottom : ra[ia].top));
        if (moreB) y1 = std::min(y1, int(inB ? rb[ib].bottom : rb[ib].top));
        if (inA || inB) {
            CombineRuns(inA ? &ra[ia] : nullptr, inA ? ea - ia : 0, inB ? &rb[ib] : nullptr,
                        inB ? eb - ib : 0, mode, runs);
            AppendBand(out.rects_, lastBand, y, y1, runs);
        }
        y = y1;
    }
    out.UpdateBounds();
    return out;
}

int Region::Kind() const {
    if (rects_.empty()) return NULLREGION;
    return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

size_t Region::FirstRectOfRow(int y) const {
    // The binary search works because bottoms do not decrease along the list. The result may be a
    // rectangle that starts below y, so the caller must still check its top.
    auto it = std::partition_point(rects_.begin(), rects_.end(),
                                   [y](const RECT& r) { return r.bottom <= y; });
    return size_t(it - rects_.begin());
}

bool Region::Contains(int x, int y) const {
    bool found = false;
    // The point is tested as a run one pixel wide, which reuses the row search.
    ForEachRun(y, x, x + 1, [&](int, int) { found = true; });
    return found;
}

bool Region::Intersects(const RECT& rc) const {
    for (const RECT& r : rects_) {
        // The list is sorted by top, so no later rectangle can reach rc either.
        if (r.top >= rc.bottom) break;
        if (r.bottom > rc.top && r.left < rc.right && r.right > rc.left) return true;
    }
    return false;
}

void Region::Offset(int dx, int dy) {
    // The sum is formed in double, where two ints cannot overflow, and then clamped to the
    // coordinate range.
    auto shift = [](LONG v, int d) { return LONG(ClampCoord(double(v) + double(d))); };
    for (RECT& r : rects_) {
        r.left = shift(r.left, dx);
        r.right = shift(r.right, dx);
        r.top = shift(r.top, dy);
        r.bottom = shift(r.bottom, dy);
    }
    // Clamping can collapse rectangles at the limits; rebuild in that rare case.
    bool ok = true;
    for (const RECT& r : rects_) ok = ok && r.left < r.right && r.top < r.bottom;
    if (!ok) {
        std::vector<RECT> kept;
        for (const RECT& r : rects_)
            if (r.left < r.right && r.top < r.bottom) kept.push_back(r);
        Region acc;
        // Adding the survivors one by one through RGN_OR restores the banded form and its bounds.
        for (const RECT& r : kept) acc = Combine(acc, Region(r), RGN_OR);
        *this = acc;
        return;
    }
    UpdateBounds();
}

}  // namespace gdi

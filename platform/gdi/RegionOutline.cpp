/*
 * Traces a region's boundary in three stages: rectangles are grouped into bands, directed edges
 * are made wherever covered meets uncovered, and the edges are chained end to start into loops. It
 * depends on the order of Rects(): a band's rectangles adjacent, with one bottom, running left to
 * right, and bands going downwards. Minus compares neighbouring bands, so edges inside the region
 * are not made.
 */
#include "platform/gdi/RegionOutline.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>

namespace gdi {

namespace {

struct Interval {
    int l, r;
};

struct Band {
    int top, bottom;
    std::vector<Interval> runs;
};

// The parts of `a` that `b` does not cover (both sorted and disjoint).
std::vector<Interval> Minus(const std::vector<Interval>& a, const std::vector<Interval>& b) {
    std::vector<Interval> out;
    // Runs of b that end before this run of a also end before the later ones, so j never goes
    // back. The inner loop uses its own k because one run of b can cut several runs of a.
    size_t j = 0;
    for (const Interval& x : a) {
        int from = x.l;
        while (j < b.size() && b[j].r <= from) ++j;
        // For a = 0-10 and b = 2-4, 6-12 this gives 0-2 and 4-6; from ends at 12, so no tail is
        // added.
        for (size_t k = j; k < b.size() && b[k].l < x.r; ++k) {
            if (b[k].l > from) out.push_back({from, b[k].l});
            from = std::max(from, b[k].r);
        }
        if (from < x.r) out.push_back({from, x.r});
    }
    return out;
}

struct Edge {
    POINT from, to;
    bool used = false;
};

int64_t Key(POINT p) {
    // Going through uint32_t keeps a negative y from spreading its sign into the half that holds
    // x, so different points get different keys.
    return int64_t(p.x) << 32 ^ int64_t(uint32_t(p.y));
}

}  // namespace

std::vector<std::vector<POINT>> RegionOutline(const Region& rgn) {
    std::vector<Band> bands;
    for (const RECT& r : rgn.Rects()) {
        if (bands.empty() || bands.back().top != r.top) bands.push_back({r.top, r.bottom, {}});
        bands.back().runs.push_back({r.left, r.right});
    }
    // Edges with the region on their right in y-down coordinates: left
    // sides run up, right sides down, tops rightwards, bottoms leftwards.
    std::vector<Edge> edges;
    const std::vector<Interval> none;
    for (size_t i = 0; i < bands.size(); ++i) {
        const Band& b = bands[i];
        for (const Interval& x : b.runs) {
            edges.push_back({POINT{x.l, b.bottom}, POINT{x.l, b.top}});
            edges.push_back({POINT{x.r, b.top}, POINT{x.r, b.bottom}});
        }
        const bool touchesAbove = i > 0 && bands[i - 1].bottom == b.top;
        const std::vector<Interval>& above = touchesAbove ? bands[i - 1].runs : none;
        for (const Interval& x : Minus(b.runs, above))
            edges.push_back({POINT{x.l, b.top}, POINT{x.r, b.top}});
        // These are the bottoms of the band above, left for this turn. With 0-10 above and 4-14
        // here, the top edge runs 10 to 14 and the bottom edge 4 to 0.
        for (const Interval& x : Minus(above, b.runs))
            edges.push_back({POINT{x.r, b.top}, POINT{x.l, b.top}});
        const bool touchesBelow = i + 1 < bands.size() && bands[i + 1].top == b.bottom;
        if (!touchesBelow) {
            for (const Interval& x : b.runs)
                edges.push_back({POINT{x.r, b.bottom}, POINT{x.l, b.bottom}});
        }
    }
    // A multimap, because two edges start at the same point where parts of the region meet only at
    // a corner.
    std::multimap<int64_t, size_t> starts;
    for (size_t i = 0; i < edges.size(); ++i) starts.emplace(Key(edges[i].from), i);
    auto take = [&](POINT at) -> Edge* {
        auto [lo, hi] = starts.equal_range(Key(at));
        for (auto it = lo; it != hi; ++it) {
            Edge& e = edges[it->second];
            if (e.used) continue;
            e.used = true;
            starts.erase(it);
            return &e;
        }
        return nullptr;
    };
    std::vector<std::vector<POINT>> loops;
    for (Edge& first : edges) {
        if (first.used) continue;
        std::vector<POINT> loop;
        // As many edges arrive at a point as leave it, so the chain runs out only back at its
        // starting point.
        Edge* e = take(first.from);
        while (e) {
            loop.push_back(e->from);
            e = take(e->to);
        }
        // Drop the middle of every straight run, the closing corner included.
        std::vector<POINT> corners;
        const size_t n = loop.size();
        for (size_t i = 0; i < n; ++i) {
            // Indices wrap, since a loop may start midway along a side. Stacked bands sharing a
            // left side give (0,9), (0,5), (0,0), and (0,5) is dropped.
            const POINT a = loop[(i + n - 1) % n], p = loop[i], c = loop[(i + 1) % n];
            const bool straight = (a.x == p.x && p.x == c.x) || (a.y == p.y && p.y == c.y);
            if (!straight) corners.push_back(p);
        }
        if (corners.size() >= 4) loops.push_back(std::move(corners));
    }
    return loops;
}

}  // namespace gdi

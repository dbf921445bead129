#include "platform/gdi/Region.h"

#include <algorithm>

namespace gdi {

namespace {

using Runs = std::vector<std::pair<int, int>>;

// Appends band [top, bottom) with runs, merging it into the previous band
// when that one touches it and has the same runs.
void AppendBand(std::vector<RECT>& out, size_t& lastBandStart, int top, int bottom,
                const Runs& runs) {
    if (runs.empty() || top >= bottom) return;
    if (!out.empty() && out.back().bottom == top) {
        size_t n = out.size() - lastBandStart;
        if (n == runs.size()) {
            bool same = true;
            for (size_t i = 0; i < n && same; ++i)
                same = out[lastBandStart + i].left == runs[i].first &&
                       out[lastBandStart + i].right == runs[i].second;
            if (same) {
                for (size_t i = lastBandStart; i < out.size(); ++i) out[i].bottom = bottom;
                return;
            }
        }
    }
    lastBandStart = out.size();
    for (auto& r : runs) out.push_back(RECT{r.first, top, r.second, bottom});
}

Runs CombineRuns(const Runs& a, const Runs& b, int mode) {
    // Sweep over all run edges, tracking inside-a and inside-b.
    std::vector<std::pair<int, int>> edges;  // (x, which: 0 a-toggle, 1 b-toggle)
    edges.reserve((a.size() + b.size()) * 2);
    for (auto& r : a) {
        edges.emplace_back(r.first, 0);
        edges.emplace_back(r.second, 0);
    }
    for (auto& r : b) {
        edges.emplace_back(r.first, 1);
        edges.emplace_back(r.second, 1);
    }
    std::sort(edges.begin(), edges.end());
    Runs out;
    bool inA = false, inB = false, in = false;
    int start = 0;
    for (size_t i = 0; i < edges.size();) {
        int x = edges[i].first;
        while (i < edges.size() && edges[i].first == x) {
            if (edges[i].second == 0)
                inA = !inA;
            else
                inB = !inB;
            ++i;
        }
        bool now = false;
        switch (mode) {
            case RGN_AND:
                now = inA && inB;
                break;
            case RGN_OR:
                now = inA || inB;
                break;
            case RGN_XOR:
                now = inA != inB;
                break;
            case RGN_DIFF:
                now = inA && !inB;
                break;
            default:
                now = inA;
                break;
        }
        if (now && !in) start = x;
        if (!now && in && x > start) out.emplace_back(start, x);
        in = now;
    }
    return out;
}

// The runs of the band covering y, or none.
Runs RunsAt(const std::vector<RECT>& rects, int y) {
    auto it = std::partition_point(rects.begin(), rects.end(),
                                   [y](const RECT& r) { return r.bottom <= y; });
    Runs runs;
    for (; it != rects.end() && it->top <= y; ++it) runs.emplace_back(it->left, it->right);
    return runs;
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
    for (const RECT& r : rects_) {
        bounds_.left = std::min(bounds_.left, r.left);
        bounds_.right = std::max(bounds_.right, r.right);
        bounds_.bottom = std::max(bounds_.bottom, r.bottom);
    }
}

Region Region::FromSpans(std::vector<Span> spans) {
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.y != b.y ? a.y < b.y : a.x0 < b.x0; });
    Region rgn;
    size_t lastBand = 0;
    Runs runs;
    for (size_t i = 0; i < spans.size();) {
        int y = spans[i].y;
        runs.clear();
        for (; i < spans.size() && spans[i].y == y; ++i) {
            const Span& s = spans[i];
            if (s.x0 >= s.x1) continue;
            if (!runs.empty() && s.x0 <= runs.back().second)
                runs.back().second = std::max(runs.back().second, s.x1);
            else
                runs.emplace_back(s.x0, s.x1);
        }
        AppendBand(rgn.rects_, lastBand, y, y + 1, runs);
    }
    rgn.UpdateBounds();
    return rgn;
}

Region Region::Combine(const Region& a, const Region& b, int mode) {
    if (mode == RGN_COPY) return a;
    std::vector<int> ys;
    ys.reserve((a.rects_.size() + b.rects_.size()) * 2);
    for (const RECT& r : a.rects_) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    for (const RECT& r : b.rects_) {
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    Region out;
    size_t lastBand = 0;
    for (size_t i = 0; i + 1 < ys.size(); ++i) {
        int y0 = ys[i], y1 = ys[i + 1];
        Runs runs = CombineRuns(RunsAt(a.rects_, y0), RunsAt(b.rects_, y0), mode);
        AppendBand(out.rects_, lastBand, y0, y1, runs);
    }
    out.UpdateBounds();
    return out;
}

int Region::Kind() const {
    if (rects_.empty()) return NULLREGION;
    return rects_.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

size_t Region::FirstRectOfRow(int y) const {
    auto it = std::partition_point(rects_.begin(), rects_.end(),
                                   [y](const RECT& r) { return r.bottom <= y; });
    return size_t(it - rects_.begin());
}

bool Region::Contains(int x, int y) const {
    bool found = false;
    ForEachRun(y, x, x + 1, [&](int, int) { found = true; });
    return found;
}

bool Region::Intersects(const RECT& rc) const {
    for (const RECT& r : rects_) {
        if (r.top >= rc.bottom) break;
        if (r.bottom > rc.top && r.left < rc.right && r.right > rc.left) return true;
    }
    return false;
}

void Region::Offset(int dx, int dy) {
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
        for (const RECT& r : kept) acc = Combine(acc, Region(r), RGN_OR);
        *this = acc;
        return;
    }
    UpdateBounds();
}

}  // namespace gdi

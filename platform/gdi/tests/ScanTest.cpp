#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/gdi/Raster.h"

namespace gdi {
namespace {

// The pixels the fill rule alone gives: a pixel is in when the crossings of
// its row at or left of its centre wind around it (odd count, or non-zero
// sum), each edge counting on the rows y0 <= y < y1.
std::vector<uint8_t> BruteForce(const std::vector<PointD>& pts, const std::vector<int>& counts,
                                int mode, int w, int h) {
    std::vector<uint8_t> in(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int wind = 0, crossings = 0;
            size_t k = 0;
            for (int n : counts) {
                for (int i = 0; i < n; ++i) {
                    PointD a = pts[k + i], b = pts[k + (i + 1) % n];
                    if (a.y == b.y) continue;
                    int dir = a.y < b.y ? 1 : -1;
                    if (a.y > b.y) std::swap(a, b);
                    if (!(a.y <= y && y < b.y)) continue;
                    double cx = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
                    if (cx <= x) {
                        wind += dir;
                        ++crossings;
                    }
                }
                k += size_t(n);
            }
            in[size_t(y) * w + x] = mode == WINDING ? wind != 0 : crossings % 2;
        }
    return in;
}

TEST(ScanPolygons, MatchesTheFillRuleOnCrowdedCrossingEdges) {
    // Stars whose every edge crosses many others, random tangles, and many
    // small overlapping polygons: the row-to-row ordering of crossings is
    // exercised where it changes most.
    const int w = 64, h = 48;
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> X(-8, w + 8), Y(-8, h + 8);
    struct Shape {
        std::vector<PointD> pts;
        std::vector<int> counts;
    };
    std::vector<Shape> shapes;
    for (int step : {13, 20, 24}) {
        Shape s;
        const int n = 49;
        for (int i = 0; i < n; ++i) {
            double a = 2 * M_PI * ((i * step) % n) / n;
            s.pts.push_back({32 + 30 * std::cos(a), 24 + 22 * std::sin(a)});
        }
        s.counts.push_back(n);
        shapes.push_back(s);
    }
    for (int t = 0; t < 6; ++t) {
        Shape s;
        const int polys = 1 + t * 5, n = 3 + t;
        for (int p = 0; p < polys; ++p) {
            for (int i = 0; i < n; ++i) s.pts.push_back({X(rng), Y(rng)});
            s.counts.push_back(n);
        }
        shapes.push_back(s);
    }
    // Points on whole and half pixels put crossings exactly on centres.
    Shape grid;
    for (int i = 0; i < 40; ++i) grid.pts.push_back({double(i * 7 % 61) / 2, double(i * 11 % 47)});
    grid.counts.push_back(40);
    shapes.push_back(grid);

    const RECT limit{0, 0, w, h};
    for (size_t si = 0; si < shapes.size(); ++si) {
        for (int mode : {ALTERNATE, WINDING}) {
            SCOPED_TRACE(testing::Message() << "shape " << si << " mode " << mode);
            const Shape& s = shapes[si];
            std::vector<uint8_t> got(size_t(w) * h, 0);
            for (const Span& sp :
                 ScanPolygons(s.pts.data(), s.counts.data(), int(s.counts.size()), mode, limit))
                for (int x = sp.x0; x < sp.x1; ++x) ++got[size_t(sp.y) * w + x];
            const std::vector<uint8_t> want = BruteForce(s.pts, s.counts, mode, w, h);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(got[size_t(y) * w + x], want[size_t(y) * w + x]) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace gdi

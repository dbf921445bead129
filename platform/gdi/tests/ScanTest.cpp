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

// Upright rectangles take a short way; it must give the spans the scan gives
// (the same rectangle with a repeated corner, which takes the long way) and
// the fill rule's pixels: every corner order, whole, half and odd fractions
// of a pixel, reaching out of the limit or lying wholly outside it.
TEST(ScanPolygons, UprightRectanglesGiveTheSpansOfTheScan) {
    const int w = 24, h = 20;
    const RECT limit{0, 0, w, h};
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> whole(-6, 30);
    std::uniform_real_distribution<double> odd(-6, 30);
    auto coord = [&](int kind) {
        return kind == 0 ? double(whole(rng)) : kind == 1 ? whole(rng) + 0.5 : odd(rng);
    };
    for (int t = 0; t < 600; ++t) {
        const double x0 = coord(t % 3), x1 = coord((t / 3) % 3);
        const double y0 = coord((t / 9) % 3), y1 = coord(t % 2 ? 0 : 2);
        PointD c[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        std::vector<PointD> four;
        const int start = t % 4;
        const bool reverse = (t / 4) % 2;
        for (int i = 0; i < 4; ++i) four.push_back(c[(start + (reverse ? 4 - i : i)) % 4]);
        std::vector<PointD> five = four;
        five.insert(five.begin() + 2, five[1]);
        for (int mode : {ALTERNATE, WINDING}) {
            SCOPED_TRACE(testing::Message() << "case " << t << " mode " << mode);
            const int n4 = 4, n5 = 5;
            const std::vector<Span> quick = ScanPolygons(four.data(), &n4, 1, mode, limit);
            const std::vector<Span> scanned = ScanPolygons(five.data(), &n5, 1, mode, limit);
            ASSERT_EQ(quick.size(), scanned.size());
            for (size_t i = 0; i < quick.size(); ++i) {
                EXPECT_EQ(quick[i].y, scanned[i].y);
                EXPECT_EQ(quick[i].x0, scanned[i].x0);
                EXPECT_EQ(quick[i].x1, scanned[i].x1);
            }
            std::vector<uint8_t> got(size_t(w) * h, 0);
            for (const Span& sp : quick)
                for (int x = sp.x0; x < sp.x1; ++x) ++got[size_t(sp.y) * w + x];
            ASSERT_EQ(got, BruteForce(four, {4}, mode, w, h));
        }
    }
}

}  // namespace
}  // namespace gdi

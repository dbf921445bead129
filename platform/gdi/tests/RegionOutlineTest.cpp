// The outline of a region, as a widened path is made of it: filled by either
// rule it must give back the region, holes and corner-touching parts included.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/gdi/RegionOps.h"
#include "platform/gdi/RegionOutline.h"

namespace gdi {
namespace {

Region Refill(const std::vector<std::vector<POINT>>& loops, int fillMode) {
    std::vector<PointD> pts;
    std::vector<int> counts;
    for (const auto& loop : loops) {
        for (const POINT& p : loop) pts.push_back({double(p.x), double(p.y)});
        counts.push_back(int(loop.size()));
    }
    return PolygonRegion(pts.data(), counts.data(), int(counts.size()), fillMode);
}

TEST(RegionOutline, FillsBackToTheRegionByEitherRule) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-3, 12);
    for (int round = 0; round < 400; ++round) {
        // Rectangles combined by exclusive or: holes, notches and parts that
        // touch only at a corner.
        Region rgn;
        const int n = 1 + round % 6;
        for (int i = 0; i < n; ++i) {
            int l = coord(rng), t = coord(rng), r = coord(rng), b = coord(rng);
            Region one(RECT{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)});
            rgn = Region::Combine(rgn, one, RGN_XOR);
        }
        const auto loops = RegionOutline(rgn);
        for (const auto& loop : loops) {
            ASSERT_GE(loop.size(), 4u);
            for (size_t k = 0; k < loop.size(); ++k) {
                const POINT a = loop[k], b = loop[(k + 1) % loop.size()],
                            c = loop[(k + 2) % loop.size()];
                EXPECT_TRUE(a.x == b.x || a.y == b.y) << "edges are axis-aligned";
                EXPECT_FALSE((a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y))
                    << "no point in the middle of a straight run";
            }
        }
        EXPECT_EQ(Refill(loops, ALTERNATE), rgn) << "round " << round;
        EXPECT_EQ(Refill(loops, WINDING), rgn) << "round " << round;
        if (HasFailure()) break;
    }
    EXPECT_TRUE(RegionOutline(Region()).empty());
}

}  // namespace
}  // namespace gdi

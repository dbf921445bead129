/*
 * Feeds hand-made FreeType outlines to TraceGlyphOutline and compares the path points it produces,
 * type by type and pixel by pixel. Each case holds the outline's points, tags and contour ends
 * next to the expected figures, so no font is loaded. The loop at the end wraps those arrays in an
 * FT_Outline, traces it and folds the two output arrays into one list for comparison. Malformed
 * outlines are covered too: tracing stops there, and what was already emitted stays.
 */
#include "platform/gdi/text/GlyphOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace gdi::text {
namespace {

constexpr char kOn = FT_CURVE_TAG_ON, kConic = FT_CURVE_TAG_CONIC, kCubic = FT_CURVE_TAG_CUBIC;
// kClose is a flag added to the type of a figure's last point, not a type of its own, so it
// appears below as kLine | kClose, kBez | kClose or even kMove | kClose.
constexpr uint8_t kMove = PT_MOVETO, kLine = PT_LINETO, kBez = PT_BEZIERTO, kClose = PT_CLOSEFIGURE;

struct Point {
    uint8_t type;
    int x, y;
    bool operator==(const Point&) const = default;
};

// Readable text for a failure message, since gtest has no printer for Point. The type is printed
// as a number with the close flag included: a closing line to (1,0) shows as "3:1,0".
std::string Show(const std::vector<Point>& pts) {
    std::string s;
    for (const Point& p : pts)
        s += std::to_string(p.type) + ":" + std::to_string(p.x) + "," + std::to_string(p.y) + " ";
    return s;
}

// Outline points are in 26.6 with y up; the figures come out in whole device
// pixels with y down.
TEST(GlyphOutline, PointsAreWholePixelsAndQuadraticsBecomeThePlatformsCubics) {
    // Points and tags run in parallel, one tag per point. In the first case 200/64 = 3.125 gives x
    // 3, and 300/64 = 4.6875 gives 5, negated to y -5. A curve takes three kBez entries: two
    // controls and the end point, which is also where the next piece starts.
    struct Case {
        const char* what;
        std::vector<FT_Vector> points;
        std::vector<char> tags;
        std::vector<int> ends;  // last point of each contour
        std::vector<Point> figures;
    } cases[] = {
        {"a quadratic piece is the cubic from its start through its start and control "
         "(halves round up, 3.125 and 6.25 down)",
         {{32, 0}, {200, 300}, {400, 31}},
         {kOn, kConic, kOn},
         {2},
         {{kMove, 1, 0}, {kBez, 1, 0}, {kBez, 3, -5}, {kBez, 6, 0}, {kLine | kClose, 1, 0}}},
        {"the point between two controls is their rounded midpoint cut down, y down: "
         "(0,-1) and (1,0) meet at (0,-1), not at the exact midpoint's (1,-1)",
         {{0, 0}, {25, 64}, {90, 0}, {128, -128}},
         {kOn, kConic, kConic, kOn},
         {3},
         {{kMove, 0, 0},
          {kBez, 0, 0},
          {kBez, 0, -1},
          {kBez, 0, -1},
          {kBez, 0, -1},
          {kBez, 1, 0},
          {kBez, 2, 2},
          {kLine | kClose, 0, 0}}},
        {"a contour that starts on a control starts at its last point",
         {{64, 64}, {128, 0}, {0, 0}},
         {kConic, kOn, kOn},
         {2},
         {{kMove, 0, 0}, {kBez, 0, 0}, {kBez, 1, -1}, {kBez, 2, 0}, {kLine | kClose, 0, 0}}},
        {"a contour of controls only starts between its last and first",
         {{0, 128}, {128, 128}, {128, 0}, {0, 0}},
         {kConic, kConic, kConic, kConic},
         {3},
         {{kMove, 0, -1},
          {kBez, 0, -1},
          {kBez, 0, -2},
          {kBez, 1, -2},
          {kBez, 1, -2},
          {kBez, 2, -2},
          {kBez, 2, -1},
          {kBez, 2, -1},
          {kBez, 2, 0},
          {kBez, 1, 0},
          {kBez, 1, 0},
          {kBez, 0, 0},
          {kBez | kClose, 0, -1}}},
        {"cubic controls stay as they are; one closing the contour adds no line",
         {{0, 0}, {64, 64}, {128, 64}, {192, 0}, {128, -64}, {64, -64}},
         {kOn, kCubic, kCubic, kOn, kCubic, kCubic},
         {5},
         {{kMove, 0, 0},
          {kBez, 1, -1},
          {kBez, 2, -1},
          {kBez, 3, 0},
          {kBez, 2, 1},
          {kBez, 1, 1},
          {kBez | kClose, 0, 0}}},
        {"each contour is its own figure",
         {{0, 0}, {64, 0}, {0, 64}, {640, 0}, {704, 0}, {640, 64}},
         {kOn, kOn, kOn, kOn, kOn, kOn},
         {2, 5},
         {{kMove, 0, 0},
          {kLine, 1, 0},
          {kLine, 0, -1},
          {kLine | kClose, 0, 0},
          {kMove, 10, 0},
          {kLine, 11, 0},
          {kLine, 10, -1},
          {kLine | kClose, 10, 0}}},
        {"a cubic control after a quadratic one ends the outline there",
         {{0, 0}, {64, 64}, {128, 0}, {192, 0}, {0, 640}, {64, 640}},
         {kOn, kConic, kCubic, kCubic, kOn, kOn},
         {3, 5},
         {{kMove | kClose, 0, 0}}},
        {"a contour ending past the points ends the outline",
         {{0, 0}, {64, 0}, {0, 64}},
         {kOn, kOn, kOn},
         {2, 7},
         {{kMove, 0, 0}, {kLine, 1, 0}, {kLine, 0, -1}, {kLine | kClose, 0, 0}}},
    };
    // Not const, because FT_Outline holds non-const pointers into the case's own vectors.
    for (Case& c : cases) {
        using Count = std::remove_pointer_t<decltype(FT_Outline::contours)>;
        // Copied into the element type the FreeType header declares for contours, so that data()
        // fits the field without a cast.
        std::vector<Count> ends(c.ends.begin(), c.ends.end());
        // The outline only borrows its arrays: they must outlive the trace, and there is nothing
        // to release through FreeType. The braces zero the fields not set below, such as the
        // flags.
        FT_Outline o{};
        o.n_points = static_cast<decltype(o.n_points)>(c.points.size());
        o.n_contours = static_cast<decltype(o.n_contours)>(ends.size());
        o.points = c.points.data();
        o.tags = reinterpret_cast<decltype(o.tags)>(c.tags.data());
        o.contours = ends.data();
        std::vector<PointD> pts;
        std::vector<uint8_t> types;
        TraceGlyphOutline(o, pts, types);
        // Has to stop the test, not just report: the loop below indexes types by positions in pts.
        ASSERT_EQ(pts.size(), types.size()) << c.what;
        std::vector<Point> got;
        for (size_t i = 0; i < pts.size(); ++i)
            got.push_back({types[i], int(pts[i].x), int(pts[i].y)});
        EXPECT_EQ(got, c.figures) << c.what << "\n  got " << Show(got);
    }
}

}  // namespace
}  // namespace gdi::text

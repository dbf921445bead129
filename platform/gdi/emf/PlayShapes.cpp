// The records that draw figures: points, lines, polylines and polygons of
// 32- and 16-bit points, Beziers, boxes and arcs, flood fills and gradients.

#include <cmath>
#include <cstring>
#include <iterator>

#include "platform/gdi/emf/EmfPlayer.h"
#include "platform/gdi/emf/RecordFields.h"
#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

// EMR_POLYLINE, EMR_POLYGON, EMR_POLYBEZIER(TO), EMR_POLYLINETO, EMR_POLYDRAW
// and their 16-bit forms: bounds, a count, the points (for PolyDraw then a
// type byte per point).
struct Poly {
    // The points begin where the fixed part ends. PolyDraw's type bytes have no constant because
    // their place depends on the count: three 16-bit points put them at 28 + 3 * 4 = 40.
    static constexpr uint32_t kCount = 24, kPoints = 28, kSize = 28;
};
// EMR_POLYPOLYLINE, EMR_POLYPOLYGON and their 16-bit forms: bounds, the
// number of figures and of points, each figure's count, then the points.
struct PolyPoly {
    // Unlike in Poly, kPoints is here the offset of a count, not of the points. The points follow
    // the last figure's count, at kCounts + figures * 4.
    static constexpr uint32_t kFigures = 24, kPoints = 28, kCounts = 32, kSize = 32;
};
// EMR_MOVETOEX, EMR_LINETO.
struct PointRecord {
    static constexpr uint32_t kPoint = 8, kSize = 16;
};
// EMR_SETPIXELV.
struct PixelRecord {
    static constexpr uint32_t kPoint = 8, kColor = 16, kSize = 20;
};
// EMR_ANGLEARC: centre, radius, start and sweep angles in degrees.
struct AngleArcRecord {
    static constexpr uint32_t kCentre = 8, kRadius = 16, kStart = 20, kSweep = 24, kSize = 28;
};
// EMR_ELLIPSE, EMR_RECTANGLE, and EMR_ROUNDRECT with its corner size.
struct BoxRecord {
    // The corner size starts where the plain box record ends, so only RoundRect needs the longer
    // kRoundSize.
    static constexpr uint32_t kBox = 8, kCorner = 24, kSize = 24, kRoundSize = 32;
};
// EMR_ARC, EMR_CHORD, EMR_PIE, EMR_ARCTO: the box and two radial points.
struct ArcRecord {
    static constexpr uint32_t kBox = 8, kStart = 24, kEnd = 32, kSize = 40;
};
// EMR_EXTFLOODFILL.
struct FloodRecord {
    static constexpr uint32_t kPoint = 8, kColor = 16, kMode = 20, kSize = 24;
};
// EMR_GRADIENTFILL: bounds, the vertex and item counts, the mode, the
// vertices (16 bytes each), then the items (rectangles of two indices or
// triangles of three).
struct GradientRecord {
    static constexpr uint32_t kVertices = 24, kItems = 28, kMode = 32, kData = 36, kSize = 36;
    // GradientSound and PlayGradient both size the items through this, so what is checked and what
    // is copied agree. Any mode but the triangle one counts as rectangles, which is why
    // GradientSound has to turn away unknown modes.
    static uint64_t ItemSize(uint32_t mode) { return mode == GRADIENT_FILL_TRIANGLE ? 12 : 8; }
};

// kPointSize is 8 for 32-bit points and 4 for 16-bit ones; kExtra is the type byte PolyDraw adds
// per point.
template <uint64_t kPointSize, uint64_t kExtra>
bool PointsSound(const RecordView& r) {
    // Held in 64 bits so the product below cannot wrap: in 32 bits, 0x40000000 points of 4 bytes
    // would come to 0 and pass.
    const uint64_t count = r.U32(Poly::kCount);
    return r.Has(Poly::kPoints, count * kPointSize + count * kExtra);
}

template <uint64_t kPointSize>
bool PolyPolySound(const RecordView& r) {
    const uint64_t figures = r.U32(PolyPoly::kFigures);
    const uint64_t points = r.U32(PolyPoly::kPoints);
    // This has to come before the loop, which reads one count per figure and relies on them lying
    // inside the record.
    if (!r.Has(PolyPoly::kCounts, figures * 4 + points * kPointSize)) return false;
    uint64_t sum = 0;
    for (uint64_t i = 0; i < figures; ++i) sum += r.U32(PolyPoly::kCounts + i * 4);
    // GDI finds each figure by adding up the counts, so a sum above the number of points would
    // send it past the end of the array. Figures of 3 and 4 points need exactly 7.
    return sum == points;
}

bool GradientSound(const RecordView& r) {
    using R = GradientRecord;
    const uint64_t vertices = r.U32(R::kVertices);
    const uint64_t items = r.U32(R::kItems);
    const uint32_t mode = r.U32(R::kMode);
    if (mode > 2) return false;
    const uint64_t itemSize = R::ItemSize(mode);
    // The items follow the vertices directly: with 4 vertices they start at 36 + 64 = 100, and two
    // triangles end at 124.
    const uint64_t itemsAt = R::kData + vertices * 16;
    if (!r.Has(R::kData, vertices * 16 + items * itemSize)) return false;
    // Items of either shape are just runs of 32-bit indices, so one flat loop covers both; two
    // triangles give 24 / 4 = 6 of them. GradientFill looks vertices up by these, so each must be
    // below the vertex count. With no vertices, any item fails.
    for (uint64_t i = 0; i < items * itemSize / 4; ++i) {
        if (r.U32(itemsAt + i * 4) >= vertices) return false;
    }
    return true;
}

// A point record as read, with its count in both types, since GDI's calls differ: the Bezier calls
// and PolylineTo take a DWORD, while Polygon, Polyline and PolyDraw take an int.
struct PolyPoints {
    uint32_t count;
    int n;  // the count as the calls that take an int want it
    std::vector<POINT> pts;
};

PolyPoints ReadPoly(const RecordView& r, bool small) {
    const uint32_t count = r.U32(Poly::kCount);
    // The clamp keeps the cast from turning a count above INT32_MAX into a negative int.
    return {count, static_cast<int>(std::min<uint32_t>(count, INT32_MAX)),
            PointsAt(r, Poly::kPoints, count, small)};
}

template <bool kSmall>
void PlayPolyBezier(EmfPlayer& p, const RecordView& r) {
    const PolyPoints q = ReadPoly(r, kSmall);
    PolyBezier(p.Dc(), q.pts.data(), q.count);
}
template <bool kSmall>
void PlayPolygon(EmfPlayer& p, const RecordView& r) {
    const PolyPoints q = ReadPoly(r, kSmall);
    Polygon(p.Dc(), q.pts.data(), q.n);
}
template <bool kSmall>
void PlayPolyline(EmfPlayer& p, const RecordView& r) {
    const PolyPoints q = ReadPoly(r, kSmall);
    Polyline(p.Dc(), q.pts.data(), q.n);
}
// The "To" forms start at the current position and leave it at their last point, so they depend on
// the records played before them and affect those after.
template <bool kSmall>
void PlayPolyBezierTo(EmfPlayer& p, const RecordView& r) {
    const PolyPoints q = ReadPoly(r, kSmall);
    PolyBezierTo(p.Dc(), q.pts.data(), q.count);
}
template <bool kSmall>
void PlayPolylineTo(EmfPlayer& p, const RecordView& r) {
    const PolyPoints q = ReadPoly(r, kSmall);
    PolylineTo(p.Dc(), q.pts.data(), q.count);
}
template <bool kSmall>
void PlayPolyDraw(EmfPlayer& p, const RecordView& r) {
    const PolyPoints q = ReadPoly(r, kSmall);
    // The type bytes come straight after the points, whose size depends on the form of the record.
    // PointsSound with an extra byte per point has checked this same stretch.
    const uint8_t* types = r.At(Poly::kPoints + uint64_t{q.count} * (kSmall ? 4 : 8), q.count);
    if (types) PolyDraw(p.Dc(), q.pts.data(), types, q.n);
}

// Relies on PolyPolySound having matched the figures' counts to the number of points, because GDI
// is given no total to stop at.
template <bool kSmall, bool kPolygon>
void PlayPolyPoly(EmfPlayer& p, const RecordView& r) {
    const uint32_t figures = r.U32(PolyPoly::kFigures);
    const uint32_t count = r.U32(PolyPoly::kPoints);
    std::vector<DWORD> counts(figures);
    for (uint32_t i = 0; i < figures; ++i) counts[i] = r.U32(PolyPoly::kCounts + size_t{i} * 4);
    // Skips the counts just read: two figures put the first point at 32 + 8 = 40.
    const std::vector<POINT> pts =
        PointsAt(r, PolyPoly::kCounts + size_t{figures} * 4, count, kSmall);
    if (kPolygon) {
        // PolyPolygon wants its counts as INT where PolyPolyline wants DWORD, hence the second
        // array.
        std::vector<INT> icounts(counts.begin(), counts.end());
        PolyPolygon(p.Dc(), pts.data(), icounts.data(), static_cast<int>(figures));
    } else {
        PolyPolyline(p.Dc(), pts.data(), counts.data(), figures);
    }
}

void PlayPixel(EmfPlayer& p, const RecordView& r) {
    SetPixelV(p.Dc(), r.I32(PixelRecord::kPoint), r.I32(PixelRecord::kPoint + 4),
              r.U32(PixelRecord::kColor));
}

void PlayMoveTo(EmfPlayer& p, const RecordView& r) {
    MoveToEx(p.Dc(), r.I32(PointRecord::kPoint), r.I32(PointRecord::kPoint + 4), nullptr);
}

void PlayLineTo(EmfPlayer& p, const RecordView& r) {
    LineTo(p.Dc(), r.I32(PointRecord::kPoint), r.I32(PointRecord::kPoint + 4));
}

void PlayAngleArc(EmfPlayer& p, const RecordView& r) {
    using R = AngleArcRecord;
    const float start = r.F32(R::kStart), sweep = r.F32(R::kSweep);
    // The angles are raw float bits from the record and may be NaN or infinite. Such an arc is
    // skipped, and the current position then stays where it was.
    if (std::isfinite(start) && std::isfinite(sweep)) {
        AngleArc(p.Dc(), r.I32(R::kCentre), r.I32(R::kCentre + 4), r.U32(R::kRadius), start, sweep);
    }
}

void PlayEllipse(EmfPlayer& p, const RecordView& r) {
    const RECT b = RectAt(r, BoxRecord::kBox);
    Ellipse(p.Dc(), b.left, b.top, b.right, b.bottom);
}

void PlayRectangle(EmfPlayer& p, const RecordView& r) {
    const RECT b = RectAt(r, BoxRecord::kBox);
    Rectangle(p.Dc(), b.left, b.top, b.right, b.bottom);
}

void PlayRoundRect(EmfPlayer& p, const RecordView& r) {
    const RECT b = RectAt(r, BoxRecord::kBox);
    RoundRect(p.Dc(), b.left, b.top, b.right, b.bottom, r.I32(BoxRecord::kCorner),
              r.I32(BoxRecord::kCorner + 4));
}

template <BOOL (*kDraw)(HDC, int, int, int, int, int, int, int, int)>
void PlayArc(EmfPlayer& p, const RecordView& r) {
    // Pictures without a world transform were drawn in the compatible mode,
    // where the arc direction holds on the device: under the metafile's own
    // flipped mapping (y up, say) it reverses in the logical space the
    // advanced mode counts in.
    HDC dc = p.Dc();
    // A negative determinant means the mapping mirrors: scales of 1 and -1 give -1 and flip, while
    // -1 and -1 give 1, a half turn that keeps the direction.
    const bool flip = p.Mapping().WorldIsIdentity() && p.Mapping().ToDevice().Determinant() < 0;
    const int direction = GetArcDirection(dc);
    if (flip) {
        SetArcDirection(dc, direction == AD_CLOCKWISE ? AD_COUNTERCLOCKWISE : AD_CLOCKWISE);
    }
    const RECT b = RectAt(r, ArcRecord::kBox);
    const POINT s = PointAt(r, ArcRecord::kStart), e = PointAt(r, ArcRecord::kEnd);
    kDraw(dc, b.left, b.top, b.right, b.bottom, s.x, s.y, e.x, e.y);
    // The direction is state of the device context. Left swapped, it would be read by the next
    // mirrored arc as the picture's own and swapped back, so that arc would run the wrong way.
    if (flip) SetArcDirection(dc, direction);
}

// The fill spreads according to the pixels already on the surface, so its result depends on the
// drawing records played earlier.
void PlayFloodFill(EmfPlayer& p, const RecordView& r) {
    using R = FloodRecord;
    ExtFloodFill(p.Dc(), r.I32(R::kPoint), r.I32(R::kPoint + 4), r.U32(R::kColor), r.U32(R::kMode));
}

void PlayGradient(EmfPlayer& p, const RecordView& r) {
    using R = GradientRecord;
    const uint32_t nv = r.U32(R::kVertices), nt = r.U32(R::kItems), mode = r.U32(R::kMode);
    // Vertices and items are copied into typed arrays, which gives GradientFill properly aligned
    // data wherever the record lies in memory. Empty arrays skip the copy, as their data() may be
    // null.
    std::vector<TRIVERTEX> v(nv);
    if (nv) std::memcpy(v.data(), r.At(R::kData, uint64_t{nv} * 16), size_t{nv} * 16);
    const size_t meshBytes = size_t{nt} * R::ItemSize(mode);
    // Both GDI item structures consist of 32-bit indices, so one uint32_t array serves either
    // mode; two rectangles take 16 bytes, or 4 elements.
    std::vector<uint32_t> mesh(meshBytes / 4);
    if (meshBytes)
        std::memcpy(mesh.data(), r.At(R::kData + uint64_t{nv} * 16, meshBytes), meshBytes);
    GradientFill(p.Dc(), v.data(), nv, mesh.data(), nt, mode);
}

constexpr Effect kState = Effect::kState, kDraws = Effect::kDraws;

// The point size given to a check must match its handler's kSmall: 8 with false, 4 with true. A
// mismatch would check a different length from the one read. Rows with no check have only fixed
// fields, all inside the size listed. MoveToEx is kState because it paints nothing and only sets
// where LineTo, ArcTo and the other "To" calls begin.
constexpr RecordKind kKinds[] = {
    {Emr::PolyBezier, Poly::kSize, PointsSound<8, 0>, PlayPolyBezier<false>, kDraws},
    {Emr::Polygon, Poly::kSize, PointsSound<8, 0>, PlayPolygon<false>, kDraws},
    {Emr::Polyline, Poly::kSize, PointsSound<8, 0>, PlayPolyline<false>, kDraws},
    {Emr::PolyBezierTo, Poly::kSize, PointsSound<8, 0>, PlayPolyBezierTo<false>, kDraws},
    {Emr::PolylineTo, Poly::kSize, PointsSound<8, 0>, PlayPolylineTo<false>, kDraws},
    {Emr::PolyDraw, Poly::kSize, PointsSound<8, 1>, PlayPolyDraw<false>, kDraws},
    {Emr::PolyBezier16, Poly::kSize, PointsSound<4, 0>, PlayPolyBezier<true>, kDraws},
    {Emr::Polygon16, Poly::kSize, PointsSound<4, 0>, PlayPolygon<true>, kDraws},
    {Emr::Polyline16, Poly::kSize, PointsSound<4, 0>, PlayPolyline<true>, kDraws},
    {Emr::PolyBezierTo16, Poly::kSize, PointsSound<4, 0>, PlayPolyBezierTo<true>, kDraws},
    {Emr::PolylineTo16, Poly::kSize, PointsSound<4, 0>, PlayPolylineTo<true>, kDraws},
    {Emr::PolyDraw16, Poly::kSize, PointsSound<4, 1>, PlayPolyDraw<true>, kDraws},
    {Emr::PolyPolyline, PolyPoly::kSize, PolyPolySound<8>, PlayPolyPoly<false, false>, kDraws},
    {Emr::PolyPolygon, PolyPoly::kSize, PolyPolySound<8>, PlayPolyPoly<false, true>, kDraws},
    {Emr::PolyPolyline16, PolyPoly::kSize, PolyPolySound<4>, PlayPolyPoly<true, false>, kDraws},
    {Emr::PolyPolygon16, PolyPoly::kSize, PolyPolySound<4>, PlayPolyPoly<true, true>, kDraws},
    {Emr::SetPixelV, PixelRecord::kSize, nullptr, PlayPixel, kDraws},
    {Emr::MoveToEx, PointRecord::kSize, nullptr, PlayMoveTo, kState},
    {Emr::LineTo, PointRecord::kSize, nullptr, PlayLineTo, kDraws},
    {Emr::AngleArc, AngleArcRecord::kSize, nullptr, PlayAngleArc, kDraws},
    {Emr::Ellipse, BoxRecord::kSize, nullptr, PlayEllipse, kDraws},
    {Emr::Rectangle, BoxRecord::kSize, nullptr, PlayRectangle, kDraws},
    {Emr::RoundRect, BoxRecord::kRoundSize, nullptr, PlayRoundRect, kDraws},
    {Emr::Arc, ArcRecord::kSize, nullptr, PlayArc<Arc>, kDraws},
    {Emr::Chord, ArcRecord::kSize, nullptr, PlayArc<Chord>, kDraws},
    {Emr::Pie, ArcRecord::kSize, nullptr, PlayArc<Pie>, kDraws},
    {Emr::ArcTo, ArcRecord::kSize, nullptr, PlayArc<ArcTo>, kDraws},
    {Emr::ExtFloodFill, FloodRecord::kSize, nullptr, PlayFloodFill, kDraws},
    {Emr::GradientFill, GradientRecord::kSize, GradientSound, PlayGradient, kDraws},
};

}  // namespace

RecordFamily ShapeRecords() {
    // The table has static lifetime, so it stays valid for as long as the program runs.
    return {kKinds, std::size(kKinds)};
}

}  // namespace gdi::emf

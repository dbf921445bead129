// The records that paint regions and the ones that clip: clip rectangles
// and regions, the meta region, and the clip path.

#include <cstring>
#include <iterator>

#include "platform/gdi/emf/EmfPlayer.h"
#include "platform/gdi/emf/RecordFields.h"
#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

// EMR_FILLRGN, EMR_FRAMERGN, EMR_INVERTRGN, EMR_PAINTRGN: bounds, the region
// data's size, the brush (FillRgn, FrameRgn), the frame's width and height
// (FrameRgn), then the region data.
struct PaintRegion {
    static constexpr uint32_t kDataSize = 24, kBrush = 28, kFrameWidth = 32, kFrameHeight = 36;
    static constexpr uint32_t kData = 28, kFillData = 32, kFrameData = 40;
    static constexpr uint32_t kSize = 28, kFillSize = 32, kFrameSize = 40;
};
// EMR_EXTSELECTCLIPRGN: the data's size, the mode, the region data (in the
// reference device's pixels).
struct ClipRegion {
    static constexpr uint32_t kDataSize = 8, kMode = 12, kData = 16, kSize = 16;
};
// EMR_EXCLUDECLIPRECT, EMR_INTERSECTCLIPRECT.
struct ClipRect {
    static constexpr uint32_t kRect = 8, kSize = 24;
};
// EMR_OFFSETCLIPRGN.
struct ClipOffset {
    static constexpr uint32_t kOffset = 8, kSize = 16;
};
// EMR_SELECTCLIPPATH.
struct ClipPath {
    static constexpr uint32_t kMode = 8, kSize = 12;
};

bool RegionSound(const RecordView& r, uint64_t offData, uint64_t cbData) {
    // A region is a 32-byte header and nCount rectangles of 16 bytes.
    if (cbData < 32 || !r.Has(offData, cbData)) return false;
    const uint32_t headerSize = r.U32(offData);
    const uint32_t kind = r.U32(offData + 4);
    const uint64_t count = r.U32(offData + 8);
    return headerSize == 32 && kind == 1 && 32 + count * 16 <= cbData;
}

template <uint32_t kData>
bool PaintRegionSound(const RecordView& r) {
    return RegionSound(r, kData, r.U32(PaintRegion::kDataSize));
}

bool ClipRegionSound(const RecordView& r) {
    // RGN_COPY with no region data resets the clip.
    if (r.U32(ClipRegion::kDataSize) == 0) return true;
    return RegionSound(r, ClipRegion::kData, r.U32(ClipRegion::kDataSize));
}

// Copies a region out of a record into the form ExtCreateRegion takes.
HRGN MakeRegion(const RecordView& r, size_t off, uint32_t cb, const XFORM* xf) {
    std::vector<uint32_t> data((cb + 3) / 4, 0);
    if (const uint8_t* p = r.At(off, cb)) std::memcpy(data.data(), p, cb);
    if (data.size() < 8) return nullptr;
    return ExtCreateRegion(xf, static_cast<DWORD>(data.size() * 4),
                           reinterpret_cast<const RGNDATA*>(data.data()));
}

template <uint32_t kData>
void PlayPaintRegion(EmfPlayer& p, const RecordView& r) {
    using R = PaintRegion;
    HRGN rgn = MakeRegion(r, kData, r.U32(R::kDataSize), nullptr);
    if (!rgn) return;
    HDC dc = p.Dc();
    switch (static_cast<Emr>(r.Type())) {
        case Emr::FillRgn:
            if (HGDIOBJ b = p.Object(r.U32(R::kBrush))) FillRgn(dc, rgn, static_cast<HBRUSH>(b));
            break;
        case Emr::FrameRgn:
            if (HGDIOBJ b = p.Object(r.U32(R::kBrush))) {
                FrameRgn(dc, rgn, static_cast<HBRUSH>(b), r.I32(R::kFrameWidth),
                         r.I32(R::kFrameHeight));
            }
            break;
        case Emr::InvertRgn:
            InvertRgn(dc, rgn);
            break;
        default:
            PaintRgn(dc, rgn);
            break;
    }
    DeleteObject(rgn);
}

void PlayClipRegion(EmfPlayer& p, const RecordView& r) {
    const uint32_t cb = r.U32(ClipRegion::kDataSize);
    const int mode = r.I32(ClipRegion::kMode);
    if (cb == 0) {
        // Only a copy may come without a region: it resets the clip.
        if (mode == RGN_COPY) ExtSelectClipRgn(p.Dc(), nullptr, RGN_COPY);
        return;
    }
    // The region is in the reference device's pixels.
    const XFORM xf = p.PlayToDevice().ToXform();
    HRGN rgn = MakeRegion(r, ClipRegion::kData, cb, &xf);
    if (!rgn) return;
    ExtSelectClipRgn(p.Dc(), rgn, mode);
    DeleteObject(rgn);
}

void PlayOffsetClip(EmfPlayer& p, const RecordView& r) {
    OffsetClipRgn(p.Dc(), r.I32(ClipOffset::kOffset), r.I32(ClipOffset::kOffset + 4));
}

void PlayMetaRegion(EmfPlayer& p, const RecordView&) {
    SetMetaRgn(p.Dc());
}

template <int (*kClip)(HDC, int, int, int, int)>
void PlayClipRect(EmfPlayer& p, const RecordView& r) {
    const RECT c = RectAt(r, ClipRect::kRect);
    kClip(p.Dc(), c.left, c.top, c.right, c.bottom);
}

void PlayClipPath(EmfPlayer& p, const RecordView& r) {
    SelectClipPath(p.Dc(), r.I32(ClipPath::kMode));
}

constexpr Effect kState = Effect::kState, kDraws = Effect::kDraws;
using R = PaintRegion;

constexpr RecordKind kKinds[] = {
    {Emr::FillRgn, R::kFillSize, PaintRegionSound<R::kFillData>, PlayPaintRegion<R::kFillData>,
     kDraws},
    {Emr::FrameRgn, R::kFrameSize, PaintRegionSound<R::kFrameData>, PlayPaintRegion<R::kFrameData>,
     kDraws},
    {Emr::InvertRgn, R::kSize, PaintRegionSound<R::kData>, PlayPaintRegion<R::kData>, kDraws},
    {Emr::PaintRgn, R::kSize, PaintRegionSound<R::kData>, PlayPaintRegion<R::kData>, kDraws},
    {Emr::ExtSelectClipRgn, ClipRegion::kSize, ClipRegionSound, PlayClipRegion, kState},
    {Emr::OffsetClipRgn, ClipOffset::kSize, nullptr, PlayOffsetClip, kState},
    {Emr::SetMetaRgn, 8, nullptr, PlayMetaRegion, kState},
    {Emr::ExcludeClipRect, ClipRect::kSize, nullptr, PlayClipRect<ExcludeClipRect>, kDraws},
    {Emr::IntersectClipRect, ClipRect::kSize, nullptr, PlayClipRect<IntersectClipRect>, kDraws},
    {Emr::SelectClipPath, ClipPath::kSize, nullptr, PlayClipPath, kState},
};

}  // namespace

RecordFamily RegionRecords() {
    return {kKinds, std::size(kKinds)};
}

}  // namespace gdi::emf

// The records that transfer bitmaps: the blits (with or without a source
// bitmap, a mask, a parallelogram), the DIB calls, alpha blending and the
// transparent blit.

#include <cstring>
#include <iterator>

#include "platform/gdi/emf/EmfPlayer.h"
#include "platform/gdi/emf/RecordFields.h"
#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

// EMR_BITBLT, and the first 100 bytes of EMR_STRETCHBLT, EMR_MASKBLT,
// EMR_ALPHABLEND and EMR_TRANSPARENTBLT: bounds, the destination box, the
// raster operation (AlphaBlend: the blend function), the source origin, the
// source DC's transform and background colour, and the source bitmap; the
// longer ones add the source size (MaskBlt: the mask's origin) and MaskBlt
// its mask bitmap.
struct Blit {
    static constexpr uint32_t kDest = 24, kDestSize = 32, kRop = 40, kSource = 44,
                              kSourceXform = 52, kSourceBk = 76, kSourceSize = 100,
                              kMaskOrigin = 100;
    static constexpr DibFields kBitmap{80, 84, 88, 92, 96};
    static constexpr DibFields kMask{108, 112, 116, 120, 124};
    static constexpr uint32_t kSize = 100, kStretchSize = 108, kMaskSize = 128;
};
// EMR_PLGBLT: bounds, the parallelogram's three corners, the source box,
// the source DC's transform and background colour, the source bitmap, the
// mask's origin and the mask bitmap.
struct ParallelogramBlit {
    static constexpr uint32_t kCorners = 24, kSource = 48, kSourceSize = 56, kSourceXform = 64,
                              kSourceBk = 88, kMaskOrigin = 112, kSize = 140;
    static constexpr DibFields kBitmap{92, 96, 100, 104, 108};
    static constexpr DibFields kMask{120, 124, 128, 132, 136};
};
// EMR_SETDIBITSTODEVICE: bounds, the destination origin, the source box,
// the bitmap, the colour usage, the first scan line and the scan count.
struct SetDibits {
    static constexpr uint32_t kDest = 24, kSource = 32, kSourceSize = 40, kStartScan = 68,
                              kScans = 72, kSize = 76;
    static constexpr DibFields kBitmap{64, 48, 52, 56, 60};
};
// EMR_STRETCHDIBITS: bounds, the destination origin, the source box, the
// bitmap, the colour usage, the raster operation and the destination size.
struct StretchDibits {
    static constexpr uint32_t kDest = 24, kSource = 32, kSourceSize = 40, kRop = 68, kDestSize = 72,
                              kSize = 80;
    static constexpr DibFields kBitmap{64, 48, 52, 56, 60};
};

bool BlitSound(const RecordView& r) {
    return OptionalDibSound(r, Blit::kBitmap, r.U32(Blit::kBitmap.usage));
}

bool MaskBlitSound(const RecordView& r) {
    return BlitSound(r) && OptionalDibSound(r, Blit::kMask, r.U32(Blit::kMask.usage));
}

bool ParallelogramSound(const RecordView& r) {
    using R = ParallelogramBlit;
    return OptionalDibSound(r, R::kBitmap, r.U32(R::kBitmap.usage)) &&
           OptionalDibSound(r, R::kMask, r.U32(R::kMask.usage));
}

DibLayout SetDibitsLayout(const RecordView& r) {
    const DibFields& f = SetDibits::kBitmap;
    return DibLayout::Check(r, r.U32(f.offBmi), r.U32(f.cbBmi), r.U32(f.offBits), r.U32(f.cbBits),
                            r.U32(f.usage), r.U32(SetDibits::kScans));
}

bool SetDibitsSound(const RecordView& r) {
    return SetDibitsLayout(r).Ok();
}

bool StretchDibitsSound(const RecordView& r) {
    const DibFields& f = StretchDibits::kBitmap;
    // A pattern-only raster operation carries no bitmap.
    if (r.U32(f.cbBmi) == 0) return true;
    return DibLayout::Check(r, r.U32(f.offBmi), r.U32(f.cbBmi), r.U32(f.offBits), r.U32(f.cbBits),
                            r.U32(f.usage), 0, true)
        .Ok();
}

// A memory DC holding a bitmap copied from a record, for the blit records.
class SourceBitmap {
  public:
    SourceBitmap(HDC like, const DibCopy& dib) {
        if (!dib.Valid()) return;
        dc_ = CreateCompatibleDC(like);
        if (!dc_) return;
        void* bits = nullptr;
        bitmap_ = CreateDIBSection(dc_, static_cast<const BITMAPINFO*>(dib.Info()), dib.Usage(),
                                   &bits, nullptr, 0);
        if (!bitmap_ || !bits) return;
        const auto* h = static_cast<const BITMAPINFOHEADER*>(dib.Info());
        std::memcpy(bits, dib.Bits(), h->biSizeImage);
        old_ = SelectObject(dc_, bitmap_);
    }
    ~SourceBitmap() {
        if (dc_ && old_) SelectObject(dc_, old_);
        if (bitmap_) DeleteObject(bitmap_);
        if (dc_) DeleteDC(dc_);
    }
    SourceBitmap(const SourceBitmap&) = delete;
    SourceBitmap& operator=(const SourceBitmap&) = delete;
    HDC Dc() const { return old_ ? dc_ : nullptr; }

    // The source DC's transform and background colour, as recorded.
    void SetUp(const RecordView& r, uint32_t xformAt, uint32_t bkAt) const {
        const XFORM xf = XformAt(r, xformAt).ToXform();
        if (Affine::From(xf).Usable()) {
            SetGraphicsMode(dc_, GM_ADVANCED);
            SetWorldTransform(dc_, &xf);
        }
        SetBkColor(dc_, r.U32(bkAt));
    }

  private:
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
};

// A bitmap-only copy (for masks), not selected anywhere; deleted with it.
class MaskBitmap {
  public:
    explicit MaskBitmap(const DibCopy& dib) {
        if (!dib.Valid()) return;
        void* bits = nullptr;
        bmp_ = CreateDIBSection(nullptr, static_cast<const BITMAPINFO*>(dib.Info()), dib.Usage(),
                                &bits, nullptr, 0);
        if (!bmp_ || !bits) {
            if (bmp_) DeleteObject(bmp_);
            bmp_ = nullptr;
            return;
        }
        const auto* h = static_cast<const BITMAPINFOHEADER*>(dib.Info());
        std::memcpy(bits, dib.Bits(), h->biSizeImage);
    }
    ~MaskBitmap() {
        if (bmp_) DeleteObject(bmp_);
    }
    MaskBitmap(const MaskBitmap&) = delete;
    MaskBitmap& operator=(const MaskBitmap&) = delete;
    HBITMAP Get() const { return bmp_; }

  private:
    HBITMAP bmp_ = nullptr;
};

void PlayStretchDibits(EmfPlayer& p, const RecordView& r) {
    using R = StretchDibits;
    // Some recorders write transparency masks run-length compressed.
    const DibCopy dib = RecordDib(r, R::kBitmap, true);
    const POINT dst = PointAt(r, R::kDest), size = PointAt(r, R::kDestSize);
    const POINT src = PointAt(r, R::kSource), srcSize = PointAt(r, R::kSourceSize);
    if (r.U32(R::kBitmap.cbBmi) == 0) {
        PatBlt(p.Dc(), dst.x, dst.y, size.x, size.y, r.U32(R::kRop));
        return;
    }
    if (!dib.Valid()) return;
    StretchDIBits(p.Dc(), dst.x, dst.y, size.x, size.y, src.x, src.y, srcSize.x, srcSize.y,
                  dib.Bits(), static_cast<const BITMAPINFO*>(dib.Info()), dib.Usage(),
                  r.U32(R::kRop));
}

void PlaySetDibits(EmfPlayer& p, const RecordView& r) {
    using R = SetDibits;
    const DibCopy dib(r, SetDibitsLayout(r));
    if (!dib.Valid()) return;
    const POINT dst = PointAt(r, R::kDest), src = PointAt(r, R::kSource);
    SetDIBitsToDevice(p.Dc(), dst.x, dst.y, r.U32(R::kSourceSize), r.U32(R::kSourceSize + 4), src.x,
                      src.y, r.U32(R::kStartScan), r.U32(R::kScans), dib.Bits(),
                      static_cast<const BITMAPINFO*>(dib.Info()), dib.Usage());
}

void PlayParallelogram(EmfPlayer& p, const RecordView& r) {
    using R = ParallelogramBlit;
    const DibCopy dib = RecordDib(r, R::kBitmap);
    const DibCopy mask = RecordDib(r, R::kMask);
    if (!dib.Valid()) return;
    SourceBitmap src(p.Dc(), dib);
    if (!src.Dc()) return;
    src.SetUp(r, R::kSourceXform, R::kSourceBk);
    const POINT dst[3] = {PointAt(r, R::kCorners), PointAt(r, R::kCorners + 8),
                          PointAt(r, R::kCorners + 16)};
    const POINT from = PointAt(r, R::kSource), size = PointAt(r, R::kSourceSize);
    const MaskBitmap maskBmp(mask);
    PlgBlt(p.Dc(), dst, src.Dc(), from.x, from.y, size.x, size.y, maskBmp.Get(),
           r.I32(R::kMaskOrigin), r.I32(R::kMaskOrigin + 4));
}

void PlayBlit(EmfPlayer& p, const RecordView& r) {
    using R = Blit;
    const auto kind = static_cast<Emr>(r.Type());
    HDC dc = p.Dc();
    const POINT at = PointAt(r, R::kDest), size = PointAt(r, R::kDestSize);
    const int x = at.x, y = at.y, w = size.x, h = size.y;
    const uint32_t rop = r.U32(R::kRop);
    const POINT s = PointAt(r, R::kSource);
    const POINT ss = PointAt(r, R::kSourceSize);
    const DibCopy dib = RecordDib(r, R::kBitmap);
    if (r.U32(R::kBitmap.cbBmi) == 0) {
        if (kind == Emr::BitBlt || kind == Emr::StretchBlt) PatBlt(dc, x, y, w, h, rop);
        if (kind == Emr::MaskBlt) {
            const MaskBitmap mask(RecordDib(r, R::kMask));
            MaskBlt(dc, x, y, w, h, nullptr, 0, 0, mask.Get(), ss.x, ss.y, rop);
        }
        return;
    }
    if (!dib.Valid()) return;
    SourceBitmap src(dc, dib);
    if (!src.Dc()) return;
    src.SetUp(r, R::kSourceXform, R::kSourceBk);
    switch (kind) {
        case Emr::BitBlt:
            BitBlt(dc, x, y, w, h, src.Dc(), s.x, s.y, rop);
            break;
        case Emr::StretchBlt:
            StretchBlt(dc, x, y, w, h, src.Dc(), s.x, s.y, ss.x, ss.y, rop);
            break;
        case Emr::AlphaBlend: {
            BLENDFUNCTION bf;
            std::memcpy(&bf, r.At(R::kRop, 4), 4);
            AlphaBlend(dc, x, y, w, h, src.Dc(), s.x, s.y, ss.x, ss.y, bf);
            break;
        }
        case Emr::TransparentBlt:
            TransparentBlt(dc, x, y, w, h, src.Dc(), s.x, s.y, ss.x, ss.y, rop);
            break;
        case Emr::MaskBlt: {
            const MaskBitmap mask(RecordDib(r, R::kMask));
            MaskBlt(dc, x, y, w, h, src.Dc(), s.x, s.y, mask.Get(), ss.x, ss.y, rop);
            break;
        }
        default:
            break;
    }
}

constexpr Effect kDraws = Effect::kDraws;

constexpr RecordKind kKinds[] = {
    {Emr::BitBlt, Blit::kSize, BlitSound, PlayBlit, kDraws},
    {Emr::StretchBlt, Blit::kStretchSize, BlitSound, PlayBlit, kDraws},
    {Emr::MaskBlt, Blit::kMaskSize, MaskBlitSound, PlayBlit, kDraws},
    {Emr::AlphaBlend, Blit::kStretchSize, BlitSound, PlayBlit, kDraws},
    {Emr::TransparentBlt, Blit::kStretchSize, BlitSound, PlayBlit, kDraws},
    {Emr::PlgBlt, ParallelogramBlit::kSize, ParallelogramSound, PlayParallelogram, kDraws},
    {Emr::SetDiBitsToDevice, SetDibits::kSize, SetDibitsSound, PlaySetDibits, kDraws},
    {Emr::StretchDiBits, StretchDibits::kSize, StretchDibitsSound, PlayStretchDibits, kDraws},
};

}  // namespace

RecordFamily BitmapRecords() {
    return {kKinds, std::size(kKinds)};
}

}  // namespace gdi::emf

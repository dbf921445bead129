// EMF_render: one self-contained render per call; nothing survives it but the
// returned array. The picture is played into the caller's own pixels where
// that gives the same bytes (TargetView, PinnedDib), else into a CDIB that
// is then copied.

#include <algorithm>
#include <cstdint>

#include "pixmeld/CDIB.h"
#include "pixmeld/PinnedDib.h"
#include "pixmeld/Pixmeld.h"
#include "pixmeld/TargetView.h"

namespace {

constexpr int kBitCount = 24;

// Builds the packed DIB in a new Java array: header, colour table, pixels.
jbyteArray PackedDib(JNIEnv* env, const pixmeld::CDIB& dib) {
    const uint64_t length = dib.InfoSize() + uint64_t{dib.ImageSize()};
    if (length > INT32_MAX) return nullptr;
    jbyteArray array = env->NewByteArray(static_cast<jsize>(length));
    if (!array) return nullptr;
    env->SetByteArrayRegion(array, 0, 40, reinterpret_cast<const jbyte*>(dib.Info()));
    if (dib.ColourTableSize() > 0) {
        env->SetByteArrayRegion(array, 40, static_cast<jsize>(dib.ColourTableSize()),
                                reinterpret_cast<const jbyte*>(dib.Info()->bmiColors));
    }
    env->SetByteArrayRegion(array, static_cast<jsize>(dib.InfoSize()),
                            static_cast<jsize>(dib.ImageSize()),
                            static_cast<const jbyte*>(dib.Bits()));
    return array;
}

// Maps the source window onto the whole bitmap selected in `dc` (width x
// height pixels).
void MapSource(HDC dc, const RECT& source, int sourceWidth, int sourceHeight, int width,
               int height) {
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, source.left, source.top, nullptr);
    SetWindowExtEx(dc, sourceWidth, sourceHeight, nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetViewportExtEx(dc, width, height, nullptr);
}

// Fills the source window with the background, clips to the destination
// (in the bitmap's device units) and plays the metafile.
void Play(HDC dc, HENHMETAFILE emf, const RECT& source, const RECT& destination, const RECT& page,
          COLORREF background) {
    if (HBRUSH brush = CreateSolidBrush(background)) {
        FillRect(dc, &source, brush);
        DeleteObject(brush);
    }
    if (HRGN clip = CreateRectRgnIndirect(&destination)) {
        SelectClipRgn(dc, clip);
        DeleteObject(clip);
    }
    PlayEnhMetaFile(dc, emf, &page);
}

// Whether the background fill of the source window covers every pixel of
// the bitmap, as it does unless the window's mapping is degenerate. A new
// bitmap is black, and a view of the target must be too where the fill
// leaves it alone.
bool FillCoversBitmap(HDC dc, const RECT& source, int width, int height) {
    POINT probe{0, 0};
    if (!DPtoLP(dc, &probe, 1)) return false;
    POINT p[2] = {{source.left, source.top}, {source.right, source.bottom}};
    LPtoDP(dc, p, 2);
    return std::min(p[0].x, p[1].x) <= 0 && std::min(p[0].y, p[1].y) <= 0 &&
           std::max(p[0].x, p[1].x) >= width && std::max(p[0].y, p[1].y) >= height;
}

}  // namespace

extern "C" jbyteArray EMF_render(JNIEnv* env, HDC target, const BYTE* data, UINT size, RECT source,
                                 RECT destination, RECT page, COLORREF background) {
    const int64_t width = int64_t{destination.right} - destination.left;
    const int64_t height = int64_t{destination.bottom} - destination.top;
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return nullptr;
    // The source window may be empty or flipped, but its extents must fit the
    // mapping's 32 bits: a Java caller's saturated values can span 2^32.
    const int64_t sourceWidth = int64_t{source.right} - source.left;
    const int64_t sourceHeight = int64_t{source.bottom} - source.top;
    auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!fits(sourceWidth) || !fits(sourceHeight)) return nullptr;
    // Sizes the off-screen bitmap would refuse are refused on every path.
    if (!pixmeld::CDIB::Fits(width, height)) return nullptr;

    HENHMETAFILE emf = SetEnhMetaFileBits(size, data);
    if (!emf) return nullptr;

    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const int sw = static_cast<int>(sourceWidth), sh = static_cast<int>(sourceHeight);
    // A native caller's bitmap, where it qualifies, is played into directly.
    pixmeld::TargetView view;
    if (!env && target && view.Open(target, destination)) {
        MapSource(view.Dc(), source, sw, sh, w, h);
        if (!FillCoversBitmap(view.Dc(), source, w, h)) view.Blank();
        Play(view.Dc(), emf, source, destination, page, background);
        DeleteEnhMetaFile(emf);
        return nullptr;
    }

    // A Java caller's array, where the picture is small, is drawn into directly.
    if (env && !target &&
        pixmeld::CDIB::ImageSizeFor(w, h, kBitCount) <= pixmeld::PinnedDib::kMaxPinnedBytes) {
        jbyteArray array = env->NewByteArray(
            static_cast<jsize>(40 + pixmeld::CDIB::ImageSizeFor(w, h, kBitCount)));
        if (!array) {
            DeleteEnhMetaFile(emf);
            return nullptr;
        }
        pixmeld::PinnedDib pinned;
        if (pinned.Open(env, array, w, h)) {
            MapSource(pinned.Dc(), source, sw, sh, w, h);
            Play(pinned.Dc(), emf, source, destination, page, background);
            pinned.Release();
            DeleteEnhMetaFile(emf);
            return array;
        }
        env->DeleteLocalRef(array);
    }

    pixmeld::CDIB dib;
    if (!dib.Create(w, h, kBitCount)) {
        DeleteEnhMetaFile(emf);
        return nullptr;
    }
    MapSource(dib.Dc(), source, sw, sh, w, h);
    Play(dib.Dc(), emf, source, destination, page, background);
    DeleteEnhMetaFile(emf);

    if (target) {
        StretchDIBits(target, destination.left, destination.top, w, h, 0, 0, w, h, dib.Bits(),
                      dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    }

    jbyteArray result = env ? PackedDib(env, dib) : nullptr;
    dib.Release();
    return result;
}

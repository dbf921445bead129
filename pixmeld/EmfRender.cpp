// EMF_render: one self-contained render per call; nothing survives it but the
// returned array. The picture is played into the caller's own pixels where
// that gives the same bytes (TargetView, PinnedDib), else into a CDIB that
// is then copied.

#include "pixmeld/Render.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "pixmeld/CDIB.h"
#include "pixmeld/PinnedDib.h"
#include "pixmeld/Pixmeld.h"
#include "pixmeld/TargetView.h"

namespace {

// This depth has no colour table, so the pixels follow the 40-byte header directly.
constexpr int kBitCount = 24;

// Builds the packed DIB in a new Java array: header, colour table, pixels.
jbyteArray PackedDib(JNIEnv* env, const pixmeld::CDIB& dib) {
    const uint64_t length = dib.InfoSize() + uint64_t{dib.ImageSize()};
    // Java array lengths are signed 32-bit, so a longer DIB cannot be returned.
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

// Fills the source window with the background and clips to the destination
// (in the bitmap's device units), before the metafile is played.
void Prepare(HDC dc, const RECT& source, const RECT& destination, COLORREF background) {
    if (HBRUSH brush = CreateSolidBrush(background)) {
        FillRect(dc, &source, brush);
        DeleteObject(brush);
    }
    if (HRGN clip = CreateRectRgnIndirect(&destination)) {
        SelectClipRgn(dc, clip);
        DeleteObject(clip);
    }
}

void Play(HDC dc, HENHMETAFILE emf, const RECT& source, const RECT& destination, const RECT& page,
          COLORREF background) {
    Prepare(dc, source, destination, background);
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

struct DeleteMetafile {
    void operator()(HENHMETAFILE__* emf) const { DeleteEnhMetaFile(emf); }
};
using Metafile = std::unique_ptr<HENHMETAFILE__, DeleteMetafile>;

}  // namespace

namespace pixmeld {

bool Accepts(const RECT& source, const RECT& destination) {
    const int64_t width = int64_t{destination.right} - destination.left;
    const int64_t height = int64_t{destination.bottom} - destination.top;
    if (width <= 0 || height <= 0 || width > INT32_MAX || height > INT32_MAX) return false;
    // The source window may be empty or flipped, but its extents must fit the
    // mapping's 32 bits: a Java caller's saturated values can span 2^32.
    const int64_t sourceWidth = int64_t{source.right} - source.left;
    const int64_t sourceHeight = int64_t{source.bottom} - source.top;
    auto fits = [](int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; };
    if (!fits(sourceWidth) || !fits(sourceHeight)) return false;
    // Sizes the off-screen bitmap would refuse are refused on every path.
    return CDIB::Fits(width, height);
}

jbyteArray Render(JNIEnv* env, HDC target, HENHMETAFILE handle, RECT source, RECT destination,
                  RECT page, COLORREF background) {
    const Metafile emf(handle);
    const int w = destination.right - destination.left, h = destination.bottom - destination.top;
    const int sw = source.right - source.left, sh = source.bottom - source.top;
    // A native caller's bitmap, where it qualifies, is played into directly.
    TargetView view;
    if (!env && target && view.Open(target, destination)) {
        MapSource(view.Dc(), source, sw, sh, w, h);
        if (!FillCoversBitmap(view.Dc(), source, w, h)) view.Blank();
        Play(view.Dc(), emf.get(), source, destination, page, background);
        return nullptr;
    }

    // A Java caller's array is drawn into directly.
    if (env && !target) {
        jbyteArray array =
            env->NewByteArray(static_cast<jsize>(40 + CDIB::ImageSizeFor(w, h, kBitCount)));
        if (!array) return nullptr;
        PinnedDib pinned;
        if (pinned.Open(env, array, w, h)) {
            MapSource(pinned.Dc(), source, sw, sh, w, h);
            Prepare(pinned.Dc(), source, destination, background);
            const bool played = pinned.Play(emf.get(), page);
            pinned.Release();
            if (played) return array;
        }
        env->DeleteLocalRef(array);
        // The VM ran out of memory pinning it again: its error is the answer.
        if (env->ExceptionCheck()) return nullptr;
    }

    CDIB dib;
    if (!dib.Create(w, h, kBitCount)) return nullptr;
    MapSource(dib.Dc(), source, sw, sh, w, h);
    Play(dib.Dc(), emf.get(), source, destination, page, background);
    if (target) {
        StretchDIBits(target, destination.left, destination.top, w, h, 0, 0, w, h, dib.Bits(),
                      dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    }
    return env ? PackedDib(env, dib) : nullptr;
}

}  // namespace pixmeld

extern "C" jbyteArray EMF_render(JNIEnv* env, HDC target, const BYTE* data, UINT size, RECT source,
                                 RECT destination, RECT page, COLORREF background) {
    if (!pixmeld::Accepts(source, destination)) return nullptr;
    HENHMETAFILE emf = SetEnhMetaFileBits(size, data);
    if (!emf) return nullptr;
    return pixmeld::Render(env, target, emf, source, destination, page, background);
}

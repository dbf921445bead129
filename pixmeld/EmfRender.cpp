// EMF_render: one self-contained render per call; nothing survives it but the
// returned array.

#include <cstdint>

#include "pixmeld/CDIB.h"
#include "pixmeld/Pixmeld.h"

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

    HENHMETAFILE emf = SetEnhMetaFileBits(size, data);
    if (!emf) return nullptr;

    pixmeld::CDIB dib;
    if (!dib.Create(static_cast<int>(width), static_cast<int>(height), kBitCount)) {
        DeleteEnhMetaFile(emf);
        return nullptr;
    }
    HDC dc = dib.Dc();

    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, source.left, source.top, nullptr);
    SetWindowExtEx(dc, static_cast<int>(sourceWidth), static_cast<int>(sourceHeight), nullptr);
    SetViewportOrgEx(dc, 0, 0, nullptr);
    SetViewportExtEx(dc, static_cast<int>(width), static_cast<int>(height), nullptr);

    if (HBRUSH brush = CreateSolidBrush(background)) {
        FillRect(dc, &source, brush);
        DeleteObject(brush);
    }

    // The clip region is in the bitmap's device units.
    if (HRGN clip = CreateRectRgnIndirect(&destination)) {
        SelectClipRgn(dc, clip);
        DeleteObject(clip);
    }

    PlayEnhMetaFile(dc, emf, &page);
    DeleteEnhMetaFile(emf);

    if (target) {
        StretchDIBits(target, destination.left, destination.top, static_cast<int>(width),
                      static_cast<int>(height), 0, 0, static_cast<int>(width),
                      static_cast<int>(height), dib.Bits(), dib.Info(), DIB_RGB_COLORS, SRCCOPY);
    }

    jbyteArray result = env ? PackedDib(env, dib) : nullptr;
    dib.Release();
    return result;
}

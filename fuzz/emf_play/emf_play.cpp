// Feeds arbitrary bytes to SetEnhMetaFileBits and plays whatever is accepted
// into a small 24-bit DIB, mapped the way Pixmeld maps it (the header's
// bounds stretched over the bitmap, the bitmap as the clip region).

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/gdi/Gdi.h"

// fontconfig keeps its configuration for the life of the process; that is
// not a leak of ours.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    HENHMETAFILE emf = SetEnhMetaFileBits(static_cast<UINT>(size), data);
    if (!emf) return 0;
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(emf, sizeof(header), &header);

    constexpr int kSize = 48;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = kSize;
    info.bmiHeader.biHeight = kSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = bmp ? SelectObject(dc, bmp) : nullptr;
    if (old) {
        const RECT& b = header.rclBounds;
        const int w =
            static_cast<int>(std::clamp<int64_t>(int64_t{b.right} - b.left, -1 << 24, 1 << 24));
        const int h =
            static_cast<int>(std::clamp<int64_t>(int64_t{b.bottom} - b.top, -1 << 24, 1 << 24));
        SetMapMode(dc, MM_ANISOTROPIC);
        SetWindowOrgEx(dc, b.left, b.top, nullptr);
        SetWindowExtEx(dc, w == 0 ? 1 : w, h == 0 ? 1 : h, nullptr);
        SetViewportExtEx(dc, kSize, kSize, nullptr);
        HRGN clip = CreateRectRgn(0, 0, kSize, kSize);
        SelectClipRgn(dc, clip);
        DeleteObject(clip);
        PlayEnhMetaFile(dc, emf, &b);
        SelectObject(dc, old);
    }
    if (bmp) DeleteObject(bmp);
    DeleteDC(dc);
    DeleteEnhMetaFile(emf);
    return 0;
}

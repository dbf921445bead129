// Reading device-independent bitmaps from outside bytes (API callers and
// metafile records). Every size is computed in 64 bits and checked against
// the bytes really available before anything is read.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Palette.h"

namespace gdi {

struct DibInfo {
    int width = 0;
    int height = 0;  // always positive
    bool topDown = false;
    int bpp = 0;
    DWORD compression = BI_RGB;
    size_t headerSize = 0;  // biSize
    size_t infoBytes = 0;   // header + masks + colour table
    std::vector<RGBQUAD> colors;
    DWORD masks[3] = {0, 0, 0};
    bool hasMasks = false;
    size_t stride = 0;
    size_t imageBytes = 0;  // bytes of uncompressed bits; for RLE, biSizeImage
};

// Parses a BITMAPINFO of which `available` bytes may be read. With
// DIB_PAL_COLORS the colour table holds indices into `palette` (the default
// palette when null). False for anything malformed or too large.
bool ParseDibInfo(const void* info, size_t available, UINT usage, const Palette* palette,
                  DibInfo& out);
// Makes a bitmap holding the DIB (RLE decoded, same bit depth otherwise);
// null when `bitsAvailable` is too short.
std::shared_ptr<Bitmap> BitmapFromDib(const DibInfo& info, const void* bits, size_t bitsAvailable);
// The DIB's pixels read where they lie, for a call that only reads them and
// is done with them before it returns (a run-length DIB is still decoded
// into a bitmap of its own). Null as for BitmapFromDib.
std::shared_ptr<const Bitmap> DibInPlace(const DibInfo& info, const void* bits,
                                         size_t bitsAvailable);

}  // namespace gdi

#pragma once
// Where a device-independent bitmap embedded in a record lies, checked
// against the record's bytes. A layout that is not Ok() must not be drawn:
// its header lies about its size, its bits fall outside the record or it is
// larger than we are willing to expand.

#include <cstdint>
#include <vector>

#include "platform/gdi/emf/RecordView.h"

namespace gdi::emf {

struct DibLayout {
    // Bitmaps larger than this many pixels are refused: 64 Mpx is 256 MB at
    // 32 bits, well beyond any picture a drawing program embeds.
    static constexpr uint64_t kMaxPixels = uint64_t{1} << 26;

    bool ok = false;
    int32_t width = 0;
    int32_t height = 0;  // as stored: negative for top-down rows
    uint16_t bitCount = 0;
    uint32_t compression = 0;
    uint32_t colours = 0;         // colour table entries the header asks for
    uint32_t coloursPresent = 0;  // entries really in the record
    uint32_t usage = 0;           // 0 RGB colours, 1 palette indices
    bool core = false;            // a 12-byte core header with 3-byte colours
    bool masks = false;           // three channel masks follow the 40-byte header
    uint32_t masksOffset = 0;     // absolute offset of the masks in the record
    uint32_t tableOffset = 0;     // absolute offset of the colour table
    uint32_t bitsOffset = 0;
    uint64_t stride = 0;
    uint64_t rows = 0;            // rows the bits must hold
    uint32_t runLengthBytes = 0;  // compressed bits of a run-length bitmap, else 0

    bool Ok() const { return ok; }

    // rowsNeeded: 0 for the whole bitmap, else the number of scan lines the
    // record claims to carry (SetDIBitsToDevice). runLength admits bottom-up
    // RLE8 and RLE4 bitmaps, which only StretchDIBits takes as they are.
    static DibLayout Check(const RecordView& r, uint32_t offBmi, uint32_t cbBmi, uint32_t offBits,
                           uint32_t cbBits, uint32_t usage, uint64_t rowsNeeded = 0,
                           bool runLength = false);
};

// A bitmap copied out of a record into the plain form every GDI call accepts:
// a 40-byte header (with masks and a full colour table behind it) and bits
// covering every row, zero-padded where the record carried fewer scan lines.
// A run-length bitmap keeps its compressed bits, biSizeImage their count.
class DibCopy {
  public:
    // Empty (Valid() false) when the layout is not Ok.
    DibCopy(const RecordView& r, const DibLayout& layout);

    bool Valid() const { return !info_.empty(); }
    const void* Info() const { return info_.data(); }  // a BITMAPINFO
    const void* Bits() const { return bits_.data(); }
    uint32_t Usage() const { return usage_; }
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }  // absolute
    // Header, masks, colour table and bits in one block (a packed DIB).
    std::vector<uint8_t> Packed() const;
    // For a 1-bit bitmap, its rows top-down, each padded to 16 bits, as a
    // monochrome device bitmap takes them; empty for other depths.
    std::vector<uint8_t> MonoRows() const;

  private:
    std::vector<uint32_t> info_;  // 32-bit units keep the header aligned
    std::vector<uint8_t> bits_;
    uint32_t usage_ = 0;
    size_t infoBytes_ = 0;  // header, masks and colour table in use
    uint64_t stride_ = 0;
    bool topDown_ = false;
    uint16_t bitCount_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace gdi::emf

/*
 * Validates a device-independent bitmap embedded in a metafile record and rebuilds it as a
 * self-contained copy in one uniform layout. Check reads the header through the bounds-checked
 * record view and works out where masks, colours and pixel rows lie, without copying them. DibCopy
 * takes that layout together with the same record, since the offsets mean nothing elsewhere, and
 * writes a 40-byte header, optional masks, colour table and bits. Packed and MonoRows then work
 * from the copy alone.
 */
#include "platform/gdi/emf/DibLayout.h"

#include <algorithm>
#include <cstring>

namespace gdi::emf {

namespace {
constexpr uint32_t kBiRgb = 0;
constexpr uint32_t kBiRle8 = 1;
constexpr uint32_t kBiRle4 = 2;
constexpr uint32_t kBiBitfields = 3;
constexpr uint32_t kCoreHeader = 12;
}  // namespace

DibLayout DibLayout::Check(const RecordView& r, uint32_t offBmi, uint32_t cbBmi, uint32_t offBits,
                           uint32_t cbBits, uint32_t usage, uint64_t rowsNeeded, bool runLength) {
    DibLayout d;
    if (cbBmi < kCoreHeader || !r.Has(offBmi, cbBmi) || !r.Has(offBits, cbBits)) return d;
    const uint32_t biSize = r.U32(offBmi);
    if (biSize > cbBmi) return d;
    uint16_t planes = 0;
    uint32_t clrUsed = 0;
    if (biSize == kCoreHeader) {
        // The old core header: 16-bit sizes, always bottom-up, no
        // compression, colours as 3-byte triples.
        d.core = true;
        d.width = r.U16(offBmi + 4);
        d.height = r.U16(offBmi + 6);
        planes = r.U16(offBmi + 8);
        d.bitCount = r.U16(offBmi + 10);
        d.compression = kBiRgb;
    } else {
        if (biSize < 40) return d;
        d.width = r.I32(offBmi + 4);
        d.height = r.I32(offBmi + 8);
        planes = r.U16(offBmi + 12);
        d.bitCount = r.U16(offBmi + 14);
        d.compression = r.U32(offBmi + 16);
        clrUsed = r.U32(offBmi + 32);
    }
    // 2 marks a monochrome pattern that carries no colour table.
    if (usage > 2) return d;
    // Later steps test the raw usage, because d.usage no longer tells a pattern without a table
    // from one with RGB colours.
    d.usage = usage == 2 ? 0 : usage;
    // INT32_MIN is refused because its magnitude does not fit the int32_t height that DibCopy
    // keeps.
    if (d.width <= 0 || d.height == 0 || d.height == INT32_MIN || planes != 1) return d;
    switch (d.bitCount) {
        case 1:
        case 4:
        case 8:
        case 16:
        case 24:
        case 32:
            break;
        default:
            return d;
    }
    const uint64_t absHeight = static_cast<uint64_t>(d.height < 0 ? -int64_t{d.height} : d.height);
    if (static_cast<uint64_t>(d.width) * absHeight > kMaxPixels) return d;
    if (d.compression == kBiBitfields) {
        if (d.bitCount != 16 && d.bitCount != 32) return d;
        d.masks = true;
        // Headers of 52 bytes and more carry the masks themselves.
        d.masksOffset = biSize >= 52 ? offBmi + 40 : offBmi + biSize;
        if (biSize < 52 && !r.Has(d.masksOffset, 12)) return d;
        // The masks must also end inside the header block, not merely inside the record: a 40-byte
        // header needs cbBmi of at least 52.
        if (uint64_t{d.masksOffset} + 12 > uint64_t{offBmi} + cbBmi) return d;
    } else if (d.compression == kBiRle8 || d.compression == kBiRle4) {
        // Run-length rows are always bottom-up, in a depth of their own.
        if (!runLength || d.height < 0 || cbBits == 0) return d;
        if (d.bitCount != (d.compression == kBiRle8 ? 8 : 4)) return d;
        d.runLengthBytes = cbBits;
    } else if (d.compression != kBiRgb) {
        return d;  // embedded JPEG/PNG images are not drawn
    }
    if (d.bitCount <= 8) {
        const uint32_t full = 1u << d.bitCount;
        d.colours = clrUsed == 0 ? full : std::min(clrUsed, full);
    }
    d.tableOffset = offBmi + biSize + (d.masks && biSize < 52 ? 12 : 0);
    const uint32_t entry = usage == 1 ? 2 : d.core ? 3 : 4;
    if (usage == 2 && d.bitCount != 1) return d;
    // The min keeps the unsigned subtraction from wrapping when the table would start past the end
    // of the block.
    const uint64_t tableRoom =
        uint64_t{offBmi} + cbBmi - std::min<uint64_t>(d.tableOffset, uint64_t{offBmi} + cbBmi);
    // A short table is accepted: an 8-bit image with a 40-byte header and cbBmi of 440 has room
    // for 100 of its 256 colours, and DibCopy leaves the other 156 zero.
    d.coloursPresent =
        usage == 2 ? 0 : static_cast<uint32_t>(std::min<uint64_t>(d.colours, tableRoom / entry));
    // Rows are padded to 4 bytes: 10 pixels at 24 bits are 240 bits, giving a stride of 32.
    d.stride = ((static_cast<uint64_t>(d.width) * d.bitCount + 31) / 32) * 4;
    d.rows = rowsNeeded == 0 ? absHeight : std::min(rowsNeeded, absHeight);
    // Run-length data has no size predictable from the dimensions, so only plain rows are measured
    // against cbBits.
    if (d.runLengthBytes == 0 && d.stride * d.rows > cbBits) return d;
    d.bitsOffset = offBits;
    d.ok = true;
    return d;
}

DibCopy::DibCopy(const RecordView& r, const DibLayout& d) {
    if (!d.Ok()) return;
    const uint64_t absHeight = static_cast<uint64_t>(d.height < 0 ? -int64_t{d.height} : d.height);
    // 40-byte header, three masks, 256 colours of 4 bytes: 1076 bytes.
    info_.assign((40 + 12 + 256 * 4) / 4, 0);
    uint8_t* p = reinterpret_cast<uint8_t*>(info_.data());
    auto put32 = [&](size_t off, uint32_t v) { std::memcpy(p + off, &v, 4); };
    auto put16 = [&](size_t off, uint16_t v) { std::memcpy(p + off, &v, 2); };
    put32(0, 40);
    put32(4, static_cast<uint32_t>(d.width));
    put32(8, static_cast<uint32_t>(d.height));
    put16(12, 1);
    put16(14, d.bitCount);
    put32(16, d.compression);
    // The size covers the full height even if the record carried fewer rows, matching the length
    // of bits_.
    put32(20, d.runLengthBytes ? d.runLengthBytes : static_cast<uint32_t>(d.stride * absHeight));
    put32(32, d.colours);
    size_t table = 40;
    if (d.masks) {
        std::memcpy(p + 40, r.At(d.masksOffset, 12), 12);
        table = 52;
    }
    const uint32_t entry = d.usage == 1 ? 2 : 4;
    // Core triples are widened to 4-byte entries whose last byte stays zero; 2-byte palette
    // indices are copied unchanged below.
    if (d.core && d.usage == 0) {
        const uint8_t* triples = r.At(d.tableOffset, uint64_t{d.coloursPresent} * 3);
        for (uint32_t i = 0; triples && i < d.coloursPresent; ++i)
            std::memcpy(p + table + size_t{i} * 4, triples + size_t{i} * 3, 3);
    } else if (d.coloursPresent > 0) {
        std::memcpy(p + table, r.At(d.tableOffset, uint64_t{d.coloursPresent} * entry),
                    size_t{d.coloursPresent} * entry);
    }
    // Rows not carried stay zero. With 5 of 8 rows present, a bottom-up image lacks its top 3 and
    // a top-down one its bottom 3.
    bits_.assign(d.runLengthBytes ? d.runLengthBytes : d.stride * absHeight, 0);
    const uint64_t carried = d.runLengthBytes ? d.runLengthBytes : d.stride * d.rows;
    if (carried > 0) std::memcpy(bits_.data(), r.At(d.bitsOffset, carried), carried);
    usage_ = d.usage;
    // Only the used part of info_ counts, so Packed puts the bits straight after the last colour:
    // 48 bytes for a two-colour image without masks.
    infoBytes_ = table + size_t{d.colours} * entry;
    stride_ = d.stride;
    topDown_ = d.height < 0;
    bitCount_ = d.bitCount;
    width_ = d.width;
    height_ = static_cast<int32_t>(absHeight);
}

std::vector<uint8_t> DibCopy::Packed() const {
    if (!Valid()) return {};
    const auto* info = reinterpret_cast<const uint8_t*>(info_.data());
    std::vector<uint8_t> out(info, info + infoBytes_);
    out.insert(out.end(), bits_.begin(), bits_.end());
    return out;
}

// Returns rows top-down, padded to 16 bits, with the colour table ignored. Check admits run-length
// data only at 4 or 8 bits, so 1-bit data can be indexed by stride.
std::vector<uint8_t> DibCopy::MonoRows() const {
    if (!Valid() || bitCount_ != 1) return {};
    // A width of 10 gives 2 bytes here against a stride of 4, so the rows must be copied one by
    // one.
    const size_t rowBytes = (static_cast<size_t>(width_) + 15) / 16 * 2;
    std::vector<uint8_t> out(rowBytes * static_cast<size_t>(height_), 0);
    for (int32_t y = 0; y < height_; ++y) {
        const size_t src = static_cast<size_t>(topDown_ ? y : height_ - 1 - y) * stride_;
        std::memcpy(out.data() + static_cast<size_t>(y) * rowBytes, bits_.data() + src,
                    std::min<size_t>(rowBytes, stride_));
    }
    return out;
}

}  // namespace gdi::emf

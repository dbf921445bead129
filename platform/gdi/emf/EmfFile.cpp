/*
 * Accepts or refuses a metafile buffer and lists the records that can be played. EmfFile::Load
 * checks the header fields, copies the declared number of bytes, then walks that copy record by
 * record, using each size field to reach the next. Records go through RecordIsSound, which first
 * demands the minimum size from FixedSize and then hands variable-length kinds to helpers for
 * points, regions, text, bitmaps and gradients. Sound records are kept as parallel offset and size
 * entries and others are only counted, whereas a framing error discards the whole result.
 */
#include "platform/gdi/emf/EmfFile.h"

#include "platform/gdi/emf/DibLayout.h"
#include "platform/gdi/emf/EmrType.h"

namespace gdi::emf {

namespace {

constexpr uint32_t kSignature = 0x464D4520;  // " EMF"
// Load reads its last header field at offset 84, four bytes long, so 88 bytes are the least it can
// work with.
constexpr uint32_t kMinHeader = 88;
// EMR_SMALLTEXTOUT options: no clipping rectangle stored; one byte per character.
constexpr uint32_t kEtoNoRect = 0x100;
constexpr uint32_t kEtoSmallChars = 0x200;

// Smallest size of each kind the player reads: the fixed part of its layout.
uint32_t FixedSize(Emr type) {
    // These sizes cover the fields that RecordIsSound and the player read at constant offsets
    // without a further test. When the player starts reading another fixed field of a kind, its
    // entry here must grow to include it.
    switch (type) {
        case Emr::Header:
            return kMinHeader;
        case Emr::PolyBezier:
        case Emr::Polygon:
        case Emr::Polyline:
        case Emr::PolyBezierTo:
        case Emr::PolylineTo:
        case Emr::PolyBezier16:
        case Emr::Polygon16:
        case Emr::Polyline16:
        case Emr::PolyBezierTo16:
        case Emr::PolylineTo16:
        case Emr::PolyDraw:
        case Emr::PolyDraw16:
            // Type, size, a 16-byte bounds rectangle and the point count at 24; the points start
            // at 28.
            return 28;
        case Emr::PolyPolyline:
        case Emr::PolyPolygon:
        case Emr::PolyPolyline16:
        case Emr::PolyPolygon16:
            return 32;
        case Emr::SetWindowExtEx:
        case Emr::SetWindowOrgEx:
        case Emr::SetViewportExtEx:
        case Emr::SetViewportOrgEx:
        case Emr::SetBrushOrgEx:
        case Emr::OffsetClipRgn:
        case Emr::MoveToEx:
        case Emr::LineTo:
        case Emr::SetTextJustification:
            return 16;
        case Emr::Eof:
            return 20;
        case Emr::SetPixelV:
            return 20;
        case Emr::SetMapperFlags:
        case Emr::SetMapMode:
        case Emr::SetBkMode:
        case Emr::SetPolyFillMode:
        case Emr::SetRop2:
        case Emr::SetStretchBltMode:
        case Emr::SetTextAlign:
        case Emr::SetTextColor:
        case Emr::SetBkColor:
        case Emr::RestoreDc:
        case Emr::SelectObject:
        case Emr::DeleteObject:
        case Emr::SelectPalette:
        case Emr::SetArcDirection:
        case Emr::SetMiterLimit:
        case Emr::SelectClipPath:
        case Emr::SetIcmMode:
        case Emr::SetLayout:
            return 12;
        case Emr::ExcludeClipRect:
        case Emr::IntersectClipRect:
        case Emr::ScaleViewportExtEx:
        case Emr::ScaleWindowExtEx:
        case Emr::Ellipse:
        case Emr::Rectangle:
        case Emr::FillPath:
        case Emr::StrokeAndFillPath:
        case Emr::StrokePath:
        case Emr::ExtFloodFill:
        case Emr::CreateBrushIndirect:
            return 24;
        case Emr::SetWorldTransform:
            return 32;
        case Emr::ModifyWorldTransform:
            return 36;
        case Emr::CreatePen:
            return 28;
        case Emr::AngleArc:
            return 28;
        case Emr::RoundRect:
            return 32;
        case Emr::Arc:
        case Emr::Chord:
        case Emr::Pie:
        case Emr::ArcTo:
            return 40;
        case Emr::CreatePalette:
            return 16;
        case Emr::SetPaletteEntries:
            return 20;
        case Emr::ResizePalette:
            return 16;
        case Emr::GdiComment:
            return 12;
        case Emr::FillRgn:
            return 32;
        case Emr::FrameRgn:
            return 40;
        case Emr::InvertRgn:
        case Emr::PaintRgn:
            return 28;
        case Emr::ExtSelectClipRgn:
            return 16;
        case Emr::BitBlt:
            return 100;
        case Emr::StretchBlt:
        case Emr::AlphaBlend:
        case Emr::TransparentBlt:
            // The source extents at 100 and 104 make these 8 bytes longer than BitBlt.
            return 108;
        case Emr::MaskBlt:
            return 128;
        case Emr::PlgBlt:
            return 140;
        case Emr::SetDiBitsToDevice:
            return 76;
        case Emr::StretchDiBits:
            return 80;
        case Emr::ExtCreateFontIndirectW:
            // A 12-byte head and the 92 bytes of a LOGFONTW, which the player copies in one piece.
            return 104;
        case Emr::ExtTextOutA:
        case Emr::ExtTextOutW:
            return 76;
        case Emr::PolyTextOutA:
        case Emr::PolyTextOutW:
            return 40;
        case Emr::SmallTextOut:
            return 36;
        case Emr::CreateMonoBrush:
        case Emr::CreateDibPatternBrushPt:
            return 32;
        case Emr::ExtCreatePen:
            return 52;
        case Emr::GradientFill:
            return 36;
        default:
            return 8;
    }
}

bool RegionSound(const RecordView& r, uint64_t offData, uint64_t cbData) {
    // A region is a 32-byte header and nCount rectangles of 16 bytes.
    if (cbData < 32 || !r.Has(offData, cbData)) return false;
    const uint32_t headerSize = r.U32(offData);
    const uint32_t kind = r.U32(offData + 4);
    const uint64_t count = r.U32(offData + 8);
    // The type must be 1 (RDH_RECTANGLES), and the product is formed in 64 bits so that a huge
    // count cannot wrap. Two rectangles need 32 + 32 = 64 bytes; spare bytes after them are
    // accepted.
    return headerSize == 32 && kind == 1 && 32 + count * 16 <= cbData;
}

bool TextSound(const RecordView& r, uint64_t emrText, uint64_t charSize) {
    // The 40 bytes hold the reference point, character count, string offset, options, rectangle
    // and advance offset. Both offsets are measured from the start of the record, not from
    // emrText.
    if (!r.Has(emrText, 40)) return false;
    const uint64_t chars = r.U32(emrText + 8);
    const uint64_t offString = r.U32(emrText + 12);
    const uint64_t offDx = r.U32(emrText + 36);
    // An empty string passes whatever its offsets say, so readers must test the count before using
    // them.
    if (chars == 0) return true;
    if (!r.Has(offString, chars * charSize)) return false;
    // With ETO_PDY a pair per character is due, but some recorders write one
    // value per character; the player draws what the pairs reach.
    if (offDx != 0 && !r.Has(offDx, chars * 4)) return false;
    return true;
}

bool PointsSound(const RecordView& r, uint64_t countOff, uint64_t pointSize, uint64_t extra) {
    // extra adds bytes per point behind the point array: PolyDraw passes 1 for its type bytes, so
    // 3 points of 8 bytes need 27 bytes after the count.
    const uint64_t count = r.U32(countOff);
    return r.Has(countOff + 4, count * pointSize + count * extra);
}

bool PolyPolySound(const RecordView& r, uint64_t pointSize) {
    const uint64_t polys = r.U32(24);
    const uint64_t points = r.U32(28);
    // This test has to precede the loop, since it bounds polys by the bytes at hand.
    if (!r.Has(32, polys * 4 + points * pointSize)) return false;
    uint64_t sum = 0;
    for (uint64_t i = 0; i < polys; ++i) sum += r.U32(32 + i * 4);
    // The counts must add up exactly to the points stored, because the player passes both arrays
    // to GDI, which walks as many points as the counts name. Counts of 3 and 4 need a total of 7.
    return sum == points;
}

// An optional bitmap: absent when both its sizes are zero.
bool OptionalDibSound(const RecordView& r, uint32_t offBmi, uint32_t cbBmi, uint32_t offBits,
                      uint32_t cbBits, uint32_t usage) {
    if (cbBmi == 0) return true;
    return DibLayout::Check(r, offBmi, cbBmi, offBits, cbBits, usage).Ok();
}

bool GradientSound(const RecordView& r) {
    const uint64_t vertices = r.U32(24);
    const uint64_t items = r.U32(28);
    const uint32_t mode = r.U32(32);
    if (mode > 2) return false;
    // A triangle (mode 2) holds three 32-bit vertex indices and a rectangle two.
    const uint64_t itemSize = mode == 2 ? 12 : 8;
    const uint64_t itemsAt = 36 + vertices * 16;
    if (!r.Has(36, vertices * 16 + items * itemSize)) return false;
    // The item list is read as a flat row of indices: 2 triangles give 24 / 4 = 6 values, each of
    // which must name an existing vertex. With no vertices, any item fails.
    for (uint64_t i = 0; i < items * itemSize / 4; ++i) {
        if (r.U32(itemsAt + i * 4) >= vertices) return false;
    }
    return true;
}

}  // namespace

bool RecordIsSound(const RecordView& r) {
    const auto type = static_cast<Emr>(r.Type());
    // Later reads at fixed offsets rest on this test, so it comes before the switch.
    if (r.Size() < FixedSize(type)) return false;
    switch (type) {
        case Emr::PolyBezier:
        case Emr::Polygon:
        case Emr::Polyline:
        case Emr::PolyBezierTo:
        case Emr::PolylineTo:
            return PointsSound(r, 24, 8, 0);
        case Emr::PolyBezier16:
        case Emr::Polygon16:
        case Emr::Polyline16:
        case Emr::PolyBezierTo16:
        case Emr::PolylineTo16:
            return PointsSound(r, 24, 4, 0);
        case Emr::PolyDraw:
            return PointsSound(r, 24, 8, 1);
        case Emr::PolyDraw16:
            return PointsSound(r, 24, 4, 1);
        case Emr::PolyPolyline:
        case Emr::PolyPolygon:
            return PolyPolySound(r, 8);
        case Emr::PolyPolyline16:
        case Emr::PolyPolygon16:
            return PolyPolySound(r, 4);
        case Emr::CreatePalette:
            return r.Has(16, uint64_t{r.U16(14)} * 4);
        case Emr::SetPaletteEntries:
            return r.Has(20, uint64_t{r.U32(16)} * 4);
        case Emr::GdiComment:
            return r.Has(12, r.U32(8));
        case Emr::FillRgn:
        case Emr::InvertRgn:
        case Emr::PaintRgn:
            return RegionSound(r, type == Emr::FillRgn ? 32 : 28, r.U32(24));
        case Emr::FrameRgn:
            return RegionSound(r, 40, r.U32(24));
        case Emr::ExtSelectClipRgn:
            // RGN_COPY with no region data resets the clip.
            if (r.U32(8) == 0) return true;
            return RegionSound(r, 16, r.U32(8));
        case Emr::BitBlt:
        case Emr::StretchBlt:
        case Emr::AlphaBlend:
        case Emr::TransparentBlt:
            // The arguments are read in the order offset, size, offset, size from 84 on, while the
            // usage word sits before them at 80.
            return OptionalDibSound(r, r.U32(84), r.U32(88), r.U32(92), r.U32(96), r.U32(80));
        case Emr::MaskBlt:
            return OptionalDibSound(r, r.U32(84), r.U32(88), r.U32(92), r.U32(96), r.U32(80)) &&
                   OptionalDibSound(r, r.U32(112), r.U32(116), r.U32(120), r.U32(124), r.U32(108));
        case Emr::PlgBlt:
            return OptionalDibSound(r, r.U32(96), r.U32(100), r.U32(104), r.U32(108), r.U32(92)) &&
                   OptionalDibSound(r, r.U32(124), r.U32(128), r.U32(132), r.U32(136), r.U32(120));
        case Emr::SetDiBitsToDevice:
            return DibLayout::Check(r, r.U32(48), r.U32(52), r.U32(56), r.U32(60), r.U32(64),
                                    r.U32(72))
                .Ok();
        case Emr::StretchDiBits:
            // A pattern-only raster operation carries no bitmap.
            if (r.U32(52) == 0) return true;
            // Run-length bitmaps are admitted here alone, matching the player, which passes the
            // same flag for this kind.
            return DibLayout::Check(r, r.U32(48), r.U32(52), r.U32(56), r.U32(60), r.U32(64), 0,
                                    true)
                .Ok();
        case Emr::CreateMonoBrush:
        case Emr::CreateDibPatternBrushPt:
            return DibLayout::Check(r, r.U32(16), r.U32(20), r.U32(24), r.U32(28), r.U32(12)).Ok();
        case Emr::ExtCreatePen: {
            if (!r.Has(52, uint64_t{r.U32(48)} * 4)) return false;
            return OptionalDibSound(r, r.U32(12), r.U32(16), r.U32(20), r.U32(24), 0);
        }
        case Emr::ExtTextOutA:
            return TextSound(r, 36, 1);
        case Emr::ExtTextOutW:
            return TextSound(r, 36, 2);
        case Emr::PolyTextOutA:
        case Emr::PolyTextOutW: {
            const uint64_t strings = r.U32(36);
            if (!r.Has(40, strings * 40)) return false;
            const uint64_t charSize = type == Emr::PolyTextOutW ? 2 : 1;
            // Each string has its own 40-byte description, the first at 40; one bad string rejects
            // the whole record.
            for (uint64_t i = 0; i < strings; ++i) {
                if (!TextSound(r, 40 + i * 40, charSize)) return false;
            }
            return true;
        }
        case Emr::SmallTextOut: {
            const uint32_t options = r.U32(20);
            // Characters start at 36, or at 52 behind a rectangle. Ten one-byte characters with a
            // rectangle need 16 + 10 = 26 bytes after the fixed part.
            const uint64_t rect = (options & kEtoNoRect) ? 0 : 16;
            const uint64_t charSize = (options & kEtoSmallChars) ? 1 : 2;
            return r.Has(36, rect + uint64_t{r.U32(16)} * charSize);
        }
        case Emr::GradientFill:
            return GradientSound(r);
        default:
            return true;
    }
}

// Returns the file, or null with the reason in error; error may itself be null. The caller owns
// the result and may release data afterwards, since the records refer to the private copy.
std::unique_ptr<EmfFile> EmfFile::Load(const uint8_t* data, size_t size, EmfError* error) {
    auto fail = [&](EmfError e) {
        if (error) *error = e;
        return std::unique_ptr<EmfFile>();
    };
    if (data == nullptr || size < kMinHeader) return fail(EmfError::TooSmall);
    const RecordView head(data, size);
    if (head.U32(0) != static_cast<uint32_t>(Emr::Header)) return fail(EmfError::NotHeader);
    if (head.U32(40) != kSignature) return fail(EmfError::BadSignature);
    const uint32_t headerSize = head.U32(4);
    const uint32_t bytes = head.U32(48);
    // The buffer may be longer than the header says; the surplus is not copied.
    if (bytes > size || bytes < kMinHeader) return fail(EmfError::BadLength);
    if (headerSize < kMinHeader || headerSize % 4 != 0 || headerSize > bytes) {
        return fail(EmfError::BadHeaderSize);
    }
    const uint16_t handles = head.U16(56);
    if (handles == 0) return fail(EmfError::BadHandleCount);
    EmfHeaderInfo h;
    for (int i = 0; i < 4; ++i) {
        h.bounds[i] = head.I32(8 + 4 * i);
        h.frame[i] = head.I32(24 + 4 * i);
    }
    h.bytes = bytes;
    h.records = head.U32(52);
    h.handles = handles;
    h.device[0] = head.I32(72);
    h.device[1] = head.I32(76);
    h.millimeters[0] = head.I32(80);
    h.millimeters[1] = head.I32(84);
    h.headerSize = headerSize;
    // The player divides by the millimetres to place the frame, so zero or negative sizes are
    // refused here.
    if (h.device[0] <= 0 || h.device[1] <= 0 || h.millimeters[0] <= 0 || h.millimeters[1] <= 0) {
        return fail(EmfError::BadDeviceSize);
    }

    auto file = std::make_unique<EmfFile>();
    file->header_ = h;
    file->bytes_.assign(data, data + bytes);
    const uint8_t* base = file->bytes_.data();
    uint64_t off = 0;
    while (off < bytes) {
        if (bytes - off < 8) return fail(EmfError::RecordPastEnd);
        const RecordView at(base + off, bytes - off);
        const uint32_t type = at.U32(0);
        const uint32_t recSize = at.U32(4);
        // A size under 8 could leave the walk standing still at 0 or put the next record inside
        // this one's head.
        if (recSize < 8 || recSize % 4 != 0) return fail(EmfError::BadRecordSize);
        if (recSize > bytes - off) return fail(EmfError::RecordPastEnd);
        const RecordView rec(base + off, recSize);
        // Only the first record is the header; a later one is ignored.
        const bool misplacedHeader = off != 0 && type == static_cast<uint32_t>(Emr::Header);
        // The header record itself always lands at index 0: its size was already found to be at
        // least 88 and a multiple of 4.
        if (!misplacedHeader && RecordIsSound(rec)) {
            file->records_.push_back(static_cast<uint32_t>(off));
            file->sizes_.push_back(recSize);
        } else {
            ++file->dropped_;
        }
        off += recSize;
        // An end record stops the walk even if unsound, and bytes behind it are ignored. Running
        // out of bytes without one is accepted too.
        if (type == static_cast<uint32_t>(Emr::Eof)) break;
    }
    if (error) *error = EmfError::None;
    return file;
}

}  // namespace gdi::emf

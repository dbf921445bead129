// The records that make, select and delete objects: pens, brushes, fonts
// and palettes, each kept at its index in the player's handle table.

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/gdi/emf/EmfPlayer.h"
#include "platform/gdi/emf/RecordFields.h"
#include "platform/gdi/emf/RecordKind.h"

namespace gdi::emf {

namespace {

// An index with this bit names a stock object.
constexpr uint32_t kStockBit = 0x80000000u;

// EMR_SELECTOBJECT, EMR_DELETEOBJECT, EMR_SELECTPALETTE: one index.
struct ObjectIndex {
    static constexpr uint32_t kIndex = 8, kSize = 12;
};
// EMR_CREATEPEN: the index, then a LOGPEN.
struct CreatePenRecord {
    static constexpr uint32_t kIndex = 8, kStyle = 12, kWidth = 16, kColor = 24, kSize = 28;
};
// EMR_EXTCREATEPEN: an optional pattern bitmap, the pen's style and width,
// its brush, and the user style's entries.
struct ExtCreatePenRecord {
    static constexpr uint32_t kIndex = 8, kStyle = 28, kWidth = 32, kBrushStyle = 36, kColor = 40,
                              kHatch = 44, kEntries = 48, kStyleEntries = 52, kSize = 52;
    // The pattern's colour usage travels in the hatch field.
    static constexpr DibFields kPattern{kHatch, 12, 16, 20, 24};
};
// EMR_CREATEBRUSHINDIRECT: the index, then a LOGBRUSH.
struct CreateBrushRecord {
    static constexpr uint32_t kIndex = 8, kStyle = 12, kColor = 16, kHatch = 20, kSize = 24;
};
// EMR_CREATEMONOBRUSH, EMR_CREATEDIBPATTERNBRUSHPT: the index and a bitmap.
struct PatternBrushRecord {
    static constexpr uint32_t kIndex = 8, kSize = 32;
    static constexpr DibFields kPattern{12, 16, 20, 24, 28};
};
// EMR_EXTCREATEFONTINDIRECTW: the index, then a LOGFONTW (and more we skip).
struct CreateFontRecord {
    static constexpr uint32_t kIndex = 8, kLogFont = 12, kSize = 104;
};
// EMR_CREATEPALETTE: the index, then a LOGPALETTE (version, count, entries).
struct CreatePaletteRecord {
    static constexpr uint32_t kIndex = 8, kLogPalette = 12, kCount = 14, kEntries = 16, kSize = 16;
};
// EMR_SETPALETTEENTRIES: the index, the first entry, a count, the entries.
struct PaletteEntriesRecord {
    static constexpr uint32_t kIndex = 8, kStart = 12, kCount = 16, kEntries = 20, kSize = 20;
};
// EMR_RESIZEPALETTE: the index and the new count.
struct ResizePaletteRecord {
    static constexpr uint32_t kIndex = 8, kCount = 12, kSize = 16;
};

bool ExtCreatePenSound(const RecordView& r) {
    using R = ExtCreatePenRecord;
    if (!r.Has(R::kStyleEntries, uint64_t{r.U32(R::kEntries)} * 4)) return false;
    return OptionalDibSound(r, R::kPattern, 0);
}

bool PatternBrushSound(const RecordView& r) {
    const DibFields& f = PatternBrushRecord::kPattern;
    return DibLayout::Check(r, r.U32(f.offBmi), r.U32(f.cbBmi), r.U32(f.offBits), r.U32(f.cbBits),
                            r.U32(f.usage))
        .Ok();
}

bool CreatePaletteSound(const RecordView& r) {
    using R = CreatePaletteRecord;
    return r.Has(R::kEntries, uint64_t{r.U16(R::kCount)} * 4);
}

bool PaletteEntriesSound(const RecordView& r) {
    using R = PaletteEntriesRecord;
    return r.Has(R::kEntries, uint64_t{r.U32(R::kCount)} * 4);
}

// The palette at the record's index, or null.
HPALETTE PaletteAt(EmfPlayer& p, const RecordView& r, uint32_t indexOffset) {
    HGDIOBJ obj = p.Object(r.U32(indexOffset));
    return obj && GetObjectType(obj) == OBJ_PAL ? static_cast<HPALETTE>(obj) : nullptr;
}

void Select(EmfPlayer& p, const RecordView& r) {
    if (HGDIOBJ obj = p.Object(r.U32(ObjectIndex::kIndex))) SelectObject(p.Dc(), obj);
}

void Delete(EmfPlayer& p, const RecordView& r) {
    const uint32_t index = r.U32(ObjectIndex::kIndex);
    if (!(index & kStockBit)) p.Forget(index);
}

void MakePen(EmfPlayer& p, const RecordView& r) {
    using R = CreatePenRecord;
    LOGPEN lp{r.U32(R::kStyle), POINT{r.I32(R::kWidth), r.I32(R::kWidth + 4)}, r.U32(R::kColor)};
    p.Store(r.U32(R::kIndex), CreatePenIndirect(&lp));
}

void MakeExtPen(EmfPlayer& p, const RecordView& r) {
    using R = ExtCreatePenRecord;
    const uint32_t style = r.U32(R::kStyle);
    LOGBRUSH lb{r.U32(R::kBrushStyle), r.U32(R::kColor), r.U32(R::kHatch)};
    std::vector<uint8_t> packed;
    if (lb.lbStyle == BS_DIBPATTERN || lb.lbStyle == BS_DIBPATTERNPT || lb.lbStyle == BS_PATTERN) {
        const DibCopy dib = RecordDib(r, R::kPattern);
        packed = dib.Packed();
        if (packed.empty()) return;
        lb.lbStyle = BS_DIBPATTERNPT;
        lb.lbHatch = reinterpret_cast<ULONG_PTR>(packed.data());
    }
    const uint32_t entries = std::min<uint32_t>(r.U32(R::kEntries), 16);
    std::vector<DWORD> styles(entries);
    for (uint32_t i = 0; i < entries; ++i) styles[i] = r.U32(R::kStyleEntries + size_t{i} * 4);
    const bool user = (style & PS_STYLE_MASK) == PS_USERSTYLE;
    p.Store(r.U32(R::kIndex), ExtCreatePen(style, r.U32(R::kWidth), &lb, user ? entries : 0,
                                           user && entries ? styles.data() : nullptr));
}

void MakeBrush(EmfPlayer& p, const RecordView& r) {
    using R = CreateBrushRecord;
    const uint32_t style = r.U32(R::kStyle);
    // Pattern styles need bitmap data this record cannot carry.
    if (style != BS_SOLID && style != BS_NULL && style != BS_HATCHED) return;
    LOGBRUSH lb{style, r.U32(R::kColor), r.U32(R::kHatch)};
    p.Store(r.U32(R::kIndex), CreateBrushIndirect(&lb));
}

void MakeMonoBrush(EmfPlayer& p, const RecordView& r) {
    using R = PatternBrushRecord;
    const DibCopy dib = RecordDib(r, R::kPattern);
    if (!dib.Valid()) return;
    // A monochrome pattern takes the text and background colours when it is
    // drawn, so it becomes a device bitmap, not a DIB.
    std::vector<uint8_t> rows = dib.MonoRows();
    if (rows.empty()) {
        p.Store(r.U32(R::kIndex), CreateDIBPatternBrushPt(dib.Packed().data(), dib.Usage()));
        return;
    }
    HBITMAP bmp = CreateBitmap(dib.Width(), dib.Height(), 1, 1, rows.data());
    if (!bmp) return;
    p.Store(r.U32(R::kIndex), CreatePatternBrush(bmp));
    DeleteObject(bmp);  // the brush keeps its own copy
}

void MakeDibBrush(EmfPlayer& p, const RecordView& r) {
    using R = PatternBrushRecord;
    const DibCopy dib = RecordDib(r, R::kPattern);
    if (!dib.Valid()) return;
    const std::vector<uint8_t> packed = dib.Packed();
    p.Store(r.U32(R::kIndex), CreateDIBPatternBrushPt(packed.data(), dib.Usage()));
}

void MakeFont(EmfPlayer& p, const RecordView& r) {
    using R = CreateFontRecord;
    LOGFONTW lf;
    std::memcpy(&lf, r.At(R::kLogFont, sizeof(lf)), sizeof(lf));
    lf.lfFaceName[LF_FACESIZE - 1] = 0;
    p.Store(r.U32(R::kIndex), CreateFontIndirectW(&lf));
}

void MakePalette(EmfPlayer& p, const RecordView& r) {
    using R = CreatePaletteRecord;
    const uint16_t n = r.U16(R::kCount);
    std::vector<uint32_t> buf(1 + std::max<uint16_t>(n, 1), 0);
    std::memcpy(buf.data(), r.At(R::kLogPalette, 4 + size_t{n} * 4), 4 + size_t{n} * 4);
    p.Store(r.U32(R::kIndex), CreatePalette(reinterpret_cast<const LOGPALETTE*>(buf.data())));
}

void SelectPal(EmfPlayer& p, const RecordView& r) {
    if (HPALETTE pal = PaletteAt(p, r, ObjectIndex::kIndex)) SelectPalette(p.Dc(), pal, FALSE);
}

void Realize(EmfPlayer& p, const RecordView&) {
    RealizePalette(p.Dc());
}

void PaletteEntries(EmfPlayer& p, const RecordView& r) {
    using R = PaletteEntriesRecord;
    HPALETTE pal = PaletteAt(p, r, R::kIndex);
    const uint32_t n = r.U32(R::kCount);
    if (!pal || n == 0) return;
    std::vector<PALETTEENTRY> entries(n);
    std::memcpy(entries.data(), r.At(R::kEntries, uint64_t{n} * 4), size_t{n} * 4);
    SetPaletteEntries(pal, r.U32(R::kStart), n, entries.data());
}

void Resize(EmfPlayer& p, const RecordView& r) {
    using R = ResizePaletteRecord;
    HPALETTE pal = PaletteAt(p, r, R::kIndex);
    // A palette has at most 1024 entries on any device we play to.
    if (pal && r.U32(R::kCount) <= 1024) ResizePalette(pal, r.U32(R::kCount));
}

constexpr Effect kState = Effect::kState;

constexpr RecordKind kKinds[] = {
    {Emr::SelectObject, ObjectIndex::kSize, nullptr, Select, kState},
    {Emr::DeleteObject, ObjectIndex::kSize, nullptr, Delete, kState},
    {Emr::CreatePen, CreatePenRecord::kSize, nullptr, MakePen, kState},
    {Emr::ExtCreatePen, ExtCreatePenRecord::kSize, ExtCreatePenSound, MakeExtPen, kState},
    {Emr::CreateBrushIndirect, CreateBrushRecord::kSize, nullptr, MakeBrush, kState},
    {Emr::CreateMonoBrush, PatternBrushRecord::kSize, PatternBrushSound, MakeMonoBrush, kState},
    {Emr::CreateDibPatternBrushPt, PatternBrushRecord::kSize, PatternBrushSound, MakeDibBrush,
     kState},
    {Emr::ExtCreateFontIndirectW, CreateFontRecord::kSize, nullptr, MakeFont, kState},
    {Emr::CreatePalette, CreatePaletteRecord::kSize, CreatePaletteSound, MakePalette, kState},
    {Emr::SelectPalette, ObjectIndex::kSize, nullptr, SelectPal, kState},
    {Emr::RealizePalette, 8, nullptr, Realize, kState},
    {Emr::SetPaletteEntries, PaletteEntriesRecord::kSize, PaletteEntriesSound, PaletteEntries,
     kState},
    {Emr::ResizePalette, ResizePaletteRecord::kSize, nullptr, Resize, kState},
};

}  // namespace

RecordFamily ObjectRecords() {
    return {kKinds, std::size(kKinds)};
}

}  // namespace gdi::emf

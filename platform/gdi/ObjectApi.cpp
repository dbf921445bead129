// Object creation, selection, inspection and deletion.
#include <algorithm>
#include <climits>
#include <cstring>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Dib.h"
#include "platform/gdi/Stock.h"

using namespace gdi;

namespace {

// Copies a value out under GetObject's rules. A null buffer asks for the full size, whatever
// `size` says; otherwise at most `size` bytes are written and that number is returned. For a
// 16-byte struct, a size of 10 copies the first 10 bytes and returns 10, and a size of 0 writes
// nothing.
template <class T>
int CopyOut(const T& value, int size, void* out) {
    if (!out) return int(sizeof(T));
    int n = std::min<int>(size, int(sizeof(T)));
    if (n <= 0) return 0;
    std::memcpy(out, &value, size_t(n));
    return n;
}

// Shared by the brush creators and by both pen creators, which paint their strokes with a brush.
// It returns the object unregistered, so a null result leaves nothing behind in the handle table.
std::shared_ptr<Brush> MakeBrush(const LOGBRUSH& lb) {
    auto b = std::make_shared<Brush>();
    b->style = lb.lbStyle;
    // Keeps the low 26 bits: the three colour bytes and two flag bits above them. 0xFF112233
    // becomes 0x03112233.
    b->color = lb.lbColor & 0x03FFFFFF;
    switch (lb.lbStyle) {
        case BS_SOLID:
        case BS_NULL:
            break;
        case BS_HATCHED:
            // lbHatch is unsigned, so this one upper bound is enough; a negative number cast into
            // it turns huge and is refused too.
            if (lb.lbHatch > HS_DIAGCROSS) return nullptr;
            b->hatch = int(lb.lbHatch);
            break;
        case BS_PATTERN: {
            // The typed lookup refuses a null handle, a deleted bitmap or a handle of another
            // type, all of which give null here.
            auto src = Lookup<Bitmap>(reinterpret_cast<void*>(lb.lbHatch), OBJ_BITMAP);
            if (!src) return nullptr;
            // The brush gets its own pixels, so drawing into the source bitmap later, or deleting
            // it, does not change the pattern.
            auto copy =
                Bitmap::Create(src->Width(), src->Height(), src->Bpp(), src->Colors().data(),
                               int(src->Colors().size()), src->HasMasks() ? src->Masks() : nullptr,
                               src->TopDown(), src->IsDib());
            if (!copy) return nullptr;
            // Row by row: a view's rows are further apart than the copy's.
            for (int y = 0; y < src->Height(); ++y)
                std::memcpy(copy->Row(y), src->Row(y), size_t(copy->Stride()));
            b->pattern = copy;
            // Only a one-bit device bitmap counts as a mono pattern; a one-bit DIB keeps its own
            // colour table.
            b->monoPattern = src->Bpp() == 1 && !src->IsDib();
            break;
        }
        case BS_DIBPATTERNPT: {
            // lbHatch points at a packed DIB; its size is not known, so the header
            // is trusted as far as the caller's own memory goes (API use only).
            const void* packed = reinterpret_cast<const void*>(lb.lbHatch);
            DibInfo info;
            if (!ParseDibInfo(packed, SIZE_MAX, UINT(lb.lbColor & 0xFFFF), nullptr, info))
                return nullptr;
            b->pattern =
                BitmapFromDib(info, static_cast<const uint8_t*>(packed) + info.infoBytes, SIZE_MAX);
            if (!b->pattern) return nullptr;
            // From here on the brush owns a decoded bitmap, and its style says so. lbColor held
            // the usage value rather than a colour, hence the reset to 0. GetObjectW then reports
            // BS_DIBPATTERN with a hatch of 0, which CreateBrushIndirect refuses, so such a brush
            // cannot be cloned through its LOGBRUSH.
            b->style = BS_DIBPATTERN;
            b->color = 0;
            break;
        }
        default:
            return nullptr;
    }
    return b;
}

}  // namespace

extern "C" {

HGDIOBJ GetStockObject(int index) {
    return StockHandle(index);
}

// Returns 0 for a handle that is not in the table, including one whose object was deleted but is
// still selected in a DC.
DWORD GetObjectType(HGDIOBJ h) {
    auto obj = LookupObject(h);
    return obj ? obj->Type() : 0;
}

// Puts the object in the DC's slot for its type and returns the handle of the one it replaces. The
// slot is a shared_ptr, so the DC becomes a co-owner. Palettes end in the default branch and are
// refused, as they go through SelectPalette.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h) {
    auto dc = LookupDc(hdc);
    auto obj = LookupObject(h);
    if (!dc || !obj) return nullptr;
    DcState& s = dc->State();
    HGDIOBJ old = nullptr;
    switch (obj->Type()) {
        case OBJ_PEN:
        case OBJ_EXTPEN:
            // The old handle must be read before the slot is overwritten: afterwards the slot
            // names the new pen, and the old one may already be destroyed. It is null if the old
            // pen was deleted while selected. Both pen types share this slot because both are Pen
            // objects.
            old = HandleOf(s.pen.get());
            s.pen = std::static_pointer_cast<Pen>(obj);
            break;
        case OBJ_BRUSH:
            old = HandleOf(s.brush.get());
            s.brush = std::static_pointer_cast<Brush>(obj);
            break;
        case OBJ_FONT:
            old = HandleOf(s.font.get());
            s.font = std::static_pointer_cast<Font>(obj);
            break;
        case OBJ_BITMAP: {
            auto bm = std::static_pointer_cast<Bitmap>(obj);
            // Only monochrome bitmaps, DIB sections and bitmaps of the screen's
            // formats can be selected; all of ours qualify.
            old = HandleOf(s.bitmap.get());
            // The clip and the mapping depend on the surface, so both must be marked stale
            // whenever the bitmap changes.
            s.bitmap = bm;
            dc->InvalidateClip();
            dc->InvalidateMapping();  // a right-to-left DC mirrors across its width
            break;
        }
        // A region is not held in a slot here. The result is SelectClipRgn's status code cast to a
        // handle, so callers must not treat it as a previous object to select back.
        case OBJ_REGION: {
            int r = SelectClipRgn(hdc, static_cast<HRGN>(h));
            return reinterpret_cast<HGDIOBJ>(intptr_t(r));
        }
        default:
            return nullptr;
    }
    return old;
}

// Only takes the handle out of the table. The object itself lives on as long as a DC or another
// owner still holds a reference.
BOOL DeleteObject(HGDIOBJ h) {
    auto obj = LookupObject(h);
    if (!obj) return FALSE;
    // DCs are deleted with DeleteDC, metafiles with DeleteEnhMetaFile.
    if (obj->Type() == OBJ_MEMDC || obj->Type() == OBJ_DC || obj->Type() == OBJ_ENHMETAFILE)
        return FALSE;
    return UnregisterObject(h) ? TRUE : FALSE;
}

// Reads the same slots that SelectObject and SelectPalette write. The result is also null when the
// current object has lost its handle through DeleteObject.
HGDIOBJ GetCurrentObject(HDC hdc, UINT type) {
    auto dc = LookupDc(hdc);
    if (!dc) return nullptr;
    const DcState& s = dc->State();
    switch (type) {
        case OBJ_PEN:
        case OBJ_EXTPEN:
            return HandleOf(s.pen.get());
        case OBJ_BRUSH:
            return HandleOf(s.brush.get());
        case OBJ_FONT:
            return HandleOf(s.font.get());
        case OBJ_BITMAP:
            return HandleOf(s.bitmap.get());
        case OBJ_PAL:
            return HandleOf(s.palette.get());
        default:
            return nullptr;
    }
}

// Most types go through CopyOut, so a short buffer gets a truncated struct. Extended pens are the
// exception: they are written whole or not at all. A negative size fails even when `out` is null.
int GetObjectW(HGDIOBJ h, int size, LPVOID out) {
    auto obj = LookupObject(h);
    if (!obj || size < 0) return 0;
    switch (obj->Type()) {
        case OBJ_PEN: {
            auto& p = static_cast<Pen&>(*obj);
            // The width travels in the x of a POINT and y is 0; CreatePenIndirect likewise reads x
            // only.
            return CopyOut(LOGPEN{UINT(p.style), POINT{p.width, 0}, p.color}, size, out);
        }
        case OBJ_EXTPEN: {
            auto& p = static_cast<Pen&>(*obj);
            // The struct ends in a variable array that has room for at least one entry. A pen with
            // three user dashes needs the offset plus 12 bytes; one with none still needs the
            // offset plus 4.
            size_t need = offsetof(EXTLOGPEN, elpStyleEntry) +
                          sizeof(DWORD) * std::max<size_t>(1, p.userStyle.size());
            if (!out) return int(need);
            if (size_t(size) < need) return 0;
            EXTLOGPEN* e = static_cast<EXTLOGPEN*>(out);
            e->elpPenStyle = p.style;
            e->elpWidth = DWORD(p.width);
            e->elpBrushStyle = p.logBrush.lbStyle;
            e->elpColor = p.logBrush.lbColor;
            e->elpHatch = p.logBrush.lbHatch;
            e->elpNumEntries = DWORD(p.userStyle.size());
            // Gives the first slot a defined value for pens without user dashes, where the copy
            // below moves zero bytes. With dashes, the copy overwrites it.
            e->elpStyleEntry[0] = 0;
            std::memcpy(e->elpStyleEntry, p.userStyle.data(), p.userStyle.size() * sizeof(DWORD));
            return int(need);
        }
        case OBJ_BRUSH: {
            auto& b = static_cast<Brush&>(*obj);
            // Only hatched brushes report a hatch. For patterns, the field once held a handle or
            // pointer of the creator's, which is not handed back.
            ULONG_PTR hatch = b.style == BS_HATCHED ? ULONG_PTR(b.hatch) : 0;
            return CopyOut(LOGBRUSH{b.style, b.color, hatch}, size, out);
        }
        case OBJ_FONT:
            return CopyOut(static_cast<Font&>(*obj).log, size, out);
        case OBJ_PAL: {
            // The count fits a WORD: CreatePalette takes it from a WORD field and ResizePalette
            // stops at 1024.
            WORD n = WORD(static_cast<Palette&>(*obj).entries.size());
            return CopyOut(n, size, out);
        }
        case OBJ_BITMAP: {
            auto& bm = static_cast<Bitmap&>(*obj);
            BITMAP b{0,
                     bm.Width(),
                     bm.Height(),
                     bm.Stride(),
                     1,
                     WORD(bm.Bpp()),
                     bm.IsDib() ? bm.Bits() : nullptr};
            // A one-bit bitmap 17 pixels wide gives (17 + 15) / 16 * 2 = 4 bytes a row. This is
            // the reported figure only; the stored rows are still Stride() apart.
            if (!bm.IsDib()) {
                // Device bitmaps report word-aligned rows.
                b.bmWidthBytes = ((bm.Width() * bm.Bpp() + 15) / 16) * 2;
            }
            // The larger struct is filled only if the caller's size has room for all of it. A size
            // query with a null buffer and size 0 therefore gets the size of BITMAP, even for a
            // DIB section.
            if (bm.IsDib() && (size >= int(sizeof(DIBSECTION)))) {
                DIBSECTION ds{};
                ds.dsBm = b;
                ds.dsBmih = bm.Header();
                ds.dsBmih.biHeight = bm.Height();
                if (bm.HasMasks()) std::memcpy(ds.dsBitfields, bm.Masks(), sizeof ds.dsBitfields);
                return CopyOut(ds, size, out);
            }
            return CopyOut(b, size, out);
        }
        default:
            return 0;
    }
}

// Never fails on its arguments: an unknown style becomes solid. The width is made non-negative
// first, because the dash and geometric tests below rely on it. A dashed pen of width -3 ends as a
// solid geometric pen of width 3, while width 0 keeps its dashes and gets no geometric flag.
HPEN CreatePen(int style, int width, COLORREF color) {
    if (style < PS_SOLID || style > PS_INSIDEFRAME) style = PS_SOLID;
    auto p = std::make_shared<Pen>();
    p->style = DWORD(style);
    // A negative width counts as its size; the most negative int has none in
    // int, so it stays at the largest.
    p->width = width >= 0 ? width : width == INT_MIN ? INT_MAX : -width;
    // Dashed styles only exist for one-pixel pens; wider ones draw solid.
    if (p->width > 1 && style >= PS_DASH && style <= PS_DASHDOTDOT) p->style = PS_SOLID;
    // Any width but 0 is in logical units, carried through the mapping.
    if (p->width >= 1) p->style |= PS_GEOMETRIC;
    p->color = color;
    p->logBrush = LOGBRUSH{BS_SOLID, color, 0};
    p->brush = MakeBrush(p->logBrush);
    return Publish<HPEN>(p);
}

HPEN CreatePenIndirect(const LOGPEN* lp) {
    if (!lp) return nullptr;
    return CreatePen(int(lp->lopnStyle), lp->lopnWidth.x, lp->lopnColor);
}

// Stricter than CreatePen: a bad combination is refused instead of adjusted. All checks come
// before the pen is published, so a failure leaves no handle.
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* lb, DWORD styleCount,
                  const DWORD* styles) {
    if (!lb) return nullptr;
    DWORD type = style & PS_TYPE_MASK, line = style & PS_STYLE_MASK;
    if (type != PS_COSMETIC && type != PS_GEOMETRIC) return nullptr;
    if (line > PS_ALTERNATE) return nullptr;
    // User dashes need 1 to 16 entries and an array. Any other line style must come with a count
    // of 0 and a null array.
    if (line == PS_USERSTYLE) {
        if (styleCount == 0 || styleCount > 16 || !styles) return nullptr;
    } else if (styleCount != 0 || styles) {
        return nullptr;
    }
    // Cosmetic pens must be one unit wide, solid in colour and free of cap and join flags;
    // zero-valued flags pass. PS_ALTERNATE is for cosmetic pens only.
    if (type == PS_COSMETIC) {
        if (width != 1 || lb->lbStyle != BS_SOLID) return nullptr;
        if ((style & (PS_ENDCAP_MASK | PS_JOIN_MASK)) != 0) return nullptr;
    } else if (line == PS_ALTERNATE) {
        return nullptr;
    }
    if ((style & PS_ENDCAP_MASK) > PS_ENDCAP_FLAT || (style & PS_JOIN_MASK) > PS_JOIN_MITER)
        return nullptr;
    auto p = std::make_shared<Pen>(OBJ_EXTPEN);
    p->style = style;
    // The cap keeps the unsigned width positive once it becomes an int. GetObjectW reports the
    // capped value.
    p->width = int(std::min<DWORD>(width, 0x7FFFFFF));
    p->logBrush = *lb;
    p->color = lb->lbColor;
    if (lb->lbStyle != BS_NULL) {
        p->brush = MakeBrush(*lb);
        if (!p->brush) return nullptr;
    } else {
        // A null brush turns the pen into a null pen and leaves `brush` empty, so users of the pen
        // must test for that before they paint with it.
        p->style = (p->style & ~PS_STYLE_MASK) | PS_NULL;
    }
    if (line == PS_USERSTYLE) p->userStyle.assign(styles, styles + styleCount);
    return Publish<HPEN>(p);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* lb) {
    if (!lb) return nullptr;
    LOGBRUSH copy = *lb;
    if (copy.lbStyle == BS_DIBPATTERN) return nullptr;  // needs a global memory handle
    auto b = MakeBrush(copy);
    return b ? Publish<HBRUSH>(b) : nullptr;
}

HBRUSH CreateSolidBrush(COLORREF color) {
    LOGBRUSH lb{BS_SOLID, color, 0};
    return CreateBrushIndirect(&lb);
}

// The range is tested while the value is still signed, before the cast to an unsigned field.
HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS) return nullptr;
    LOGBRUSH lb{BS_HATCHED, color, ULONG_PTR(hatch)};
    return CreateBrushIndirect(&lb);
}

HBRUSH CreatePatternBrush(HBITMAP bitmap) {
    // The handle rides in lbHatch, and MakeBrush turns it back and looks it up, so a bad handle is
    // refused there.
    LOGBRUSH lb{BS_PATTERN, 0, reinterpret_cast<ULONG_PTR>(bitmap)};
    return CreateBrushIndirect(&lb);
}

HBRUSH CreateDIBPatternBrushPt(const void* packed, UINT usage) {
    if (!packed) return nullptr;
    // For this style, lbColor carries the usage, of which MakeBrush reads the low 16 bits, and
    // lbHatch carries the address.
    LOGBRUSH lb{BS_DIBPATTERNPT, usage, reinterpret_cast<ULONG_PTR>(packed)};
    auto b = MakeBrush(lb);
    return b ? Publish<HBRUSH>(b) : nullptr;
}

HPALETTE CreatePalette(const LOGPALETTE* lp) {
    // An empty palette is refused here as in ResizePalette, so palettes made through this API keep
    // at least one entry.
    if (!lp || lp->palVersion != 0x300 || lp->palNumEntries == 0) return nullptr;
    auto pal = std::make_shared<Palette>();
    pal->entries.assign(lp->palPalEntry, lp->palPalEntry + lp->palNumEntries);
    return Publish<HPALETTE>(pal);
}

HPALETTE SelectPalette(HDC hdc, HPALETTE h, BOOL) {
    auto dc = LookupDc(hdc);
    auto pal = Lookup<Palette>(h, OBJ_PAL);
    if (!dc || !pal) return nullptr;
    // As in SelectObject, the old handle is read before the slot changes.
    HPALETTE old = static_cast<HPALETTE>(HandleOf(dc->State().palette.get()));
    dc->State().palette = pal;
    return old;
}

UINT RealizePalette(HDC hdc) {
    // A true-colour surface has nothing to realize.
    return LookupDc(hdc) ? 0 : GDI_ERROR;
}

// A null buffer asks for the total, before `start` is looked at. Otherwise the range is cut at the
// end: with 16 entries, start 10 and count 20 copy 6.
UINT GetPaletteEntries(HPALETTE h, UINT start, UINT count, PALETTEENTRY* out) {
    auto pal = Lookup<Palette>(h, OBJ_PAL);
    if (!pal) return 0;
    size_t n = pal->entries.size();
    if (!out) return UINT(n);
    if (start >= n) return 0;
    UINT c = UINT(std::min<size_t>(count, n - start));
    std::copy_n(pal->entries.begin() + start, c, out);
    return c;
}

UINT SetPaletteEntries(HPALETTE h, UINT start, UINT count, const PALETTEENTRY* in) {
    auto pal = Lookup<Palette>(h, OBJ_PAL);
    if (!pal || !in) return 0;
    size_t n = pal->entries.size();
    // Must come before the subtraction, which is unsigned and would wrap to a huge count. The
    // palette is never grown here.
    if (start >= n) return 0;
    UINT c = UINT(std::min<size_t>(count, n - start));
    // Writes into the shared object, so every DC that has this palette selected sees the new
    // entries.
    std::copy_n(in, c, pal->entries.begin() + start);
    return c;
}

BOOL ResizePalette(HPALETTE h, UINT count) {
    auto pal = Lookup<Palette>(h, OBJ_PAL);
    if (!pal || count == 0 || count > 1024) return FALSE;
    // Shrinking drops the last entries; growing appends black ones and keeps the rest.
    pal->entries.resize(count, PALETTEENTRY{0, 0, 0, 0});
    return TRUE;
}

// Picks the entry with the smallest squared RGB distance. For red 200, black scores 40000 and pure
// red 55 * 55 = 3025, so red wins. On a tie the lower index stays, because the comparison is
// strict.
UINT GetNearestPaletteIndex(HPALETTE h, COLORREF c) {
    auto pal = Lookup<Palette>(h, OBJ_PAL);
    if (!pal || pal->entries.empty()) return CLR_INVALID;
    UINT best = 0;
    // Larger than any possible distance (3 * 255 * 255 = 195075), so the first entry is always
    // taken.
    int bestDist = 1 << 30;
    for (size_t i = 0; i < pal->entries.size(); ++i) {
        const PALETTEENTRY& e = pal->entries[i];
        int dr = e.peRed - GetRValue(c), dg = e.peGreen - GetGValue(c),
            db = e.peBlue - GetBValue(c);
        int d = dr * dr + dg * dg + db * db;
        if (d < bestDist) {
            bestDist = d;
            best = UINT(i);
        }
    }
    return best;
}

COLORREF GetNearestColor(HDC hdc, COLORREF c) {
    auto dc = LookupDc(hdc);
    if (!dc) return CLR_INVALID;
    c = dc->ResolveColor(c);
    Bitmap* bm = dc->Surface();
    // Converting to the surface's pixel format and back gives the colour a pixel would really
    // hold. Without a surface, the resolved colour is returned as it is.
    return bm ? bm->FromNative(bm->ToNative(c)) : c;
}

}  // extern "C"

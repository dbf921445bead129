// Device contexts and their simple attributes.
#include <cmath>

#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Stock.h"

using namespace gdi;

extern "C" {

// The given DC is only checked for validity. The new one starts from the constructor's defaults
// and inherits none of its state; a null hdc is allowed.
HDC CreateCompatibleDC(HDC hdc) {
    if (hdc && !LookupDc(hdc)) return nullptr;
    return Publish<HDC>(std::make_shared<DeviceContext>());
}

BOOL DeleteDC(HDC hdc) {
    // The lookup keeps handles of other object kinds from being unregistered through this call.
    if (!LookupDc(hdc)) return FALSE;
    return UnregisterObject(hdc) ? TRUE : FALSE;
}

int SaveDC(HDC hdc) {
    auto dc = LookupDc(hdc);
    if (!dc || dc->Saved().size() >= kMaxSaveDepth) return 0;
    // Selected objects are held by shared pointer, so the save shares them: pixels drawn into the
    // bitmap afterwards are not undone by RestoreDC. The returned level counts from 1, which
    // leaves 0 free to mean failure.
    dc->Saved().push_back(dc->State());
    return int(dc->Saved().size());
}

BOOL RestoreDC(HDC hdc, int level) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    auto& saved = dc->Saved();
    int depth = int(saved.size());
    // With three saves, -1 gives 3 and -3 gives 1; -4 gives 0, which is refused just like a level
    // of 0 or 4.
    int target = level < 0 ? depth + level + 1 : level;  // -1 is the latest save
    if (target < 1 || target > depth) return FALSE;
    // Moving out of the slot is fine because the resize below discards it.
    DcState restored = std::move(saved[size_t(target - 1)]);
    // An object deleted since the save is gone: the current selection stays
    // in its place, as it does on the platform's playback.
    DcState& cur = dc->State();
    // A saved shared pointer keeps a deleted object alive, so the pointer alone doesn't show the
    // deletion; the missing handle does. Stock objects are exempt from the test, and an empty
    // selection is restored as empty.
    auto keepIfDeleted = [](auto& from, const auto& current) {
        if (from && !from->IsStock() && !HandleOf(from.get())) from = current;
    };
    keepIfDeleted(restored.pen, cur.pen);
    keepIfDeleted(restored.brush, cur.brush);
    keepIfDeleted(restored.font, cur.font);
    keepIfDeleted(restored.palette, cur.palette);
    keepIfDeleted(restored.bitmap, cur.bitmap);
    // Has to follow the checks above, which still read the current selections from cur.
    cur = std::move(restored);
    // Drops the restored level and every later one: going back to level 2 of 3 leaves one save.
    saved.resize(size_t(target - 1));
    // The cached matrices and visible region are not part of DcState, and the restored mapping,
    // layout, bitmap or clip may differ, so both must be rebuilt.
    dc->InvalidateMapping();
    dc->InvalidateClip();
    return TRUE;
}

// Describes one fixed display. Only BITSPIXEL depends on the DC, through its selected bitmap. An
// index not listed gives 0, the same as a bad handle.
int GetDeviceCaps(HDC hdc, int index) {
    auto dc = LookupDc(hdc);
    if (!dc) return 0;
    switch (index) {
        case DRIVERVERSION:
            return 0x4000;
        case TECHNOLOGY:
            return DT_RASDISPLAY;
        case HORZSIZE:
            return kScreenWidthMm;
        case VERTSIZE:
            return kScreenHeightMm;
        case HORZRES:
        case DESKTOPHORZRES:
            return kScreenWidth;
        case VERTRES:
        case DESKTOPVERTRES:
            return kScreenHeight;
        case BITSPIXEL:
            return dc->Surface() ? dc->Surface()->Bpp() : 32;
        case PLANES:
            return 1;
        case NUMCOLORS:
            return -1;
        case NUMBRUSHES:
        case NUMPENS:
            return -1;
        case RASTERCAPS:
            return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT |
                   RC_STRETCHDIB;
        case LOGPIXELSX:
        case LOGPIXELSY:
            return kScreenDpi;
        case COLORRES:
            return 24;
        default:
            return 0;
    }
}

BOOL GdiFlush(void) {
    return TRUE;
}

DWORD SetLayout(HDC hdc, DWORD layout) {
    auto dc = LookupDc(hdc);
    if (!dc) return GDI_ERROR;
    DWORD old = dc->State().layout;
    dc->State().layout = layout;
    // The mirror step is built into the cached matrices. The clip needs no refresh, since it is
    // kept in device coordinates.
    dc->InvalidateMapping();
    return old;
}

DWORD GetLayout(HDC hdc) {
    auto dc = LookupDc(hdc);
    return dc ? dc->State().layout : GDI_ERROR;
}

// The check argument is an expression over value. A bad handle and a refused value both return bad
// and change nothing: on a new DC SetROP2 with 7 returns R2_COPYPEN, and a following 17 returns 0
// and leaves 7 set. No cache is invalidated, so a field that feeds the mapping or the clip needs a
// function of its own, as SetLayout has.
#define DC_SETTER(Name, Type, field, bad, check)                \
    Type Name(HDC hdc, Type value) {                            \
        auto dc = LookupDc(hdc);                                \
        if (!dc || !(check)) return bad;                        \
        Type old = Type(dc->State().field);                     \
        dc->State().field = decltype(dc->State().field)(value); \
        return old;                                             \
    }
#define DC_GETTER(Name, Type, field, bad)          \
    Type Name(HDC hdc) {                           \
        auto dc = LookupDc(hdc);                   \
        return dc ? Type(dc->State().field) : bad; \
    }

// Failure values are chosen per field: 0 is black for a colour and an ordinary character extra, so
// those use CLR_INVALID and 0x80000000 instead. Colours are stored as given, and palette
// references are resolved only when used.
DC_SETTER(SetROP2, int, rop2, 0, value >= R2_BLACK && value <= R2_WHITE)
DC_GETTER(GetROP2, int, rop2, 0)
DC_SETTER(SetBkMode, int, bkMode, 0, value == TRANSPARENT || value == OPAQUE)
DC_GETTER(GetBkMode, int, bkMode, 0)
DC_SETTER(SetBkColor, COLORREF, bkColor, CLR_INVALID, true)
DC_GETTER(GetBkColor, COLORREF, bkColor, CLR_INVALID)
DC_SETTER(SetTextColor, COLORREF, textColor, CLR_INVALID, true)
DC_GETTER(GetTextColor, COLORREF, textColor, CLR_INVALID)
DC_SETTER(SetTextAlign, UINT, textAlign, GDI_ERROR, true)
DC_GETTER(GetTextAlign, UINT, textAlign, GDI_ERROR)
DC_SETTER(SetTextCharacterExtra, int, charExtra, int(0x80000000u), true)
DC_GETTER(GetTextCharacterExtra, int, charExtra, int(0x80000000u))
DC_SETTER(SetMapperFlags, DWORD, mapperFlags, GDI_ERROR, true)
DC_SETTER(SetPolyFillMode, int, polyFillMode, 0, value == ALTERNATE || value == WINDING)
DC_GETTER(GetPolyFillMode, int, polyFillMode, 0)
DC_SETTER(SetStretchBltMode, int, stretchMode, 0, value >= BLACKONWHITE && value <= HALFTONE)
DC_GETTER(GetStretchBltMode, int, stretchMode, 0)
DC_SETTER(SetArcDirection, int, arcDirection, 0,
          value == AD_COUNTERCLOCKWISE || value == AD_CLOCKWISE)
DC_GETTER(GetArcDirection, int, arcDirection, 0)
DC_SETTER(SetDCBrushColor, COLORREF, dcBrushColor, CLR_INVALID, true)
DC_GETTER(GetDCBrushColor, COLORREF, dcBrushColor, CLR_INVALID)
DC_SETTER(SetDCPenColor, COLORREF, dcPenColor, CLR_INVALID, true)
DC_GETTER(GetDCPenColor, COLORREF, dcPenColor, CLR_INVALID)

#undef DC_SETTER
#undef DC_GETTER

BOOL SetTextJustification(HDC hdc, int breakExtra, int breakCount) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    // Extra space without breaks to share it is stored as 0, so 12 with a count of 0 clears both
    // fields.
    dc->State().breakExtra = breakCount > 0 ? breakExtra : 0;
    dc->State().breakCount = breakCount > 0 ? breakCount : 0;
    return TRUE;
}

BOOL SetBrushOrgEx(HDC hdc, int x, int y, POINT* old) {
    auto dc = LookupDc(hdc);
    if (!dc) return FALSE;
    if (old) *old = dc->State().brushOrg;
    // Device units, so the mapping plays no part. An origin of x = 3 puts column 0 of a hatch at
    // pixels 3, 11 and so on.
    dc->State().brushOrg = POINT{x, y};
    return TRUE;
}

BOOL GetBrushOrgEx(HDC hdc, POINT* out) {
    auto dc = LookupDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->State().brushOrg;
    return TRUE;
}

BOOL SetMiterLimit(HDC hdc, FLOAT limit, FLOAT* old) {
    auto dc = LookupDc(hdc);
    // The negated comparison also refuses NaN, for which limit < 1 would be false; isfinite then
    // refuses infinity.
    if (!dc || !(limit >= 1.0f) || !std::isfinite(limit)) return FALSE;
    if (old) *old = dc->State().miterLimit;
    dc->State().miterLimit = limit;
    return TRUE;
}

BOOL GetMiterLimit(HDC hdc, FLOAT* out) {
    auto dc = LookupDc(hdc);
    if (!dc || !out) return FALSE;
    *out = dc->State().miterLimit;
    return TRUE;
}

}  // extern "C"

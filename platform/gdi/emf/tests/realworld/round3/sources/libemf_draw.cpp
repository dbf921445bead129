// Draws through libEMF's GDI-like API the way ported programs do, writing
// libemf_text.emf, libemf_shapes.emf and libemf_paths.emf into the current
// folder. Build: g++ -std=c++17 libemf_draw.cpp -I/usr/include/libEMF -lEMF
// (libemf-dev 1.0.13; the library lacks clipping, regions, bitmaps, pies,
// chords and round rectangles, so none are drawn).
#include <libEMF/emf.h>
#include <cstdio>
#include <cstring>
#include <vector>

// Opens a recording DC whose frame is given in hundredths of a millimetre, so 16000 x 12000 is 160
// x 120 mm. The description holds two strings, each ended by a null, and the literal's own
// terminator supplies the closing second null.
static HDC Begin(const char* name, int w01mm, int h01mm) {
    RECT frame = {0, 0, w01mm, h01mm};
    HDC dc = CreateEnhMetaFileA(0, name, &frame, "libemf_draw\0scenes\0");
    return dc;
}
// Closing the DC finishes the file and yields a metafile handle. Deleting that handle frees it but
// leaves the file on disk.
static void End(HDC dc) { HENHMETAFILE m = CloseEnhMetaFile(dc); DeleteEnhMetaFile(m); }

static void Text(HDC dc) {
    // A report: fonts by classic names, ExtTextOut with lpDx, alignment, bk modes
    const char* faces[] = {"Arial", "Times New Roman", "Courier New", "Tahoma", "Verdana", "Symbol"};
    int y = 20;
    for (int i = 0; i < 6; ++i) {
        LOGFONTW lf; memset(&lf, 0, sizeof lf);
        lf.lfHeight = -16 - i * 2; lf.lfWeight = i % 2 ? FW_BOLD : FW_NORMAL; lf.lfItalic = i == 2;
        lf.lfCharSet = i == 5 ? SYMBOL_CHARSET : ANSI_CHARSET; lf.lfQuality = ANTIALIASED_QUALITY;
        // The names are plain ASCII, so widening them char by char is enough; the memset above
        // supplies the terminator.
        for (int k = 0; faces[i][k]; ++k) lf.lfFaceName[k] = faces[i][k];
        HFONT f = CreateFontIndirectW(&lf);
        HGDIOBJ old = SelectObject(dc, f);
        SetTextColor(dc, RGB(40 * i, 0, 200 - 30 * i));
        const char* a = "Quick brown fox 123";
        int n = strlen(a);
        std::vector<WCHAR> s(a, a + n);
        // One advance per character, a unit wider on each row: row 5 steps by 16, so its 19th
        // character starts at 20 + 18 * 16 = 308.
        std::vector<INT> dx(n, 11 + i);
        SetBkMode(dc, i % 2 ? OPAQUE : TRANSPARENT);
        SetBkColor(dc, RGB(255, 255, 180));
        ExtTextOutW(dc, 20, y, 0, nullptr, s.data(), n, dx.data());
        y += 30;
        // The font has to leave the DC before it is deleted.
        SelectObject(dc, old); DeleteObject(f);
    }
    // alignment
    LOGFONTA lf; memset(&lf, 0, sizeof lf); lf.lfHeight = -14; strcpy(lf.lfFaceName, "Arial");
    HFONT f = CreateFontIndirectA(&lf); SelectObject(dc, f);
    SetBkMode(dc, TRANSPARENT); SetTextColor(dc, RGB(0, 0, 0));
    // This vertical line marks x = 300, the reference point shared by the three aligned runs
    // below.
    MoveToEx(dc, 300, 220, nullptr); LineTo(dc, 300, 330);
    SetTextAlign(dc, TA_RIGHT | TA_BASELINE); TextOutA(dc, 300, 240, "right base", 10);
    SetTextAlign(dc, TA_CENTER | TA_TOP); TextOutA(dc, 300, 260, "centre top", 10);
    SetTextAlign(dc, TA_LEFT | TA_BOTTOM); TextOutA(dc, 300, 300, "left bottom", 11);
    // With TA_UPDATECP the text calls ignore their own coordinates: the first run starts at 20,320
    // and each moves the current position to where the next begins.
    SetTextAlign(dc, TA_LEFT | TA_TOP | TA_UPDATECP); MoveToEx(dc, 20, 320, nullptr);
    TextOutA(dc, 0, 0, "update ", 7); TextOutA(dc, 0, 0, "cp ", 3); TextOutA(dc, 0, 0, "runs", 4);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    // clipped opaque text box
    RECT r = {20, 350, 150, 368}; SetBkColor(dc, RGB(200, 230, 255));
    ExtTextOutA(dc, 24, 352, ETO_OPAQUE | ETO_CLIPPED, &r, "clipped opaque text that runs past", 34, nullptr);
    // rotated
    LOGFONTA lr = lf; lr.lfEscapement = lr.lfOrientation = 450; lr.lfHeight = -20;
    HFONT fr = CreateFontIndirectA(&lr); SelectObject(dc, fr); SetTextColor(dc, RGB(0, 128, 0));
    TextOutA(dc, 400, 380, "45 degrees", 10);
    SelectObject(dc, f); DeleteObject(fr);
    // underline / strike
    LOGFONTA lu = lf; lu.lfUnderline = 1; lu.lfStrikeOut = 1; lu.lfHeight = -18;
    HFONT fu = CreateFontIndirectA(&lu); SelectObject(dc, fu); SetTextColor(dc, RGB(128, 0, 0));
    TextOutA(dc, 200, 350, "under strike", 12);
    SelectObject(dc, GetStockObject(SYSTEM_FONT)); DeleteObject(fu); DeleteObject(f);
}

static void Shapes(HDC dc) {
    HPEN p = CreatePen(PS_SOLID, 3, RGB(0, 0, 160));
    HBRUSH b = CreateSolidBrush(RGB(255, 200, 0));
    SelectObject(dc, p); SelectObject(dc, b);
    Rectangle(dc, 20, 20, 120, 90);
    Ellipse(dc, 280, 20, 380, 90);
    // ArcTo first draws a line from the current position, which nothing has moved yet. The arc
    // then runs counterclockwise from the right of its box to the top, a quarter turn.
    ArcTo(dc, 20, 110, 120, 190, 120, 150, 70, 110);
    Arc(dc, 280, 110, 380, 190, 380, 150, 280, 150);
    LOGBRUSH hb = {BS_HATCHED, RGB(200, 0, 0), HS_DIAGCROSS}; HBRUSH h = CreateBrushIndirect(&hb);
    SelectObject(dc, h); SetBkMode(dc, OPAQUE); SetBkColor(dc, RGB(220, 255, 220));
    POINT tri[3] = {{20, 300}, {70, 210}, {120, 300}};
    Polygon(dc, tri, 3);
    SetBkMode(dc, TRANSPARENT);
    // The points visit every second tip, so the edges cross and wind twice round the centre.
    // ALTERNATE leaves that centre empty; the same star 110 units to the right is filled there by
    // WINDING.
    POINT star[5] = {{190, 210}, {215, 300}, {145, 245}, {235, 245}, {165, 300}};
    SetPolyFillMode(dc, ALTERNATE); Polygon(dc, star, 5);
    POINT star2[5] = {{300, 210}, {325, 300}, {255, 245}, {345, 245}, {275, 300}};
    SetPolyFillMode(dc, WINDING); Polygon(dc, star2, 5);
    // geometric pens with caps and joins
    LOGBRUSH lb = {BS_SOLID, RGB(0, 120, 120), 0};
    DWORD styles[4] = {20, 6, 4, 6};
    HPEN g1 = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT | PS_JOIN_MITER, 12, &lb, 0, nullptr);
    HPEN g2 = ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_SQUARE | PS_JOIN_BEVEL, 12, &lb, 0, nullptr);
    HPEN g3 = ExtCreatePen(PS_GEOMETRIC | PS_USERSTYLE | PS_ENDCAP_FLAT, 4, &lb, 4, styles);
    HPEN g4 = ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &lb, 0, nullptr);
    POINT pl[3] = {{400, 40}, {440, 100}, {480, 40}};
    SelectObject(dc, g1); Polyline(dc, pl, 3);
    for (auto& q : pl) q.y += 80;
    SelectObject(dc, g2); Polyline(dc, pl, 3);
    // Keep g2 selected just before this. The line passes y = 245 at x = 480, and the round 3 test
    // probes 480,250, which a 12-unit stroke covers but a 4-unit one would not.
    SelectObject(dc, g3); MoveToEx(dc, 400, 230, nullptr); LineTo(dc, 560, 260);
    SelectObject(dc, g4); MoveToEx(dc, 400, 280, nullptr); LineTo(dc, 560, 280);
    // Bezier
    SelectObject(dc, p);
    // Seven points make two curves: a start, then three for each. The points around 140,330 lie on
    // one line, so the curves join smoothly.
    POINT bz[7] = {{20, 330}, {60, 280}, {100, 380}, {140, 330}, {180, 280}, {220, 380}, {260, 330}};
    PolyBezier(dc, bz, 7);
    SelectObject(dc, GetStockObject(BLACK_PEN)); SelectObject(dc, GetStockObject(WHITE_BRUSH));
    DeleteObject(p); DeleteObject(b); DeleteObject(h); DeleteObject(g1); DeleteObject(g2); DeleteObject(g3); DeleteObject(g4);
}

static void Paths(HDC dc) {
    // path fills, stroke and fill, transforms
    HBRUSH b = CreateSolidBrush(RGB(100, 180, 255));
    HPEN p = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
    SelectObject(dc, b); SelectObject(dc, p);
    BeginPath(dc);
    MoveToEx(dc, 20, 20, nullptr); LineTo(dc, 150, 20); LineTo(dc, 150, 120);
    POINT bz[3] = {{100, 160}, {50, 80}, {20, 120}};
    PolyBezierTo(dc, bz, 3);
    CloseFigure(dc);
    // The ellipse is a second figure in the same path, so under ALTERNATE it becomes a hole.
    Ellipse(dc, 50, 40, 110, 90);
    EndPath(dc);
    SetPolyFillMode(dc, ALTERNATE);
    StrokeAndFillPath(dc);
    // a path left unused (no clip path can be selected) and stripes
    SaveDC(dc);
    BeginPath(dc); Ellipse(dc, 200, 20, 340, 140); EndPath(dc);
    for (int i = 0; i < 8; ++i) {
        HBRUSH s = CreateSolidBrush(i % 2 ? RGB(255, 0, 0) : RGB(0, 0, 255));
        SelectObject(dc, s); SelectObject(dc, GetStockObject(NULL_PEN));
        // Without a pen a rectangle comes out one unit smaller each way, so a width of 19 at steps
        // of 18 makes the stripes meet exactly.
        Rectangle(dc, 200 + i * 18, 20, 219 + i * 18, 141);
        SelectObject(dc, b); DeleteObject(s);
    }
    RestoreDC(dc, -1);
    // an ellipse where a clip would go
    SaveDC(dc);
    // RestoreDC undoes the selection, not the brush itself, which is used again for the mapped
    // ellipse and deleted at the end.
    HBRUSH g = CreateSolidBrush(RGB(0, 160, 0)); SelectObject(dc, g);
    Ellipse(dc, 360, 0, 540, 160);
    RestoreDC(dc, -1);
    // world transform: rotate a rectangle and its text
    XFORM x = {0.866f, 0.5f, -0.5f, 0.866f, 120, 200};
    SaveDC(dc);
    SetWorldTransform(dc, &x);
    SelectObject(dc, b); Rectangle(dc, 0, 0, 100, 40);
    LOGFONTA lf; memset(&lf, 0, sizeof lf); lf.lfHeight = -16; strcpy(lf.lfFaceName, "Arial");
    HFONT f = CreateFontIndirectA(&lf); SelectObject(dc, f); SetBkMode(dc, TRANSPARENT);
    TextOutA(dc, 5, 10, "turned", 6);
    XFORM s = {1.5f, 0, 0, 0.5f, 0, 0};
    // Left multiplication applies the scale before the rotation: the next rectangle becomes 0,50
    // to 120,80 and is then turned and shifted.
    ModifyWorldTransform(dc, &s, MWT_LEFTMULTIPLY);
    Rectangle(dc, 0, 100, 80, 160);
    RestoreDC(dc, -1);
    { XFORM id = {1, 0, 0, 1, 0, 0}; ModifyWorldTransform(dc, &id, MWT_IDENTITY); }
    // mapping mode change inside the file
    SaveDC(dc);
    SetMapMode(dc, MM_ANISOTROPIC);
    // The mapping mode must be set first, since fixed modes ignore extents. With the origins
    // below, x = 1000 lands at 300 + 1000 * 200 / 1000 = 500 and y = 1000 at 300.
    SetWindowExtEx(dc, 1000, 1000, nullptr); SetViewportExtEx(dc, 200, 100, nullptr);
    SetWindowOrgEx(dc, 0, 0, nullptr); SetViewportOrgEx(dc, 300, 200, nullptr);
    SelectObject(dc, g); Ellipse(dc, 0, 0, 1000, 1000);
    TextOutA(dc, 100, 400, "mapped", 6);
    RestoreDC(dc, -1);
    // Stock objects replace the pen, brush and font so that none of those deleted below is still
    // selected.
    SelectObject(dc, GetStockObject(BLACK_PEN)); SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    DeleteObject(b); DeleteObject(p); DeleteObject(g); DeleteObject(f);
}

int main() {
    HDC dc;
    dc = Begin("libemf_text.emf", 16000, 12000); Text(dc); End(dc);
    dc = Begin("libemf_shapes.emf", 16000, 12000); Shapes(dc); End(dc);
    dc = Begin("libemf_paths.emf", 16000, 12000); Paths(dc); End(dc);
    return 0;
}

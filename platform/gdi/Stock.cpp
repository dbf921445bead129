/*
 * Builds the predefined drawing objects once and hands them out by index. The first call to
 * StockObject, StockHandle or DefaultBitmap creates the shared StockSet, whose constructor makes,
 * marks and registers the objects; later calls just read it. StockFontLog doesn't touch the set,
 * which is what lets the constructor call it.
 */
#include "platform/gdi/Stock.h"

#include <array>
#include <cstring>

#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Pen.h"

namespace gdi {
namespace {

std::shared_ptr<Brush> SolidBrush(COLORREF c) {
    auto b = std::make_shared<Brush>();
    b->color = c;
    return b;
}

// The colour is stored in the pen, its LOGBRUSH and its brush; the three must agree, so a change
// to one has to reach the others.
std::shared_ptr<Pen> SolidPen(int style, COLORREF c) {
    auto p = std::make_shared<Pen>();
    p->style = DWORD(style);
    p->color = c;
    p->logBrush = LOGBRUSH{BS_SOLID, c, 0};
    p->brush = SolidBrush(c);
    return p;
}

LOGFONTW MakeLog(LONG height, LONG weight, BYTE pitch, const char* face) {
    LOGFONTW lf{};
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = ANSI_CHARSET;
    lf.lfPitchAndFamily = pitch;
    // Stops one short of LF_FACESIZE, so the zeroed structure still ends the name. Each char is
    // widened as it stands, which suits plain ASCII names only.
    for (size_t i = 0; face[i] && i + 1 < LF_FACESIZE; ++i) lf.lfFaceName[i] = WCHAR(face[i]);
    return lf;
}

// objects and handles share one index, so an entry's object and handle belong together. An index
// without an object keeps null in both.
struct StockSet {
    std::array<std::shared_ptr<Object>, STOCK_LAST + 1> objects;
    std::array<HGDIOBJ, STOCK_LAST + 1> handles{};
    std::shared_ptr<Bitmap> defaultBitmap;

    // Runs while the static in Stock() is being initialised, so nothing called from here may use
    // StockObject, StockHandle or DefaultBitmap: they would enter that initialisation again.
    StockSet() {
        objects[WHITE_BRUSH] = SolidBrush(RGB(255, 255, 255));
        objects[LTGRAY_BRUSH] = SolidBrush(RGB(192, 192, 192));
        objects[GRAY_BRUSH] = SolidBrush(RGB(128, 128, 128));
        objects[DKGRAY_BRUSH] = SolidBrush(RGB(64, 64, 64));
        objects[BLACK_BRUSH] = SolidBrush(RGB(0, 0, 0));
        auto null = std::make_shared<Brush>();
        null->style = BS_NULL;
        objects[NULL_BRUSH] = null;
        objects[WHITE_PEN] = SolidPen(PS_SOLID, RGB(255, 255, 255));
        objects[BLACK_PEN] = SolidPen(PS_SOLID, RGB(0, 0, 0));
        objects[NULL_PEN] = SolidPen(PS_NULL, RGB(0, 0, 0));
        for (int i : {OEM_FIXED_FONT, ANSI_FIXED_FONT, ANSI_VAR_FONT, SYSTEM_FONT,
                      DEVICE_DEFAULT_FONT, SYSTEM_FIXED_FONT, DEFAULT_GUI_FONT}) {
            auto f = std::make_shared<Font>();
            f->log = StockFontLog(i);
            objects[size_t(i)] = f;
        }
        auto pal = std::make_shared<Palette>();
        static const BYTE kColors[20][3] = {
            {0, 0, 0},       {128, 0, 0},     {0, 128, 0},     {128, 128, 0},   {0, 0, 128},
            {128, 0, 128},   {0, 128, 128},   {192, 192, 192}, {192, 220, 192}, {166, 202, 240},
            {255, 251, 240}, {160, 160, 164}, {128, 128, 128}, {255, 0, 0},     {0, 255, 0},
            {255, 255, 0},   {0, 0, 255},     {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
        for (auto& c : kColors) pal->entries.push_back(PALETTEENTRY{c[0], c[1], c[2], 0});
        objects[DEFAULT_PALETTE] = pal;
        auto dcBrush = SolidBrush(RGB(255, 255, 255));
        // The flag makes drawing code such as FillRgn use the DC's own brush colour, so the white
        // set here is not what gets painted there.
        dcBrush->dcBrush = true;
        objects[DC_BRUSH] = dcBrush;
        auto dcPen = SolidPen(PS_SOLID, RGB(0, 0, 0));
        dcPen->dcPen = true;
        objects[DC_PEN] = dcPen;
        for (size_t i = 0; i < objects.size(); ++i) {
            // The index range has a gap at 9, which no object fills. Each object is marked as
            // stock before it is registered, so no handle ever refers to an unmarked one.
            if (!objects[i]) continue;
            objects[i]->MarkStock();
            handles[i] = RegisterObject(objects[i]);
        }
        // The bitmap has no stock index, so it stays outside the arrays and is reached through
        // DefaultBitmap.
        defaultBitmap = Bitmap::Create(1, 1, 1, nullptr, 0, nullptr, false, false);
        defaultBitmap->MarkStock();
        RegisterObject(defaultBitmap);
    }
};

StockSet& Stock() {
    // The language runs this initialisation once even if several threads arrive together. As only
    // a pointer is static, no destructor runs at exit and late users still find the objects.
    static StockSet* set = new StockSet;  // lives for the process, like the platform's
    return *set;
}

}  // namespace

LOGFONTW StockFontLog(int index) {
    switch (index) {
        case OEM_FIXED_FONT:
            return MakeLog(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Terminal");
        case ANSI_FIXED_FONT:
            return MakeLog(12, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Courier");
        case ANSI_VAR_FONT:
            return MakeLog(12, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Sans Serif");
        case SYSTEM_FIXED_FONT:
            return MakeLog(16, FW_NORMAL, FIXED_PITCH | FF_MODERN, "Fixedsys");
        case DEFAULT_GUI_FONT:
            // A negative height asks for the character height, while the positive ones in the
            // other cases ask for the cell height.
            return MakeLog(-11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS, "MS Shell Dlg");
        case SYSTEM_FONT:
        case DEVICE_DEFAULT_FONT:
        // An index that names no font also gets the System font, so the function has no failure
        // result.
        default:
            return MakeLog(16, FW_BOLD, VARIABLE_PITCH | FF_SWISS, "System");
    }
}

std::shared_ptr<Object> StockObject(int index) {
    // The range is tested before Stock() is called, so a bad index neither builds the set nor
    // reads past the array. An unused index inside the range also gives null.
    if (index < 0 || index > STOCK_LAST) return nullptr;
    return Stock().objects[size_t(index)];
}

HGDIOBJ StockHandle(int index) {
    if (index < 0 || index > STOCK_LAST) return nullptr;
    return Stock().handles[size_t(index)];
}

std::shared_ptr<Bitmap> DefaultBitmap() {
    return Stock().defaultBitmap;
}

}  // namespace gdi

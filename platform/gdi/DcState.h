// Everything SaveDC saves: selected objects, colours and modes, the current
// position, mapping, world transform, clip and meta regions and the path.
// Regions here are in device coordinates; an absent clip means "no clip".
#pragma once

#include <memory>
#include <optional>

#include "platform/gdi/Bitmap.h"
#include "platform/gdi/Brush.h"
#include "platform/gdi/Font.h"
#include "platform/gdi/Palette.h"
#include "platform/gdi/Path.h"
#include "platform/gdi/Pen.h"
#include "platform/gdi/Region.h"

namespace gdi {

struct DcState {
    std::shared_ptr<Pen> pen;
    std::shared_ptr<Brush> brush;
    std::shared_ptr<Font> font;
    std::shared_ptr<Bitmap> bitmap;
    std::shared_ptr<Palette> palette;

    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    COLORREF dcBrushColor = RGB(255, 255, 255);
    COLORREF dcPenColor = RGB(0, 0, 0);
    int bkMode = OPAQUE;
    UINT textAlign = TA_LEFT | TA_TOP | TA_NOUPDATECP;
    int charExtra = 0;
    int breakExtra = 0;  // SetTextJustification
    int breakCount = 0;
    DWORD mapperFlags = 0;
    DWORD layout = 0;

    POINT curPos{0, 0};  // logical
    int rop2 = R2_COPYPEN;
    int polyFillMode = ALTERNATE;
    int stretchMode = BLACKONWHITE;
    int arcDirection = AD_COUNTERCLOCKWISE;
    int graphicsMode = GM_COMPATIBLE;
    POINT brushOrg{0, 0};  // device
    float miterLimit = 10.0f;

    int mapMode = MM_TEXT;
    POINT windowOrg{0, 0};
    SIZE windowExt{1, 1};
    POINT viewportOrg{0, 0};
    SIZE viewportExt{1, 1};
    Matrix world;

    std::optional<Region> clip;
    std::optional<Region> meta;
    Path path;
};

}  // namespace gdi

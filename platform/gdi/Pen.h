// A pen, from CreatePen (always cosmetic or a plain geometric pen of the given
// width) or ExtCreatePen (explicit type, caps, joins, brush, user styles).
#pragma once

#include <memory>
#include <vector>

#include "platform/gdi/Brush.h"

namespace gdi {

class Pen : public Object {
  public:
    explicit Pen(DWORD type = OBJ_PEN) : Object(type) {}

    DWORD style = PS_SOLID;  // full style word (type | cap | join | line style)
    int width = 1;           // logical units for geometric pens, pixels for cosmetic
    COLORREF color = 0;
    LOGBRUSH logBrush{BS_SOLID, 0, 0};
    std::shared_ptr<Brush> brush;  // fill of geometric pens (solid for CreatePen)
    std::vector<DWORD> userStyle;  // PS_USERSTYLE dash lengths
    bool dcPen = false;            // DC_PEN: the colour comes from the DC

    int LineStyle() const { return int(style & PS_STYLE_MASK); }
    bool IsGeometric() const { return (style & PS_TYPE_MASK) == PS_GEOMETRIC; }
    DWORD EndCap() const { return style & PS_ENDCAP_MASK; }
    DWORD Join() const { return style & PS_JOIN_MASK; }
    bool IsNull() const { return LineStyle() == PS_NULL; }
};

}  // namespace gdi

// A brush: what fills interiors. Pattern brushes keep their own copy of the
// pattern, so deleting or drawing into the source bitmap later changes nothing.
#pragma once

#include <memory>

#include "platform/gdi/Bitmap.h"

namespace gdi {

class Brush : public Object {
  public:
    Brush() : Object(OBJ_BRUSH) {}

    UINT style = BS_SOLID;  // BS_SOLID, BS_NULL, BS_HATCHED, BS_PATTERN, BS_DIBPATTERN(PT)
    COLORREF color = 0;
    int hatch = 0;
    // BS_PATTERN: a mono pattern draws 0 bits in the text colour and 1 bits
    // in the background colour; a colour pattern is used as it is.
    std::shared_ptr<Bitmap> pattern;
    bool monoPattern = false;
    // DC_BRUSH: the colour comes from the DC.
    bool dcBrush = false;

    bool IsNull() const { return style == BS_NULL; }
};

}  // namespace gdi

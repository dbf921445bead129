// A logical palette. On our 24-bit surfaces it only answers lookups: a
// PALETTEINDEX colour takes its entry's RGB.
#pragma once

#include <vector>

#include "platform/gdi/Object.h"

namespace gdi {

class Palette : public Object {
  public:
    Palette() : Object(OBJ_PAL) {}
    std::vector<PALETTEENTRY> entries;
};

}  // namespace gdi

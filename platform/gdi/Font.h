// A logical font. The core keeps only the LOGFONTW (what SelectObject,
// GetObject and SaveDC need); the text layer matches and caches the face
// behind it through `cache`, which it alone reads and writes.
#pragma once

#include <memory>

#include "platform/gdi/Object.h"

namespace gdi {

class Font : public Object {
  public:
    Font() : Object(OBJ_FONT) {}
    LOGFONTW log{};
    std::shared_ptr<void> cache;
};

// The LOGFONTW of the stock fonts (made by the core at start-up).
LOGFONTW StockFontLog(int index);

}  // namespace gdi

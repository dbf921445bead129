#pragma once
// What ranges and display pointers ask of whoever lays the document out:
// the position under a point of the view, and making a position visible.
// The edit context works without one (then only the point 0,0 is known:
// the start of the body).
#include <cstdint>

#include "platform/html/edit/Position.h"

namespace html {

class LayoutService {
  public:
    virtual ~LayoutService() = default;
    // False when no position lies under (x, y).
    virtual bool PositionFromPoint(int32_t x, int32_t y, Position* out) = 0;
    virtual void ScrollIntoView(Position at) { (void)at; }
};

}  // namespace html

#pragma once
// Snap, the edit host the engine asks while a positioned element is moved
// or resized: with snapping on it pulls the moving edges onto the grid, the
// top-left just inside a grid line (2 pixels before it) and the bottom-right
// just past one (1 pixel after), so outlines never cover the dotted lines.
#include "control/CuratInterfaces.h"
#include "platform/com/ComObject.h"

namespace host {

struct SnapRectangle {
    LONG left, top, right, bottom;
};

// The engine's element corners: 0 none (moving), 1 top, 2 left, 3 bottom,
// 4 right, 5 top-left, 6 top-right, 7 bottom-left, 8 bottom-right.
void SnapToGrid(LONG increment, int corner, SnapRectangle& rect);

class Snap : public com::ComObject<Snap, com::DispatchImpl<ISnap>> {
  public:
    HRESULT get_SnapIncrement(LONG* value) override;
    HRESULT put_SnapIncrement(LONG value) override;
    HRESULT get_SnapOn(LONG* value) override;
    HRESULT put_SnapOn(LONG value) override;

    // The edit host's call; always succeeds, changing nothing with snapping off.
    HRESULT SnapRect(SnapRectangle& rect, int corner);

  private:
    LONG increment_ = 40;
    LONG on_ = 0;
};

}  // namespace host

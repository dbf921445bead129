#pragma once
// Snap, the edit host the engine asks while a positioned element is moved
// or resized: with snapping on it pulls the moving edges onto the grid, the
// top-left just inside a grid line (2 pixels before it) and the bottom-right
// just past one (1 pixel after), so outlines never cover the dotted lines.
// A new one is made for every request of the engine (NEditor); the process
// keeps the latest, which the Snap to grid command switches.
#include "control/CuratInterfaces.h"
#include "platform/com/ComObject.h"
#include "platform/com/OleTypes.h"
#include "platform/html/behaviors/BehaviorInterfaces.h"

namespace host {

// Applies the snapping rule for one of the engine's element corners: 0 none
// (moving), 1 top, 2 left, 3 bottom, 4 right, 5 top-left, 6 top-right, 7
// bottom-left, 8 bottom-right; other corners and steps below 1 change nothing.
void SnapToGrid(LONG increment, int corner, RECT& rect);

class Snap : public com::ComObject<Snap, com::DispatchImpl<ISnap>, IHTMLEditHost> {
  public:
    // The getters give the values last put.
    HRESULT get_SnapIncrement(LONG* value) override;
    HRESULT put_SnapIncrement(LONG value) override;
    HRESULT get_SnapOn(LONG* value) override;
    HRESULT put_SnapOn(LONG value) override;

    // Always succeeds; changes nothing with snapping off.
    HRESULT SnapRect(IHTMLElement* element, RECT* rect, ELEMENT_CORNER corner) override;

    LONG increment() const { return increment_; }
    bool on() const { return on_ != 0; }

  private:
    LONG increment_ = 40;
    LONG on_ = 0;
};

// The edit host last given to the engine (null before the first request).
ComPtr<ISnap>& CurrentSnap();

}  // namespace host

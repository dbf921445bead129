#pragma once
// The caller's own bitmap as the one a native render plays into, where the
// copy into the target would be a plain copy of every row: the target holds
// a 24-bit DIB section (the off-screen bitmap's format), maps its logical
// units onto pixels by a whole-pixel shift alone, has no clip or meta region
// and no mirrored layout, and the destination lies inside its bitmap. A view
// of that rectangle of the bitmap then ends up with the same bytes as the
// off-screen bitmap copied there, without the second bitmap or the copy.
// Release() (or the destructor) deletes the view's DC and bitmap; the
// target's bitmap itself is left as drawn.

#include "pixmeld/SectionDc.h"
#include "platform/gdi/Gdi.h"

namespace pixmeld {

class TargetView {
  public:
    // False, with nothing made, when the target does not qualify.
    bool Open(HDC target, const RECT& destination);
    void Release() { dc_.Release(); }

    // A memory DC with the view selected, device pixel 0,0 at the
    // destination's top-left corner on the target.
    HDC Dc() const { return dc_.Dc(); }
    // Sets every pixel of the view to zero, as a new bitmap's are.
    void Blank();

  private:
    SectionDc dc_;
};

}  // namespace pixmeld

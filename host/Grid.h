#pragma once
// Grid, the painter of the dotted grid over the document's body. Its step
// is set through IGrid; the painting itself joins when the engine's
// behaviour and painter interfaces do.
#include "control/CuratInterfaces.h"
#include "platform/com/ComObject.h"

namespace host {

class Grid : public com::ComObject<Grid, IGrid> {
  public:
    HRESULT get_GridSize(LONG* value) override;
    HRESULT put_GridSize(LONG value) override;

  private:
    LONG size_ = 50;
};

}  // namespace host

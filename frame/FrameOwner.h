#pragma once
// What the frame needs of the control that holds it: the ten visibility
// properties the control copied in at creation, and the event it fires
// once the frame has laid itself out.
#include <cstdint>

struct ControlProperties {
    int32_t mainBar = 1;
    int32_t formatBar = 1;
    int32_t lookBar = 1;
    int32_t elementBar = 1;
    int32_t tableBar = 1;
    int32_t positionBar = 1;
    int32_t specialSymbolsBar = 1;
    int32_t formsBar = 1;
    int32_t fileBar = 1;
    int32_t showTabs = 1;
};

class FrameOwner {
  public:
    virtual void FireOnLoadComplete() = 0;

  protected:
    ~FrameOwner() = default;
};

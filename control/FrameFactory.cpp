#include "control/ControlFrame.h"

namespace control {
namespace {

FrameFactory installed = nullptr;

}  // namespace

void SetFrameFactory(FrameFactory factory) {
    installed = factory;
}

FrameFactory InstalledFrameFactory() {
    return installed;
}

}  // namespace control

/*
 * Holds one unowned frame pointer, null until a frame registers.
 */
#include "host/FrameLink.h"

namespace host {
namespace {

FrameLink* current = nullptr;

}  // namespace

FrameLink* Frame() {
    return current;
}

void SetFrame(FrameLink* frame) {
    current = frame;
}

}  // namespace host

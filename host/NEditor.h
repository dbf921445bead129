#pragma once
// NEditor, the browser host control. INEditor has no members of its own;
// the hosting of the engine's browser arrives with the browser's interfaces.
#include "control/CuratInterfaces.h"
#include "platform/com/ComObject.h"

namespace host {

class NEditor : public com::ComObject<NEditor, com::DispatchImpl<INEditor>> {};

}  // namespace host

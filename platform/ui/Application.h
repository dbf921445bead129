#pragma once
// The process's Qt application object. A component module may be loaded
// by a host that has none yet (a script host, a test): the first window
// makes one, offscreen when there is no display to show it on.
namespace ui {

// True when an application object exists (made now or before).
bool EnsureApplication();

}  // namespace ui

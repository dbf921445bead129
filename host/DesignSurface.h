#pragma once
// The design surface's parts that are not NEditor itself: the view the
// engine's browser shows its documents in (platform/htmlview's HtmlView, a
// child of the browser's container window), and the view container's hook
// that puts an NEditor into every view container the frame makes.
namespace htmlview {
class HtmlView;
}

namespace host {

// The view of the design surface that owns the engine now, or null.
htmlview::HtmlView* CurrentView();

// Installs the browser's view factory, once, unless another is installed.
void InstallDesignSurfaceView();

// Makes every view container created from now on hold an NEditor, created
// by its class identifier as the visible tab-stop child with control
// identifier 555 filling it; when the container goes, the editor is closed
// and released. Once per process.
void InstallDesignSurface();

}  // namespace host

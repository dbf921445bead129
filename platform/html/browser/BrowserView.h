#pragma once
// The browser's window, which the view layer makes. The engine draws
// nothing and owns no window: when a container activates the browser in
// place, the browser asks the installed factory for a view inside the
// container's window and keeps it told of its rectangles and its current
// document. Without a factory (curat-engine, tests) the browser is
// windowless and everything else works the same.
#include <memory>

#include "platform/com/OleTypes.h"
#include "platform/html/services/ServiceSlot.h"

namespace html {

class Document;

class BrowserView {
  public:
    virtual ~BrowserView() = default;
    // The view's own window, a child of the container's.
    virtual HWND Window() = 0;
    // Both in the container window's client coordinates.
    virtual void SetRects(const RECT& position, const RECT& clip) = 0;
    // The document to show; null while there is none.
    virtual void SetDocument(Document* document) = 0;
};

class BrowserViewFactory : public ServiceSlot<BrowserViewFactory> {
  public:
    virtual ~BrowserViewFactory() = default;
    // Null when no view can be made there; the browser then stays windowless.
    virtual std::unique_ptr<BrowserView> CreateView(HWND parent, const RECT& position,
                                                    const RECT& clip) = 0;
};

}  // namespace html

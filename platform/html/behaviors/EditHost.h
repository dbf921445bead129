#pragma once
// The document's edit host: the object that may adjust a positioned
// element's box while the user drags it (snapping it to a grid, say). The
// engine asks its client site's IServiceProvider for it once after a site
// is given: when design mode goes on, or else the first time it is needed;
// without a site or a host, snapping changes nothing.
#include "platform/com/ComPtr.h"
#include "platform/com/OleServiceProvider.h"
#include "platform/html/behaviors/BehaviorInterfaces.h"
#include "platform/html/dom/Document.h"

namespace html {

class EditHost {
  public:
    // The browser: the client site to ask (null: none). Counted; the browser
    // sets null when it lets the document go, since its site holds it.
    void SetServiceProvider(IServiceProvider* provider);
    // The view, while a drag moves `element` by `corner`: true when an edit
    // host was asked (and may have changed `rect`).
    bool SnapRect(Element* element, RECT* rect, ELEMENT_CORNER corner);
    // Asks the site for the host now, unless it was asked already.
    void Prepare() { Host(); }

    // The same for a document, through its object; nothing without one.
    static void SetServiceProvider(Document* document, IServiceProvider* provider);
    static bool SnapRect(Document* document, Element* element, RECT* rect, ELEMENT_CORNER corner);

  private:
    IHTMLEditHost* Host();

    ComPtr<IServiceProvider> provider_;
    ComPtr<IHTMLEditHost> host_;
    bool asked_ = false;
};

}  // namespace html
